#include "Directive.h"

#include "Token.h"

namespace stubwright::pascal {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

Directive ClassifyDirective(std::string_view text) {
    // The body between {$ and }, or (*$ and *).
    std::string_view body =
        text.front() == '{' ? text.substr(2, text.size() - 3) : text.substr(3, text.size() - 5);
    size_t nameEnd = 0;
    while (nameEnd < body.size() &&
           ((body[nameEnd] >= 'a' && body[nameEnd] <= 'z') ||
            (body[nameEnd] >= 'A' && body[nameEnd] <= 'Z') || body[nameEnd] == '_')) {
        ++nameEnd;
    }
    const std::string_view name = body.substr(0, nameEnd);
    const std::string_view rest = body.substr(nameEnd);
    const std::string_view argument = Trimmed(rest);

    Directive directive;
    if (SameWord(name, "if") || SameWord(name, "ifdef") || SameWord(name, "ifndef") ||
        SameWord(name, "ifopt")) {
        directive.kind = DirectiveKind::If;
    } else if (SameWord(name, "elseif")) {
        directive.kind = DirectiveKind::ElseIf;
    } else if (SameWord(name, "else")) {
        directive.kind = DirectiveKind::Else;
    } else if (SameWord(name, "endif") || SameWord(name, "ifend")) {
        directive.kind = DirectiveKind::EndIf;
    } else if (SameWord(name, "mode")) {
        directive.kind = DirectiveKind::Mode;
    } else if (SameWord(name, "modeswitch")) {
        directive.kind = DirectiveKind::ModeSwitch;
    } else if ((SameWord(name, "i") || SameWord(name, "include")) && !rest.empty() &&
               IsBlank(rest.front()) && !argument.empty() && argument.front() != '%') {
        // {$I+} and {$I-} switch I/O checks; {$I %DATE%} inserts compile-time text.
        directive.kind = DirectiveKind::Include;
    }
    std::string_view value = argument;
    if (directive.kind == DirectiveKind::Include && value.size() >= 2 && value.front() == '\'' &&
        value.back() == '\'') {
        value = value.substr(1, value.size() - 2);
    }
    directive.argument = std::string(value);
    return directive;
}

bool NestedConditions::Follow(DirectiveKind kind) {
    switch (kind) {
        case DirectiveKind::If:
            ++depth_;
            return true;
        case DirectiveKind::ElseIf:
        case DirectiveKind::Else:
            return depth_ > 0;
        case DirectiveKind::EndIf:
            return --depth_ >= 0;
        default:
            return true;
    }
}

}  // namespace stubwright::pascal
