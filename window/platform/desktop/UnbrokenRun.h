// Measures text by the places where Qt's layout may break a line.
#pragma once

#include <QStringView>

namespace platform {

// The most characters between two line break opportunities, or before the first, or after the
// last; a text without any counts whole.
qsizetype LongestUnbrokenRun(QStringView text);

}  // namespace platform
