// What every single-line field of the window holds: text of any length, and never a line break.
#pragma once

class QLineEdit;

namespace platform {

// Lifts Qt's default length limit, and cuts pasted or dropped text at its first line break, as
// single-line fields on the desktop do; the text after the caret stays.
void MakeSingleLine(QLineEdit* field);

}  // namespace platform
