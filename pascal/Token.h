// One token of Object Pascal source, pointing into the text it was read from.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace stubwright::pascal {

enum class TokenKind { Word, Number, String, Symbol, Directive, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string_view text;
    int file = 0;  // index of the source it came from; 0 is the unit itself
    size_t offset = 0;
    int line = 1;
    int column = 1;
    int conditions = 0;  // the conditional directives around it, as a snapshot number
    bool taken = true;   // in branches the configuration takes
};

// Keywords and directives compare without regard to case, over A to Z only.
inline bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// 'text', for messages. Appended rather than added up, which GCC 12 at -O3 takes for an overlap.
inline std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '\'';
    quoted.append(text);
    quoted += '\'';
    return quoted;
}

inline bool IsWord(const Token& token, std::string_view word) {
    return token.kind == TokenKind::Word && SameWord(token.text, word);
}

inline bool IsSymbol(const Token& token, std::string_view symbol) {
    return token.kind == TokenKind::Symbol && token.text == symbol;
}

}  // namespace stubwright::pascal
