// What a compiler directive asks of the reader: a mode, an include file, a condition, or nothing.
#pragma once

#include <string>
#include <string_view>

namespace stubwright::pascal {

enum class DirectiveKind { Other, Mode, ModeSwitch, Include, If, ElseIf, Else, EndIf };

struct Directive {
    DirectiveKind kind = DirectiveKind::Other;
    std::string argument;  // the mode, the switch (with any + or -), or the file name
};

// text is the whole directive, {$...} or (*$...*).
Directive ClassifyDirective(std::string_view text);

}  // namespace stubwright::pascal
