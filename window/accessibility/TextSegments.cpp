/*
 * Cuts a line of text at the boundaries QTextBoundaryFinder reports. At, Before and After check
 * the offset and then rely on Around, which does the cutting; Before and After step to the
 * neighbour by asking Around for a position just outside the piece.
 */
#include "TextSegments.h"

#include <QTextBoundaryFinder>

namespace {

// Line, paragraph and no boundary all give the whole of a single line.
bool WholeLine(QAccessible::TextBoundaryType boundary) {
    return boundary != QAccessible::CharBoundary && boundary != QAccessible::WordBoundary &&
           boundary != QAccessible::SentenceBoundary;
}

QTextBoundaryFinder::BoundaryType FinderType(QAccessible::TextBoundaryType boundary) {
    switch (boundary) {
        case QAccessible::WordBoundary:
            return QTextBoundaryFinder::Word;
        case QAccessible::SentenceBoundary:
            return QTextBoundaryFinder::Sentence;
        default:
            return QTextBoundaryFinder::Grapheme;
    }
}

}  // namespace

// The text is held by reference, so the caller's string must outlive this object.
TextSegments::TextSegments(const QString& text, QAccessible::TextBoundaryType boundary)
    : text_(text), boundary_(boundary) {}

TextSegment TextSegments::Around(int offset) const {
    const int length = static_cast<int>(text_.size());
    if (WholeLine(boundary_)) {
        return {0, length};
    }
    QTextBoundaryFinder finder(FinderType(boundary_), text_);
    finder.setPosition(offset);
    // With words in "foo bar", offset 5 is no boundary, so the start goes back to 4 and the next
    // boundary gives 4 to 7.
    const int start =
        finder.isAtBoundary() ? offset : static_cast<int>(finder.toPreviousBoundary());
    finder.setPosition(start);
    const auto end = static_cast<int>(finder.toNextBoundary());
    return {start, end < 0 ? length : end};
}

TextSegment TextSegments::At(int offset) const {
    const int length = static_cast<int>(text_.size());
    if (offset < 0 || offset > length || length == 0) {
        return {};
    }
    if (offset == length) {
        return boundary_ == QAccessible::CharBoundary ? TextSegment{} : Around(length - 1);
    }
    return Around(offset);
}

TextSegment TextSegments::Before(int offset) const {
    const int length = static_cast<int>(text_.size());
    if (offset < 0 || offset > length || length == 0 || WholeLine(boundary_)) {
        return {};
    }
    // At the end the last piece counts as the one before. Otherwise the character left of the
    // current piece decides: offset 5 in "foo bar" starts at 4, and Around(3) gives the blank, 3
    // to 4.
    const int start = offset == length ? length : Around(offset).start;
    return start == 0 ? TextSegment{} : Around(start - 1);
}

TextSegment TextSegments::After(int offset) const {
    const int length = static_cast<int>(text_.size());
    if (offset < 0 || offset >= length) {
        return {};
    }
    const int end = Around(offset).end;
    return end >= length ? TextSegment{} : Around(end);
}
