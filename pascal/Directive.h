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

// Follows the conditional directives of a stretch of text while they stay inside it.
class NestedConditions {
public:
    // False once kind closes, or moves to another branch of, a condition opened before.
    bool Follow(DirectiveKind kind);
    int Depth() const { return depth_; }

private:
    int depth_ = 0;
};

}  // namespace stubwright::pascal
