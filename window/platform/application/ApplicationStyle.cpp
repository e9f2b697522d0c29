/*
 * Shows keyboard focus as a rounded ring in place of the usual focus marks, and adjusts two hints
 * and one metric. For buttons, line edits, text areas, tabs and combo boxes the base class paints
 * first and the ring goes on top; table cells and links get the ring alone. The ring depends on
 * State_HasFocus in the option, except under PE_FrameFocusRect, which is itself the request to
 * show focus. pixelMetric widens a text area's frame to kRingWidth so that the ring fits inside
 * it.
 */
#include "platform/application/ApplicationStyle.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOption>
#include <QTableView>

#include "platform/application/ApplicationSetup.h"

namespace platform {

namespace {

// Design pixels, twice Fusion's frame line; Qt scales both with the screen.
constexpr qreal kRingWidth = 2;
constexpr qreal kCornerRadius = 2;

bool Focused(const QStyleOption* option) {
    return option->state.testFlag(QStyle::State_HasFocus);
}

// Over the area's outer `width` pixels, rounded as Fusion rounds its frames.
void DrawRing(QPainter* painter, const QRect& area, const QColor& colour, qreal width) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(colour, width));
    painter->setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the path moves in by half the width to keep the line inside
    // the area. At width 2 the inset is 1, and the line covers the outer pixels from 0 to 2.
    const qreal inset = width / 2;
    painter->drawRoundedRect(QRectF(area).adjusted(inset, inset, -inset, -inset), kCornerRadius,
                             kCornerRadius);
    painter->restore();
}

void DrawFocusRing(QPainter* painter, const QRect& area, const QPalette& palette) {
    DrawRing(painter, area, palette.color(QPalette::Highlight), kRingWidth);
}

// Fusion frames a text area with one pixel, which leaves the ring no room.
bool IsTextArea(const QWidget* widget) {
    return qobject_cast<const QPlainTextEdit*>(widget) != nullptr;
}

}  // namespace

int ApplicationStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                QStyleHintReturn* returned) const {
    if (hint == SH_ToolTip_WakeUpDelay) {
        return kHintDelayMs;
    }
    // Zero keeps the list a drop-down under its box instead of a popup laid over it.
    if (hint == SH_ComboBox_Popup) {
        return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returned);
}

int ApplicationStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                  const QWidget* widget) const {
    // A null widget is no text area, since qobject_cast passes null through, and so gets the base
    // class's width.
    if (metric == PM_DefaultFrameWidth && IsTextArea(widget)) {
        return static_cast<int>(kRingWidth);
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void ApplicationStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    switch (element) {
        case PE_PanelButtonCommand:
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                // Fusion outlines the default button as it outlines a focused one, and Qt makes
                // a focused auto-default button default: the focus gets the ring instead, and a
                // default button without the focus a dark outline.
                QStyleOptionButton panel = *button;
                // Only the copy loses its flags. The tests below read the focus from the untouched
                // option, and isDefault is taken before the default flag may be cleared.
                panel.state.setFlag(State_HasFocus, false);
                const bool isDefault = panel.features.testFlag(QStyleOptionButton::DefaultButton);
                if (Focused(option)) {
                    panel.features.setFlag(QStyleOptionButton::DefaultButton, false);
                }
                QProxyStyle::drawPrimitive(element, &panel, painter, widget);
                // Drawn after the panel, which would otherwise cover it. Focus wins over default,
                // and a disabled default button gets no outline.
                if (Focused(option)) {
                    DrawFocusRing(painter, option->rect, option->palette);
                } else if (isDefault && option->state.testFlag(State_Enabled)) {
                    DrawRing(painter, option->rect, option->palette.color(QPalette::WindowText), 1);
                }
                return;
            }
            break;
        case PE_FrameLineEdit:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            if (Focused(option)) {
                DrawFocusRing(painter, option->rect, option->palette);
            }
            return;
        case PE_Frame:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            // Other framed widgets ask for PE_Frame too and keep the plain frame. A text area's
            // frame is two pixels wide: without focus the outer one shows Fusion's line and the
            // inner one is filled here, so no gap is left when the ring goes.
            if (IsTextArea(widget)) {
                if (Focused(option)) {
                    DrawFocusRing(painter, option->rect, option->palette);
                } else {
                    // The ring's room inside Fusion's line: the field's own colour.
                    DrawRing(painter, option->rect.adjusted(1, 1, -1, -1),
                             option->palette.color(QPalette::Base), 1);
                }
            }
            return;
        case PE_FrameFocusRect:
            // backgroundColor exists only in QStyleOptionFocusRect, hence the cast. An option of
            // another kind falls through to the tests below.
            if (const auto* cell = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
                cell && qobject_cast<const QTableView*>(widget)) {
                // In a colour that stands out from the selected cell's.
                const QColor ring = option->palette.color(QPalette::Highlight);
                DrawRing(
                    painter, option->rect,
                    cell->backgroundColor == ring ? option->palette.color(QPalette::Text) : ring,
                    kRingWidth);
                return;
            }
            if (qobject_cast<const QLabel*>(widget)) {
                DrawFocusRing(painter, option->rect, option->palette);  // a link
                return;
            }
            // Items of views other than tables carry State_Item and go on to the base class's
            // focus rectangle.
            if (!option->state.testFlag(State_Item)) {
                return;  // a control shows the focus on its frame instead
            }
            break;
        default:
            break;
    }
    // Reached only by the cases that break: elements not handled above, a command panel without a
    // button option, and the focus rectangle of an item.
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ApplicationStyle::drawControl(ControlElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    // Tied to the tab's shape, one of the several elements a tab is drawn from, so that the ring
    // is not repeated for the others.
    if (element == CE_TabBarTabShape && Focused(option)) {
        DrawFocusRing(painter, option->rect, option->palette);
    }
}

void ApplicationStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const {
    // Paints the whole box first, arrow included, so that the ring around its edge stays on top.
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox && Focused(option)) {
        DrawFocusRing(painter, option->rect, option->palette);
    }
}

}  // namespace platform
