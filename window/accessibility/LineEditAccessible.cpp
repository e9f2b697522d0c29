/*
 * Offers a QLineEdit's text, caret, selection and edits through Qt's text interfaces, reading the
 * field afresh at each call. Lookups before, after and at an offset take one path: Resolved turns
 * a special offset into a real one, TextSegments picks the segment, and Piece cuts out its text
 * and reports its ends. Offsets count QString's UTF-16 units, and a range stops just before its
 * end offset.
 */
#include "LineEditAccessible.h"

#include <QLineEdit>
#include <algorithm>

#include "TextSegments.h"

namespace {

// A negative start means there is no such segment: the offsets are passed on as they are and the
// text is empty. With "one two", start 4 and end 7 give mid(4, 3), which is "two".
QString Piece(const QString& text, TextSegment segment, int* startOffset, int* endOffset) {
    *startOffset = segment.start;
    *endOffset = segment.end;
    return segment.start < 0 ? QString() : text.mid(segment.start, segment.end - segment.start);
}

// Offset -1 is the end of the text, -2 the caret.
int Resolved(int offset, const QLineEdit* field) {
    // The result can equal the length, 3 for "abc", one past the last character.
    if (offset == -1) {
        return static_cast<int>(field->text().size());
    }
    return offset == -2 ? field->cursorPosition() : offset;
}

}  // namespace

LineEditAccessible::LineEditAccessible(QLineEdit* field)
    : QAccessibleWidget(field, QAccessible::EditableText) {}

QLineEdit* LineEditAccessible::Field() const {
    return static_cast<QLineEdit*>(widget());
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !Field()->isReadOnly();
    state.readOnly = Field()->isReadOnly();
    state.selectableText = true;
    state.multiLine = false;
    return state;
}

QString LineEditAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        return Field()->text();
    }
    return QAccessibleWidget::text(t);
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    // Asked at each call, so a field that turns read-only stops offering its editing interface.
    if (type == QAccessible::EditableTextInterface && !Field()->isReadOnly()) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, number 0; for any other number, or with nothing
    // selected, both offsets stay 0.
    if (selectionIndex == 0 && Field()->hasSelectedText()) {
        *startOffset = Field()->selectionStart();
        *endOffset = Field()->selectionEnd();
    }
}

int LineEditAccessible::selectionCount() const {
    return Field()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset) {
    // The field holds a single selection, so adding one replaces what was selected.
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        Field()->deselect();
    }
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        // QLineEdit takes a start and a length: offsets 2 to 5 become start 2, length 3.
        Field()->setSelection(startOffset, endOffset - startOffset);
    }
}

int LineEditAccessible::cursorPosition() const {
    return Field()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position) {
    Field()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const {
    // mid() takes a length of -1 as everything that remains, so offsets 3 to 2 would otherwise
    // return the tail of the text.
    if (startOffset > endOffset) {
        return {};
    }
    return Field()->text().mid(startOffset, endOffset - startOffset);
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    const QString text = Field()->text();
    return Piece(text, TextSegments(text, boundaryType).Before(Resolved(offset, Field())),
                 startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    const QString text = Field()->text();
    return Piece(text, TextSegments(text, boundaryType).After(Resolved(offset, Field())),
                 startOffset, endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    const QString text = Field()->text();
    return Piece(text, TextSegments(text, boundaryType).At(Resolved(offset, Field())), startOffset,
                 endOffset);
}

int LineEditAccessible::characterCount() const {
    return static_cast<int>(Field()->text().size());
}

// The field says which caret place is nearest a point; a character lies between the points where
// that place turns to it and past it.
QRect LineEditAccessible::characterRect(int offset) const {
    QLineEdit* field = Field();
    const QRect inside = field->contentsRect();
    const int y = inside.center().y();
    // A binary search for the leftmost x whose caret place is PLACE or later. It relies on caret
    // places growing from left to right.
    const auto firstReaching = [field, inside, y](int place) {
        int low = inside.left();
        // One past the last pixel, and the answer when no x reaches PLACE. For an offset at the
        // end of the text, this makes the rectangle run to the right edge.
        int high = inside.right() + 1;
        while (low < high) {
            const int middle = (low + high) / 2;
            if (field->cursorPositionAt(QPoint(middle, y)) >= place) {
                high = middle;
            } else {
                // The + 1 guarantees an end: with low 4 and high 5, middle is 4, and setting low
                // to middle would repeat for ever.
                low = middle + 1;
            }
        }
        return low;
    };
    // If place 2 is first reached at x 20 and place 3 at x 28, character 2 starts at 20 and is 8
    // pixels wide.
    const int left = firstReaching(offset);
    const int right = firstReaching(offset + 1);
    // A character scrolled out of view can have both edges at the same x; the width is still kept
    // to at least 1.
    return QRect(field->mapToGlobal(QPoint(left, inside.top())),
                 QSize(std::max(1, right - left), inside.height()));
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = Field()->mapFromGlobal(point);
    // A point outside the field gives -1, where cursorPositionAt alone would still name the
    // nearest place.
    return Field()->rect().contains(local) ? Field()->cursorPositionAt(local) : -1;
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // Moving the caret scrolls the field to it. The start comes last, so it is the end left in
    // view if both don't fit, and the caret stays there.
    Field()->setCursorPosition(endIndex);
    Field()->setCursorPosition(startIndex);
}

// One run over the whole text, with no attributes of its own.
QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    const int count = characterCount();
    // An offset equal to the count is accepted, so a caret after the last character gets an answer
    // too.
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = count;
    return {};
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) {
    // remove() wants a length: 2 to 5 of "abcdefg" takes 3 characters and leaves "abfg". As in the
    // other two edits, setText() clears the selection and the undo history and moves the caret to
    // the end.
    Field()->setText(Field()->text().remove(startOffset, endOffset - startOffset));
}

void LineEditAccessible::insertText(int offset, const QString& text) {
    Field()->setText(Field()->text().insert(offset, text));
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    // Offsets 1 to 3 of "abcd" replaced by "X" give "aXd"; the new text may differ in length from
    // the old.
    Field()->setText(Field()->text().replace(startOffset, endOffset - startOffset, text));
}
