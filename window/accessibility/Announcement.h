// Lets a screen reader hear the result of an action that moves no focus. Qt 6.4 has no
// announcement event, and the description and name changes it sends carry the object where
// screen readers expect the new text; what they do speak is a notification that shows.
#pragma once

#include <QWidget>

namespace accessibility {

// A notification of no size in the corner of its window, shown for each message.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);

    const QString& Message() const { return message_; }
    void Say(const QString& message);

private:
    QString message_;
};

// Says MESSAGE through the window that has the keyboard focus; nothing when none has it.
void Announce(const QString& message);

}  // namespace accessibility
