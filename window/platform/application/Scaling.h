// The window is laid out in pixels for a 96 dpi screen and the window font at its designed 11
// pixels; these scale it for the screen and font it really gets.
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

// The window font's height at its designed 11 pixels, as this platform's font engine measures it.
double DesignTextHeight(const QFont& windowFont);

// The window font's measured height against its design height, 1 when they match.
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
