#include "CodeEdit.h"

CodeEdit::CodeEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(false);
}

// The document keeps lines as blocks, joined here by CR LF as the text was generated.
QString CodeEdit::CrLfText() const {
    return toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

// Qt would take CR and LF each as a break of their own; CR LF is one.
void CodeEdit::SetCrLfText(const QString& text) {
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (lines != toPlainText()) {
        setPlainText(lines);
    }
}
