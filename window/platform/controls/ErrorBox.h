// The error box: how an error raised while an event is handled reaches the user.
#pragma once

#include <QString>

namespace platform {

// Adds a full stop unless the message already ends in one or in a character that sorts before it.
QString WithFullStop(const QString& message);

// Stop icon, the application's title as caption, one OK button.
void ShowErrorBox(const QString& message);

}  // namespace platform
