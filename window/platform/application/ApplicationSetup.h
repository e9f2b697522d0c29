// What the application must have before its window is built: its title and version, the window
// fonts, hint timing, the letter-search interval of list boxes and large freed blocks kept for
// reuse.
#pragma once

namespace platform {

inline constexpr int kHintDelayMs = 500;
inline constexpr int kHintShownMs = 2500;
inline constexpr int kLetterSearchMs = 500;

// Call once, after the QApplication exists.
void SetUpApplication();

}  // namespace platform
