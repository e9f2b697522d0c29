// The reader's view of the tokens: what comes next, what must come, and the runs of tokens it
// takes as text or passes over.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "TokenStream.h"
#include "Words.h"

namespace stubwright::pascal {

class TokenCursor {
public:
    explicit TokenCursor(TokenStream& tokens) : t_(tokens) {}

    TokenStream& Tokens() { return t_; }
    bool AtWord(std::string_view word, size_t ahead = 0) { return IsWord(t_.Peek(ahead), word); }
    bool AtSymbol(std::string_view symbol, size_t ahead = 0) {
        return IsSymbol(t_.Peek(ahead), symbol);
    }
    Token ExpectWord(std::string_view word);
    Token ExpectSymbol(std::string_view symbol);
    // A word that is no reserved word.
    Token ExpectName(const char* what);
    [[noreturn]] void Unexpected(const Token& token, const std::string& expected);

    // Up to a stop symbol at depth 0, written as in the source with blanks collapsed to one; an
    // empty stop lets the text end there too.
    std::string ReadText(std::initializer_list<std::string_view> stops, const char* what);
    std::string ReadTypeName(const char* what);
    // Past the next semicolon outside brackets and records; with endCloses, up to an "end".
    void SkipToSemicolon(bool endCloses = false);
    void SkipHints();
    // From a "[" ahead to past its "]": how many tokens ahead what follows stands.
    size_t BracketsAhead(size_t ahead = 0);
    // [Attribute], [A, B('x')]: Delphi's attributes before a declaration or a parameter.
    void SkipAttributes();
    // One of words, and no field or variable that happens to share its name.
    bool AtDirectiveWord(const WordSet& words, size_t ahead = 0);
    void SkipTrailingDirectives(const WordSet& words);
    // The last semicolon that ExpectSymbol took.
    const Token& LastSemicolon() const { return lastSemicolon_; }

    // Held while reading a structure or routine that may hold more of them.
    class Nesting {
    public:
        explicit Nesting(TokenCursor& cursor);
        ~Nesting() { --cursor_.nesting_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        TokenCursor& cursor_;
    };

private:
    TokenStream& t_;
    Token lastSemicolon_;
    int nesting_ = 0;
};

}  // namespace stubwright::pascal
