// Application-modal message boxes with one OK button.
#pragma once

#include <QString>

class QWidget;

namespace platform {

enum class BoxIcon { Warning, Information, Stop };

// Returns when the box is closed; the window that was active, and its focus, come back.
void ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, BoxIcon icon);

}  // namespace platform
