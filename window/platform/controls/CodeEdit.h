// The multi-line code field: wraps long lines on screen only, scrolls vertically, types tabs, and
// speaks CR LF line breaks to the rest of the program.
#pragma once

#include <QPlainTextEdit>

class CodeEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit CodeEdit(QWidget* parent = nullptr);

    QString CrLfText() const;
    void SetCrLfText(const QString& text);

private:
    QString Lines() const;
    void ChooseWrapMode(int from, int added);
};
