#include "platform/controls/LinkLabel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {

constexpr int kFocusRoom = 2;
constexpr int kDarkBelow = 128;  // lightness of a dark window

}  // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    UseLinkColour();
    // On a page with the button-face background a label would draw in button text.
    setForegroundRole(QPalette::WindowText);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Room for the focus ring beside the text rather than over it.
    setContentsMargins(kFocusRoom, 0, kFocusRoom, 0);
}

// Blue, unless the window is dark: blue on it is hard to read, and the palette's own link colour
// is made for it.
void LinkLabel::UseLinkColour() {
    const QPalette application = QApplication::palette(this);
    const bool dark = application.color(QPalette::Window).lightness() < kDarkBelow;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText,
                     dark ? application.color(QPalette::Link) : QColor(Qt::blue));
    setPalette(colours);
}

void LinkLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange) {
        UseLinkColour();
    }
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (plain) {
                emit clicked();
                return;
            }
            break;
        default:
            break;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
