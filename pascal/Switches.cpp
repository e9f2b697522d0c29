#include "Switches.h"

#include "Token.h"

namespace stubwright::pascal {

namespace {

// The long names of the switches that have a letter.
struct LongSwitch {
    std::string_view name;
    char letter;
};
constexpr LongSwitch kLongSwitches[] = {
    {"rangechecks", 'R'}, {"overflowchecks", 'Q'},  {"iochecks", 'I'},
    {"longstrings", 'H'}, {"assertions", 'C'},      {"typedaddress", 'T'},
    {"booleval", 'B'},    {"extendedsyntax", 'X'},  {"writeableconst", 'J'},
    {"debuginfo", 'D'},   {"localsymbols", 'L'},    {"stackframes", 'W'},
    {"openstrings", 'P'}, {"varstringchecks", 'V'}, {"optimization", 'O'},
    {"typeinfo", 'M'},    {"referenceinfo", 'Y'},   {"minenumsize", 'Z'}};

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

std::string_view Body(std::string_view directive) {
    if (directive.substr(0, 2) == "{$" && directive.size() >= 3) {
        return directive.substr(2, directive.size() - 3);
    }
    if (directive.substr(0, 3) == "(*$" && directive.size() >= 5) {
        return directive.substr(3, directive.size() - 5);
    }
    return {};
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' ||
                             text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

// ON, OFF, + or -.
std::optional<bool> StateOf(std::string_view text) {
    text = Trimmed(text);
    if (text == "+" || SameWord(text, "on")) {
        return true;
    }
    if (text == "-" || SameWord(text, "off")) {
        return false;
    }
    return std::nullopt;
}

}  // namespace

void ApplySwitches(std::string_view directive, CompilerSymbols& symbols) {
    const std::string_view body = Body(directive);
    size_t nameEnd = 0;
    while (nameEnd < body.size() && IsLetter(body[nameEnd])) {
        ++nameEnd;
    }
    const std::string_view name = body.substr(0, nameEnd);
    if (name.size() == 1) {
        // {$R+} or {$R+,Q-,I+}: letters each followed by + or -.
        for (size_t at = 0; at + 1 < body.size(); at += 3) {
            if (!IsLetter(body[at]) || (body[at + 1] != '+' && body[at + 1] != '-') ||
                (at + 2 < body.size() && body[at + 2] != ',')) {
                return;
            }
            symbols.SetSwitch(body[at], body[at + 1] == '+');
        }
        return;
    }
    for (const LongSwitch& known : kLongSwitches) {
        if (SameWord(name, known.name)) {
            if (const std::optional<bool> state = StateOf(body.substr(nameEnd))) {
                symbols.SetSwitch(known.letter, *state);
            }
            return;
        }
    }
}

std::optional<bool> MacroSwitch(std::string_view directive) {
    const std::string_view body = Body(directive);
    if (body.size() < 5 || !SameWord(body.substr(0, 5), "macro")) {
        return std::nullopt;
    }
    return StateOf(body.substr(5));
}

}  // namespace stubwright::pascal
