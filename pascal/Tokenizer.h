// Splits one Object Pascal source into tokens. Comments are passed over; compiler directives
// come out as tokens of their own, the rest of the reader decides what they mean.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ReadError.h"
#include "Token.h"

namespace stubwright::pascal {

class Tokenizer {
public:
    // name is what error messages call the source.
    Tokenizer(std::string_view text, int file, std::string name);

    // Throws ReadError on a comment, directive or string left open.
    Token Next() {
        Token token;
        Next(token);
        return token;
    }
    // Writes the token in place, where copying a returned one would stall on its fresh stores.
    void Next(Token& token);
    // The next word, directive or the end, passing over symbols, numbers and strings.
    void NextWordOrDirective(Token& token);
    // The next directive, or the end, passing over everything else as the compiler does in a
    // branch it does not take: comments count, a string ends at its quote or its line, and
    // nothing is refused. sawWord tells whether a word was passed over, sawWatched whether one
    // of the watched words was.
    void NextDirective(Token& token, bool& sawWord, std::span<const std::string_view> watched = {},
                       bool* sawWatched = nullptr);
    // Whether the branch of a condition that starts here, up to its next {$ELSE}, {$ELSEIF} or
    // {$ENDIF}, holds one of words, the branches nested in it included. Reads nothing.
    bool BranchHolds(std::span<const std::string_view> words) const;
    std::string_view Text() const { return text_; }
    // In the modes fpc and objfpc comments nest; in the others the first closing ends them.
    void SetNestedComments(bool nested) { nestedComments_ = nested; }
    const std::string& Name() const { return name_; }
    SourcePosition PositionOf(const Token& token) const {
        return {name_, token.line, token.column};
    }

private:
    char At(size_t offset) const { return offset < text_.size() ? text_[offset] : '\0'; }
    void Advance(size_t count);
    // Skips blanks and comments; false when a directive or anything else starts here.
    bool SkipBlankOrComment();
    void SkipBlanksAndComments();
    // From the opening at the current offset past its closing.
    void SkipPast(size_t opening, std::string_view closing, const char* what, bool nests);
    // Just past the closing of the comment or directive that opens at the current offset.
    std::optional<size_t> CommentEnd(size_t opening, std::string_view closing, bool nests) const;
    [[noreturn]] void Fail(int line, int column, const std::string& what) const;
    void Make(Token& token, TokenKind kind, size_t start, int line, int column) const {
        token.kind = kind;
        token.text = text_.substr(start, at_ - start);
        token.file = file_;
        token.offset = start;
        token.line = line;
        token.column = column;
        token.conditions = 0;
        token.taken = true;
    }
    void ReadString(Token& token, size_t start, int line, int column);
    void ReadNumber(Token& token, size_t start, int line, int column);

    std::string_view text_;
    int file_;
    std::string name_;
    size_t at_ = 0;
    int line_ = 1;
    size_t lineStart_ = 0;
    bool nestedComments_ = true;
};

}  // namespace stubwright::pascal
