/*
 * Turns Object Pascal text into tokens by moving one offset forward, with the line number and the
 * offset of the line's start kept in step, so that a column is a subtraction. Each token is a view
 * into the text, so the text must outlive it. Next reads every token in full, while
 * NextWordOrDirective and NextDirective run ahead over what their callers don't need and hand the
 * last step to Next. Code that may cross a line break goes through Advance or counts lines itself;
 * code that can't sets the offset directly.
 */
#include "Tokenizer.h"

#include <array>

#include "Directive.h"

namespace stubwright::pascal {

namespace {

// What each byte can be, looked up once per byte.
enum CharClass : unsigned char { kBlank = 1, kLetter = 2, kDigit = 4, kHexLetter = 8 };

// Built at compile time. A byte may carry several bits: 'b' holds kLetter | kHexLetter, which is
// 10, while '7' holds only kDigit, so a hex test has to ask for both classes.
constexpr std::array<unsigned char, 256> kCharClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (const char c : {' ', '\t', '\r', '\n', '\f', '\v', '\0'}) {
        classes[static_cast<unsigned char>(c)] = kBlank;
    }
    for (int c = 'a'; c <= 'z'; ++c) {
        classes[static_cast<size_t>(c)] = kLetter;
        classes[static_cast<size_t>(c - 'a' + 'A')] = kLetter;
    }
    // The hex bit is or-ed in after the letters are set; in the other order the plain assignment
    // above would wipe it.
    for (int c = 'a'; c <= 'f'; ++c) {
        classes[static_cast<size_t>(c)] |= kHexLetter;
        classes[static_cast<size_t>(c - 'a' + 'A')] |= kHexLetter;
    }
    classes['_'] = kLetter;
    // All bytes from 0x80 up count as letters, so a UTF-8 character of several bytes stays inside
    // one word without being decoded.
    for (size_t c = 0x80; c < 0x100; ++c) {
        classes[c] = kLetter;
    }
    for (int c = '0'; c <= '9'; ++c) {
        classes[static_cast<size_t>(c)] = kDigit;
    }
    return classes;
}();

// char may be signed, and a byte such as 0xC3 would then be a negative index; the cast keeps it
// within 0 to 255.
bool Is(char c, unsigned char classes) {
    return (kCharClasses[static_cast<unsigned char>(c)] & classes) != 0;
}

bool IsLetter(char c) {
    return Is(c, kLetter);
}

bool IsDigit(char c) {
    return Is(c, kDigit);
}

bool IsHexDigit(char c) {
    return Is(c, kDigit | kHexLetter);
}

}  // namespace

Tokenizer::Tokenizer(std::string_view text, int file, std::string name)
    : text_(text), file_(file), name_(std::move(name)) {
    // A UTF-8 byte order mark is no part of the code.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") {
        // The line start moves along with the offset, so the first character after the mark is
        // still in column 1.
        at_ = 3;
        lineStart_ = 3;
    }
}

// The count is cut off at the end of the text. In CR LF the CR is passed without counting and the
// LF counts the line, so the pair adds one.
void Tokenizer::Advance(size_t count) {
    for (const size_t end = std::min(at_ + count, text_.size()); at_ < end; ++at_) {
        // CR LF, LF and a lone CR each end a line.
        if (text_[at_] == '\n' || (text_[at_] == '\r' && At(at_ + 1) != '\n')) {
            ++line_;
            lineStart_ = at_ + 1;
        }
    }
}

void Tokenizer::Fail(int line, int column, const std::string& what) const {
    throw ReadError({name_, line, column}, what);
}

// The position is taken before anything moves, so an error points at the opening and not at the
// end of the text.
void Tokenizer::SkipPast(size_t opening, std::string_view closing, const char* what, bool nests) {
    const int line = line_;
    const int column = static_cast<int>(at_ - lineStart_) + 1;
    // A comment whose nesting never closes is read as the modes without nesting read it: the
    // unit is meant for one of them.
    std::optional<size_t> end = CommentEnd(opening, closing, nests);
    // In "{ a { b }" the nested search reaches depth 2, comes back to 1 and finds no further
    // closing; the second search then ends the comment at the first one.
    if (!end && nests) {
        end = CommentEnd(opening, closing, false);
    }
    if (!end) {
        Fail(line, column, std::string(what) + " is not closed");
    }
    Advance(*end - at_);
}

// Returns an offset into the whole text, not a length, and moves nothing, so a caller can try it
// twice or give up without restoring state.
std::optional<size_t> Tokenizer::CommentEnd(size_t opening, std::string_view closing,
                                            bool nests) const {
    const std::string_view opener = text_.substr(at_, opening);
    size_t from = at_ + opening;
    for (int depth = 1;;) {
        const size_t end = text_.find(closing, from);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        if (nests) {
            // Comments nest in the modes that allow it: { a { b } c } is one comment.
            const std::string_view between = text_.substr(from, end - from);
            // Openers before the closing just found are added first, then that closing takes one
            // away. For { a { b } c } the first closing sees one opener, so depth goes 1, 2, 1;
            // the second sees none and depth reaches 0.
            for (size_t inner = between.find(opener); inner != std::string_view::npos;
                 inner = between.find(opener, inner + opener.size())) {
                ++depth;
            }
        }
        from = end + closing.size();
        if (--depth == 0) {
            return from;
        }
    }
}

// Passes one run of blanks or one comment for each call, so callers repeat it until it returns
// false.
bool Tokenizer::SkipBlankOrComment() {
    const char c = At(at_);
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v' || c == '\0') {
        // At gives '\0' both for a real zero byte, which is a blank, and past the end. Without
        // this test the end would count as a skipped blank and callers that repeat the call would
        // never stop.
        if (at_ >= text_.size()) {
            return false;
        }
        for (; at_ < text_.size(); ++at_) {
            const char blank = text_[at_];
            if (blank == '\n' || (blank == '\r' && At(at_ + 1) != '\n')) {
                ++line_;
                lineStart_ = at_ + 1;
            } else if (blank != ' ' && blank != '\t' && blank != '\r' && blank != '\f' &&
                       blank != '\v' && blank != '\0') {
                break;
            }
        }
        return true;
    }
    if (c == '/' && At(at_ + 1) == '/') {
        // Stops in front of the line break, which the next run of blanks then counts; jumping past
        // it here would lose a line.
        const size_t end = text_.find_first_of("\r\n", at_);
        at_ = end == std::string_view::npos ? text_.size() : end;
        return true;
    }
    if (c == '{' && At(at_ + 1) != '$') {
        SkipPast(1, "}", "comment", nestedComments_);
        return true;
    }
    if (c == '(' && At(at_ + 1) == '*' && At(at_ + 2) != '$') {
        SkipPast(2, "*)", "comment", nestedComments_);
        return true;
    }
    return false;
}

// Quoted pieces and #-characters written together make one string.
void Tokenizer::ReadString(Token& token, size_t start, int line, int column) {
    for (;;) {
        if (At(at_) == '\'') {
            size_t end = at_ + 1;
            for (;;) {
                if (end >= text_.size() || text_[end] == '\n' || text_[end] == '\r') {
                    Fail(line, column, "string is not closed");
                }
                if (text_[end] == '\'') {
                    // A doubled quote is a quote within the string: in 'it''s' the scan steps over
                    // both and goes on. At returns '\0' past the end, so a quote that is the last
                    // character closes the string.
                    if (At(end + 1) == '\'') {
                        end += 2;
                        continue;
                    }
                    break;
                }
                ++end;
            }
            at_ = end + 1;
        } else if (At(at_) == '#' && (IsDigit(At(at_ + 1)) || At(at_ + 1) == '$')) {
            size_t end = at_ + 1;
            if (At(end) == '$') {
                ++end;
                while (IsHexDigit(At(end))) {
                    ++end;
                }
            } else {
                while (IsDigit(At(end))) {
                    ++end;
                }
            }
            at_ = end;
        } else {
            Make(token, TokenKind::String, start, line, column);
            return;
        }
    }
}

// The first character picks the form: $ takes hex digits, & and % take decimal digits, and
// anything else is a decimal number with an optional fraction and exponent.
void Tokenizer::ReadNumber(Token& token, size_t start, int line, int column) {
    size_t end = at_;
    const char c = At(end);
    if (c == '$') {
        ++end;
        while (IsHexDigit(At(end))) {
            ++end;
        }
    } else if (c == '&' || c == '%') {
        ++end;
        while (IsDigit(At(end))) {
            ++end;
        }
    } else {
        while (IsDigit(At(end))) {
            ++end;
        }
        // 1..2 is a range, not a fraction.
        if (At(end) == '.' && IsDigit(At(end + 1))) {
            ++end;
            while (IsDigit(At(end))) {
                ++end;
            }
        }
        // The e belongs to the number only when a digit follows, with or without a sign. 1e5 and
        // 1e-5 are whole, while in 1else the number is 1 and the word else is left for the next
        // call.
        if ((At(end) == 'e' || At(end) == 'E') &&
            (IsDigit(At(end + 1)) ||
             ((At(end + 1) == '+' || At(end + 1) == '-') && IsDigit(At(end + 2))))) {
            // Two characters are known to fit: "e7" in 2e7, or "e-" in 2e-7, where the loop then
            // takes the 7.
            end += 2;
            while (IsDigit(At(end))) {
                ++end;
            }
        }
    }
    at_ = end;
    Make(token, TokenKind::Number, start, line, column);
}

// Both flags are only ever set, never cleared, so the caller starts them at false and can collect
// over several calls.
void Tokenizer::NextDirective(Token& token, bool& sawWord,
                              std::span<const std::string_view> watched, bool* sawWatched) {
    for (;;) {
        const char c = At(at_);
        if (at_ >= text_.size() || (c == '{' && At(at_ + 1) == '$') ||
            (c == '(' && At(at_ + 1) == '*' && At(at_ + 2) == '$')) {
            // The offset is at a directive or at the end, so Next has nothing to skip and returns
            // just that.
            Next(token);
            return;
        }
        if (c == '/' && At(at_ + 1) == '/') {
            SkipBlankOrComment();
        } else if (c == '{' || (c == '(' && At(at_ + 1) == '*')) {
            // A comment left open runs to the end of the text here instead of throwing, since a
            // branch that isn't taken may hold anything.
            const std::optional<size_t> end = c == '{' ? CommentEnd(1, "}", nestedComments_)
                                                       : CommentEnd(2, "*)", nestedComments_);
            Advance(end.value_or(text_.size()) - at_);
        } else if (c == '\'') {
            // An apostrophe in loose text, as in don't, ends with its line, so it can't hide a
            // directive further down. A doubled quote needs no case of its own: 'it''s' is passed
            // as two strings side by side.
            size_t end = at_ + 1;
            while (end < text_.size() && text_[end] != '\'' && text_[end] != '\n' &&
                   text_[end] != '\r') {
                ++end;
            }
            Advance(end < text_.size() && text_[end] == '\'' ? end + 1 - at_ : end - at_);
        } else if (IsLetter(c)) {
            size_t end = at_ + 1;
            while (IsLetter(At(end)) || IsDigit(At(end))) {
                ++end;
            }
            sawWord = true;
            if (sawWatched != nullptr) {
                const std::string_view word = text_.substr(at_, end - at_);
                for (const std::string_view watch : watched) {
                    *sawWatched = *sawWatched || SameWord(word, watch);
                }
            }
            at_ = end;
        } else {
            // Goes through Advance because this character may be a line break.
            Advance(1);
        }
    }
}

// Scans with a copy that starts at the same offset and in the same comment mode, so this tokenizer
// stays where it is.
bool Tokenizer::BranchHolds(std::span<const std::string_view> words) const {
    Tokenizer scan(*this);
    NestedConditions nested;
    for (;;) {
        bool sawWord = false;
        bool sawWatched = false;
        Token token;
        scan.NextDirective(token, sawWord, words, &sawWatched);
        // Tested before the directive is looked at: the word stood in front of it, so it still
        // counts when that directive ends the branch.
        if (sawWatched) {
            return true;
        }
        if (token.kind == TokenKind::End || !nested.Follow(ClassifyDirective(token.text).kind)) {
            return false;
        }
    }
}

void Tokenizer::SkipBlanksAndComments() {
    for (;;) {
        for (; at_ < text_.size() && Is(text_[at_], kBlank); ++at_) {
            // CR LF, LF and a lone CR each end a line.
            if (text_[at_] == '\n' || (text_[at_] == '\r' && At(at_ + 1) != '\n')) {
                ++line_;
                lineStart_ = at_ + 1;
            }
        }
        const char c = At(at_);
        // Only these three characters can open a comment, so for others the call is spared. After
        // a comment the loop starts again, since more blanks may follow.
        if ((c != '/' && c != '{' && c != '(') || !SkipBlankOrComment()) {
            return;
        }
    }
}

void Tokenizer::NextWordOrDirective(Token& token) {
    while (at_ < text_.size()) {
        const char c = text_[at_];
        const char next = At(at_ + 1);
        if (Is(c, kBlank)) {
            if (c == '\n' || (c == '\r' && next != '\n')) {
                ++line_;
                lineStart_ = at_ + 1;
            }
            ++at_;
        } else if (IsLetter(c) || (c == '&' && IsLetter(next)) || c == '{' ||
                   (c == '(' && next == '*')) {
            // False for a letter, for & before a letter and for the opening of a directive, which
            // is where the search stops; a comment is passed and the loop goes on.
            if (!SkipBlankOrComment()) {
                break;  // a word or a directive
            }
        } else if (c == '/' && next == '/') {
            SkipBlankOrComment();
        } else if (c == '\'' || (c == '#' && (IsDigit(next) || next == '$'))) {
            // A string or a number may hold letters, and is passed over whole.
            ReadString(token, at_, line_, 1);
        } else if (IsDigit(c) || (c == '$' && IsHexDigit(next)) || (c == '&' && IsDigit(next)) ||
                   (c == '%' && (next == '0' || next == '1'))) {
            // The token written here is dropped, as Next below fills it again, so no column is
            // worked out for it.
            ReadNumber(token, at_, line_, 1);
        } else {
            ++at_;
        }
    }
    Next(token);
}

// The position is taken after blanks and comments are passed, so it is that of the token itself.
void Tokenizer::Next(Token& token) {
    SkipBlanksAndComments();
    const size_t start = at_;
    const int line = line_;
    const int column = static_cast<int>(at_ - lineStart_) + 1;
    if (at_ >= text_.size()) {
        Make(token, TokenKind::End, start, line, column);
        return;
    }
    const char c = text_[at_];
    const char next = At(at_ + 1);
    // Comments are already passed, so a brace here can only open a directive, and that ends at the
    // first closing in every mode.
    if (c == '{') {
        SkipPast(1, "}", "directive", false);
        Make(token, TokenKind::Directive, start, line, column);
        return;
    }
    if (c == '(' && next == '*') {
        SkipPast(2, "*)", "directive", false);
        Make(token, TokenKind::Directive, start, line, column);
        return;
    }
    if (c == '\'' || (c == '#' && (IsDigit(next) || next == '$'))) {
        ReadString(token, start, line, column);
        return;
    }
    // &name is a keyword used as a name.
    if (IsLetter(c) || (c == '&' && IsLetter(next))) {
        size_t end = at_ + 1;
        while (end < text_.size() && Is(text_[end], kLetter | kDigit)) {
            ++end;
        }
        // The word's text keeps a leading &, as the token starts there.
        at_ = end;
        Make(token, TokenKind::Word, start, line, column);
        return;
    }
    if (IsDigit(c) || (c == '$' && IsHexDigit(next)) || (c == '&' && IsDigit(next)) ||
        (c == '%' && (next == '0' || next == '1'))) {
        ReadNumber(token, start, line, column);
        return;
    }
    // Only the pairs that never stand for two tokens: "<" and ">" stay single, since generic
    // lists close as in TA<TB<T>>.
    // A symbol holds no line break, and neither does a word, a number or a string.
    at_ +=
        (c == ':' && next == '=') || (c == '.' && next == '.') || (c == '*' && next == '*') ? 2 : 1;
    Make(token, TokenKind::Symbol, start, line, column);
}

}  // namespace stubwright::pascal
