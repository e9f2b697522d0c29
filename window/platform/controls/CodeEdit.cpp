#include "platform/controls/CodeEdit.h"

#include <QTextBlock>

#include "platform/desktop/UnbrokenRun.h"

namespace {

// Longer than any screen line: such a run is broken anywhere in either wrap mode.
constexpr qsizetype kLongestRunWrappedAtWords = 1000;

}  // namespace

CodeEdit::CodeEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(false);
    // Told before the layout sees the change, so that the new text is laid out once.
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int from, int, int added) { ChooseWrapMode(from, added); });
}

// The document's text as it holds it: its plain text would turn no-break spaces into spaces and
// line separators into line breaks.
QString CodeEdit::Lines() const {
    return document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

// The document keeps lines as blocks, joined here by CR LF as the text was generated.
QString CodeEdit::CrLfText() const {
    return Lines().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

// Qt would take CR and LF each as a break of their own; CR LF is one.
void CodeEdit::SetCrLfText(const QString& text) {
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (lines != Lines()) {
        setPlainText(lines);
    }
}

// Wrapping at word boundaries looks ahead to the next break opportunity for every screen line,
// which costs time in the square of a long unbroken run; wrapping anywhere costs its length.
void CodeEdit::ChooseWrapMode(int from, int added) {
    const QTextDocument* text = document();
    const QTextBlock first = text->findBlock(from);
    QTextBlock last = text->findBlock(from + added);
    if (!last.isValid()) {
        last = text->lastBlock();
    }
    bool longRun = false;
    for (QTextBlock block = first; block.isValid() && !longRun; block = block.next()) {
        longRun = block.length() > kLongestRunWrappedAtWords &&
                  platform::LongestUnbrokenRun(block.text()) > kLongestRunWrappedAtWords;
        if (block == last) {
            break;
        }
    }
    // A change that left some blocks unseen cannot tell that the document holds no long run.
    const bool seenAll = first == text->firstBlock() && last == text->lastBlock();
    const QTextOption::WrapMode mode = longRun   ? QTextOption::WrapAnywhere
                                       : seenAll ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                 : wordWrapMode();
    if (mode != wordWrapMode()) {
        setWordWrapMode(mode);
    }
}
