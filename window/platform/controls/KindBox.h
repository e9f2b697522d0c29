// The kind box: a drop-down list without typing, whose typed letters pick the first item that
// starts with the letters typed less than the keyboard input interval apart.
#pragma once

#include <QElapsedTimer>

#include "platform/controls/ComboBox.h"

class KindBox : public ComboBox {
    Q_OBJECT

public:
    explicit KindBox(QWidget* parent = nullptr);

signals:
    // Backspace changes nothing, yet the box reports it as a change.
    void backspacePressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Search(const QString& letters);

    QString search_;
    QElapsedTimer sinceLastLetter_;
};
