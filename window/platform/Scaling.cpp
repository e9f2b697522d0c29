#include "Scaling.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace platform {

namespace {

// Windows measures Tahoma at 11 pixels as 13 high (its win ascent and descent); Qt measures the
// same font by its typographic box, which is 11. This is that design height in Qt's measure.
constexpr double kDesignTextHeight = 11.0;
constexpr int kWindowFontPixels = 11;

}  // namespace

QFont WindowFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(ScaledFontPixels(kWindowFontPixels,
                                       QGuiApplication::primaryScreen()->logicalDotsPerInch()));
    font.setStyleStrategy(kLongTextStrategy);
    return font;
}

int ScaledFontPixels(int designPixels, double logicalDpi) {
    return static_cast<int>(std::lround(designPixels * logicalDpi / 96.0));
}

double TextScale(const QFont& windowFont) {
    const double measured = std::round(QFontMetricsF(windowFont).height());
    return measured == kDesignTextHeight ? 1.0 : measured / kDesignTextHeight;
}

int Scaler::operator()(int pixels) const {
    return static_cast<int>(std::lround(pixels * factor_));
}

QRect Scaler::operator()(const QRect& design) const {
    return {(*this)(design.left()), (*this)(design.top()), (*this)(design.width()),
            (*this)(design.height())};
}

void Scaler::Place(QWidget* widget, int left, int top, int width, int height) const {
    widget->setGeometry((*this)(QRect(left, top, width, height)));
}

}  // namespace platform
