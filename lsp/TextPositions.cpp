#include "TextPositions.h"

#include <algorithm>
#include <cstring>

namespace stubwright::lsp {

namespace {

// The bytes of the UTF-8 sequence that starts with lead; a stray byte counts as one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    if (lead >= 0xC0) {
        return 2;
    }
    return 1;
}

// Characters beyond the basic plane take two UTF-16 units.
std::int64_t UnitsOf(std::size_t length, PositionEncoding encoding) {
    if (encoding == PositionEncoding::Utf8) {
        return static_cast<std::int64_t>(length);
    }
    return length == 4 ? 2 : 1;
}

// Where the characters of a line up to the given count end, in a line's bytes begin..end.
std::size_t OffsetInLine(std::string_view text, std::size_t begin, std::size_t end,
                         std::int64_t character, PositionEncoding encoding) {
    std::size_t at = begin;
    std::int64_t counted = 0;
    while (at < end) {
        const std::size_t length =
            std::min(SequenceLength(static_cast<unsigned char>(text[at])), end - at);
        counted += UnitsOf(length, encoding);
        if (counted > character) {
            break;
        }
        at += length;
    }
    return at;
}

// The line breaks of a text, found line after line with memchr: the next CR and the next LF are
// each looked for again only once passed, so a text without CR is searched for one once.
class LineBreaks {
public:
    explicit LineBreaks(std::string_view text)
        : text_(text), lf_(Find('\n', 0)), cr_(Find('\r', 0)) {}

    // Where the line that holds 'from' ends, before its break; the text's size for the last.
    std::size_t EndOf(std::size_t from) {
        if (lf_ < from) {
            lf_ = Find('\n', from);
        }
        if (cr_ < from) {
            cr_ = Find('\r', from);
        }
        return std::min(lf_, cr_);
    }
    // Where the next line after the one that holds 'from' starts, or npos.
    std::size_t After(std::size_t from) {
        const std::size_t end = EndOf(from);
        if (end == text_.size()) {
            return std::string_view::npos;
        }
        return text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n' ? end + 2
                                                                                      : end + 1;
    }

private:
    std::size_t Find(char c, std::size_t from) const {
        const void* found = std::memchr(text_.data() + from, c, text_.size() - from);
        return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text_.data())
                     : text_.size();
    }

    std::string_view text_;
    std::size_t lf_;
    std::size_t cr_;
};

}  // namespace

LineIndex::LineIndex(std::string_view text) : text_(text) {
    lineStarts_.push_back(0);
    LineBreaks breaks(text);
    for (std::size_t start = breaks.After(0); start != std::string_view::npos;
         start = breaks.After(start)) {
        lineStarts_.push_back(start);
    }
}

std::size_t LineIndex::LineEnd(std::size_t line) const {
    if (line + 1 >= lineStarts_.size()) {
        return text_.size();
    }
    std::size_t end = lineStarts_[line + 1] - 1;
    if (text_[end] == '\n' && end > lineStarts_[line] && text_[end - 1] == '\r') {
        --end;
    }
    return end;
}

std::size_t LineIndex::OffsetOf(Position position, PositionEncoding encoding) const {
    if (position.line < 0) {
        return 0;
    }
    const auto line = static_cast<std::size_t>(position.line);
    if (line >= lineStarts_.size()) {
        return text_.size();
    }
    return OffsetInLine(text_, lineStarts_[line], LineEnd(line), position.character, encoding);
}

Position LineIndex::PositionOf(std::size_t offset, PositionEncoding encoding) const {
    offset = std::min(offset, text_.size());
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    const auto line = static_cast<std::size_t>(after - lineStarts_.begin() - 1);
    offset = std::min(offset, LineEnd(line));
    Position position{static_cast<std::int64_t>(line), 0};
    for (std::size_t at = lineStarts_[line]; at < offset;) {
        const std::size_t length =
            std::min(SequenceLength(static_cast<unsigned char>(text_[at])), offset - at);
        position.character += UnitsOf(length, encoding);
        at += length;
    }
    return position;
}

Replaced ApplyChange(std::string& text, const std::optional<Range>& range,
                     std::string_view replacement, PositionEncoding encoding) {
    if (!range) {
        const Replaced whole{0, text.size(), replacement.size()};
        text.assign(replacement);
        return whole;
    }
    // Lines are counted only as far as the range: a change near the top costs little.
    LineBreaks breaks(text);
    std::size_t lineStart = 0;
    std::int64_t line = 0;
    const auto offsetOf = [&](Position position) {
        if (position.line < line) {
            return std::size_t{0};
        }
        for (; line < position.line; ++line) {
            const std::size_t next = breaks.After(lineStart);
            if (next == std::string_view::npos) {
                return text.size();
            }
            lineStart = next;
        }
        return OffsetInLine(text, lineStart, breaks.EndOf(lineStart), position.character, encoding);
    };
    const std::size_t start = offsetOf(range->start);
    const std::size_t end = std::max(start, offsetOf(range->end));
    text.replace(start, end - start, replacement);
    return {start, end, replacement.size()};
}

}  // namespace stubwright::lsp
