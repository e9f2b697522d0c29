#include "platform/application/Scaling.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace platform {

namespace {

constexpr int kWindowFontPixels = 11;

}  // namespace

QFont WindowFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(ScaledFontPixels(kWindowFontPixels,
                                       QGuiApplication::primaryScreen()->logicalDotsPerInch()));
    font.setStyleStrategy(kLongTextStrategy);
    return font;
}

// Font engines disagree on a face's height: Qt's Windows engine gives Tahoma at 11 pixels 13 (its
// win ascent and descent), Qt on Linux 11 (its typographic box). Measuring the design font with
// this platform's engine keeps the factor at 1 on a 96 dpi screen everywhere.
double DesignTextHeight(const QFont& windowFont) {
    QFont design = windowFont;
    design.setPixelSize(kWindowFontPixels);
    return std::round(QFontMetricsF(design).height());
}

int ScaledFontPixels(int designPixels, double logicalDpi) {
    return static_cast<int>(std::lround(designPixels * logicalDpi / 96.0));
}

double TextScale(const QFont& windowFont) {
    const double measured = std::round(QFontMetricsF(windowFont).height());
    const double design = DesignTextHeight(windowFont);
    return measured == design ? 1.0 : measured / design;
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
