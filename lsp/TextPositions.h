// Positions as the protocol counts them: a line and a character offset within it, in UTF-16 code
// units or in UTF-8 bytes, over a text kept as UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stubwright::lsp {

enum class PositionEncoding { Utf16, Utf8 };

struct Position {
    std::int64_t line = 0;
    std::int64_t character = 0;
};

struct Range {
    Position start;
    Position end;
};

// The lines of a text; CR LF, LF and CR each end a line. The text must outlive the index.
class LineIndex {
public:
    explicit LineIndex(std::string_view text);

    // A position past its line's end means the line's end, and one past the last line the
    // text's end; one inside a character means that character's start.
    std::size_t OffsetOf(Position position, PositionEncoding encoding) const;
    Position PositionOf(std::size_t offset, PositionEncoding encoding) const;

private:
    std::size_t LineEnd(std::size_t line) const;

    std::string_view text_;
    std::vector<std::size_t> lineStarts_;
};

// What a change replaced: the bytes begin..end of the text before it, by length bytes.
struct Replaced {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t length = 0;
};

// Replaces the range of text with replacement, or all of it when there is no range.
Replaced ApplyChange(std::string& text, const std::optional<Range>& range,
                     std::string_view replacement, PositionEncoding encoding);

}  // namespace stubwright::lsp
