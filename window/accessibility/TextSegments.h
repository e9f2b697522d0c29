// A single line of text cut into the pieces a screen reader asks for: characters, words (with the
// blanks between them as pieces of their own), sentences, or the whole line.
#pragma once

#include <QAccessible>
#include <QString>

struct TextSegment {
    int start = -1, end = -1;  // -1, -1: no such piece
};

class TextSegments {
public:
    TextSegments(const QString& text, QAccessible::TextBoundaryType boundary);

    // The piece holding OFFSET; at the end of the text, the last word, sentence or line, but no
    // character.
    TextSegment At(int offset) const;
    TextSegment Before(int offset) const;
    TextSegment After(int offset) const;

private:
    // The piece starting at or before OFFSET, which lies inside the text.
    TextSegment Around(int offset) const;

    const QString& text_;
    QAccessible::TextBoundaryType boundary_;
};
