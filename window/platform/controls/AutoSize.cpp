/*
 * Measures a label's text against the room inside its margins and grows the geometry to fit,
 * leaving labels with a pixmap alone.
 */
#include "platform/controls/AutoSize.h"

#include <QLabel>

namespace platform {

void WidenToText(QLabel* label) {
    if (!label->pixmap().isNull()) {
        return;
    }
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + label->width() -
                       label->contentsRect().width();
    if (needed <= label->width()) {
        return;
    }
    QRect area = label->geometry();
    if (label->alignment() & Qt::AlignRight) {
        // right() is left + width - 1: from left 100, width 50, needing 70 gives left 80.
        area.setLeft(area.right() + 1 - needed);
    } else {
        area.setWidth(needed);
    }
    label->setGeometry(area);
}

}  // namespace platform
