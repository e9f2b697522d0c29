// Bringing a body's heading and its declaration back in step, one from the other. Only the
// parameter list and result are written, and "class" before the kind; default values stay in the
// declaration alone, directives where they stand.
#pragma once

#include <string>
#include <vector>

#include "Declarations.h"
#include "TokenStream.h"

namespace stubwright::pascal {

struct TextEdit {
    SourceSpan span;  // replaced by text
    std::string text;
};

// Empty where either heading was not read whole, or the two stand in different files.
std::vector<TextEdit> BodyHeadingFromDeclaration(const TokenStream& tokens,
                                                 const MethodDeclaration& body,
                                                 const MethodDeclaration& declaration);
// Empty also where the declaration gives a default value, which the body's text cannot carry.
std::vector<TextEdit> DeclarationFromBody(const TokenStream& tokens, const MethodDeclaration& body,
                                          const MethodDeclaration& declaration);

}  // namespace stubwright::pascal
