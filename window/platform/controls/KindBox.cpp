/*
 * Turns key presses into picks: letters and digits gather in a search string that a pause empties,
 * and other keys go to the base box.
 */
#include "platform/controls/KindBox.h"

#include <QApplication>
#include <QKeyEvent>

KindBox::KindBox(QWidget* parent) : ComboBox(parent) {}

void KindBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Backspace) {
        emit backspacePressed();
        return;
    }
    const QString typed = event->text();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (plain && !typed.isEmpty() && typed.front().isLetterOrNumber()) {
        Search(typed);
        return;
    }
    ComboBox::keyPressEvent(event);
}

void KindBox::Search(const QString& letters) {
    // The timer is invalid until the first letter, which therefore starts a fresh search.
    if (!sinceLastLetter_.isValid() ||
        sinceLastLetter_.elapsed() >= QApplication::keyboardInputInterval()) {
        search_.clear();
    }
    sinceLastLetter_.start();
    search_ += letters;
    const int row = findText(search_, Qt::MatchStartsWith);  // without regard to case
    // Without a match the letters still stay, so "x" then a quick "a" looks for "xa".
    if (row >= 0 && row != currentIndex()) {
        // A pick, as with the mouse: a change, then a click.
        setCurrentIndex(row);
        emit activated(row);
    }
}
