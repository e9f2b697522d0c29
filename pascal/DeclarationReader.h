// Reads one declaration on its own, as pasted or given on the command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Declarations.h"

namespace stubwright::pascal {

struct DeclarationReading {
    std::optional<MethodDeclaration> method;  // empty when the text holds no declaration
    std::string error;                        // LINE:COLUMN: what, when method is empty
};

// The first declaration of text: procedure, function, constructor, destructor or operator, with
// class or generic before it, an optional Owner. before its name, and its directives. Leading
// visibility words are passed over, the final semicolon may be missing, and what follows the
// declaration is not read. Include directives are not followed.
DeclarationReading ReadFirstDeclaration(std::string_view text);

}  // namespace stubwright::pascal
