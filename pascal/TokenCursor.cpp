#include "TokenCursor.h"

#include <algorithm>

#include "Utf8.h"
#include "Words.h"

namespace stubwright::pascal {

namespace {

std::string Describe(const Token& token) {
    switch (token.kind) {
        case TokenKind::End:
            return "the end of the text";
        case TokenKind::String:
            return "a string";
        default:
            return Quoted(CutAtCharacter(token.text, 40));
    }
}

// Text written token by token, with one blank wherever the source had space between two tokens.
class TokenText {
public:
    void Append(const Token& token) {
        if (!text.empty() && (token.file != lastFile_ || token.offset > lastEnd_)) {
            text += ' ';
        }
        text += token.text;
        lastFile_ = token.file;
        lastEnd_ = token.offset + token.text.size();
    }

    std::string text;

private:
    int lastFile_ = -1;
    size_t lastEnd_ = 0;
};

}  // namespace

void TokenCursor::Unexpected(const Token& token, const std::string& expected) {
    t_.Fail(token, "expected " + expected + ", found " + Describe(token));
}

TokenCursor::Nesting::Nesting(TokenCursor& cursor) : cursor_(cursor) {
    // Deeper than any real unit; a bound keeps the stack safe from made-up input.
    if (++cursor_.nesting_ > 200) {
        cursor_.t_.Fail(cursor_.t_.Peek(), "declarations nest too deep");
    }
}

Token TokenCursor::ExpectWord(std::string_view word) {
    if (!AtWord(word)) {
        Unexpected(t_.Peek(), Quoted(word));
    }
    return t_.Next();
}

Token TokenCursor::ExpectSymbol(std::string_view symbol) {
    if (!AtSymbol(symbol)) {
        Unexpected(t_.Peek(), Quoted(symbol));
    }
    const Token token = t_.Next();
    if (symbol == ";") {
        lastSemicolon_ = token;
    }
    return token;
}

// The type of a parameter or a result, which has a name: words and points, and type arguments
// between < and > (string, array of const, specialize TList<Integer>, Unit.TThing).
std::string TokenCursor::ReadTypeName(const char* what) {
    int depth = 0;
    TokenText written;
    for (;;) {
        const Token& token = t_.Peek();
        if (IsSymbol(token, "<")) {
            ++depth;
        } else if (IsSymbol(token, ">")) {
            if (depth == 0) {
                break;
            }
            --depth;
        } else if (!((token.kind == TokenKind::Word &&
                      (!IsReserved(token) || OneOf(token, {"array", "of", "const"}))) ||
                     IsSymbol(token, ".") || (depth > 0 && IsSymbol(token, ",")))) {
            break;
        }
        written.Append(token);
        t_.Next();
    }
    if (written.text.empty() || depth != 0) {
        Unexpected(t_.Peek(), what);
    }
    return written.text;
}

Token TokenCursor::ExpectName(const char* what) {
    if (t_.Peek().kind != TokenKind::Word || IsReserved(t_.Peek())) {
        Unexpected(t_.Peek(), what);
    }
    return t_.Next();
}

std::string TokenCursor::ReadText(std::initializer_list<std::string_view> stops, const char* what) {
    int depth = 0;
    TokenText written;
    for (;;) {
        const Token& token = t_.Peek();
        if (token.kind == TokenKind::End) {
            if (depth == 0 &&
                std::find(stops.begin(), stops.end(), std::string_view()) != stops.end()) {
                break;
            }
            Unexpected(token, depth == 0 ? std::string(what) : "')'");
        }
        if (depth == 0 && token.kind == TokenKind::Symbol &&
            std::find(stops.begin(), stops.end(), token.text) != stops.end()) {
            break;
        }
        if (IsSymbol(token, "(") || IsSymbol(token, "[")) {
            ++depth;
        } else if (IsSymbol(token, ")") || IsSymbol(token, "]")) {
            if (depth == 0) {
                Unexpected(token, what);
            }
            --depth;
        }
        written.Append(token);
        t_.Next();
    }
    if (written.text.empty()) {
        Unexpected(t_.Peek(), what);
    }
    return written.text;
}

void TokenCursor::SkipToSemicolon(bool endCloses) {
    int depth = 0;
    for (;;) {
        const Token& token = t_.Peek();
        if (token.kind == TokenKind::End) {
            Unexpected(token, "';'");
        }
        // The last field of a record or class needs no semicolon before its end.
        if (endCloses && depth == 0 && IsWord(token, "end")) {
            return;
        }
        if (IsSymbol(token, "(") || IsSymbol(token, "[") || IsWord(token, "record")) {
            ++depth;
        } else if (IsSymbol(token, ")") || IsSymbol(token, "]") || IsWord(token, "end")) {
            if (--depth < 0) {
                Unexpected(token, "';'");
            }
        } else if (depth == 0 && IsSymbol(token, ";")) {
            t_.Next();
            return;
        }
        t_.Next();
    }
}

size_t TokenCursor::BracketsAhead(size_t ahead) {
    int depth = 0;
    for (;; ++ahead) {
        const Token& token = t_.Peek(ahead);
        if (token.kind == TokenKind::End) {
            return ahead;
        }
        if (IsSymbol(token, "[") || IsSymbol(token, "(")) {
            ++depth;
        } else if ((IsSymbol(token, "]") || IsSymbol(token, ")")) && --depth <= 0) {
            return ahead + 1;
        }
    }
}

void TokenCursor::SkipAttributes() {
    while (AtSymbol("[")) {
        const size_t past = BracketsAhead();
        if (t_.Peek(past).kind == TokenKind::End) {
            Unexpected(t_.Peek(past), "a declaration after an attribute");
        }
        for (size_t i = 0; i < past; ++i) {
            t_.Next();
        }
    }
}

void TokenCursor::SkipHints() {
    while (OneOf(t_.Peek(), kHints)) {
        t_.Next();
        if (t_.Peek().kind == TokenKind::String) {
            t_.Next();
        }
    }
}

bool TokenCursor::AtDirectiveWord(const WordSet& words, size_t ahead) {
    if (!OneOf(t_.Peek(ahead), words)) {
        return false;
    }
    // A field or variable that happens to share a directive's name.
    const Token& next = t_.Peek(ahead + 1);
    return !IsSymbol(next, ":") && !IsSymbol(next, ",") && !IsSymbol(next, "=");
}

void TokenCursor::SkipTrailingDirectives(const WordSet& words) {
    while (AtDirectiveWord(words)) {
        SkipToSemicolon();
    }
}

}  // namespace stubwright::pascal
