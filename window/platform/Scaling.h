// The window is laid out in pixels for a 96 dpi screen on which the window font's text is 13
// pixels high; these scale it for the screen and font it really gets.
#pragma once

#include <QFont>
#include <QRect>

class QWidget;

namespace platform {

// Every font of the window: a name or a declaration may run to a mebibyte, which lays out about
// three times faster when text is shaped only where its script needs it.
inline constexpr QFont::StyleStrategy kLongTextStrategy = QFont::PreferNoShaping;

// "Tahoma" at 11 pixels, scaled for the primary screen's dpi.
QFont WindowFont();

// The font's pixel height on a screen of the given logical dpi.
int ScaledFontPixels(int designPixels, double logicalDpi);

// Measured height of "0" in the window font against its designed height, 1 when it matches.
double TextScale(const QFont& windowFont);

class Scaler {
public:
    explicit Scaler(double factor) : factor_(factor) {}
    double Factor() const { return factor_; }
    int operator()(int pixels) const;
    QRect operator()(const QRect& design) const;
    // Places a widget at its designed rectangle, scaled.
    void Place(QWidget* widget, int left, int top, int width, int height) const;

private:
    double factor_;
};

}  // namespace platform
