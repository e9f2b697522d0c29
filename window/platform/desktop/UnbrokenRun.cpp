/*
 * Walks Qt's line break positions once and keeps the widest gap.
 */
#include "platform/desktop/UnbrokenRun.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace platform {

qsizetype LongestUnbrokenRun(QStringView text) {
    if (text.isEmpty()) {
        return 0;
    }
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text.data(), text.size());
    qsizetype longest = 0;
    qsizetype previous = 0;
    for (qsizetype at = breaks.toNextBoundary(); at != -1; at = breaks.toNextBoundary()) {
        // A space counts with the run before it: "ab cdef" breaks at 3 and 7, giving 3, then 4.
        longest = std::max(longest, at - previous);
        previous = at;
    }
    return std::max(longest, text.size() - previous);
}

}  // namespace platform
