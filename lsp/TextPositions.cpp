#include "TextPositions.h"

#include <algorithm>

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

}  // namespace

LineIndex::LineIndex(std::string_view text) : text_(text) {
    lineStarts_.push_back(0);
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
            ++at;
        }
        if (text[at] == '\n' || text[at] == '\r') {
            lineStarts_.push_back(at + 1);
        }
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
    const std::size_t end = LineEnd(line);
    std::size_t at = lineStarts_[line];
    std::int64_t counted = 0;
    while (at < end) {
        const std::size_t length =
            std::min(SequenceLength(static_cast<unsigned char>(text_[at])), end - at);
        counted += UnitsOf(length, encoding);
        if (counted > position.character) {
            break;
        }
        at += length;
    }
    return at;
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
    const LineIndex lines(text);
    const std::size_t start = lines.OffsetOf(range->start, encoding);
    const std::size_t end = std::max(start, lines.OffsetOf(range->end, encoding));
    text.replace(start, end - start, replacement);
    return {start, end, replacement.size()};
}

}  // namespace stubwright::lsp
