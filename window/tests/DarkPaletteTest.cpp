// Under a dark palette the Copy highlight's text and the site link stand out from what lies under
// them; under the default palette both keep the colours they always had.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "Unit1.h"
#include "WindowTestSupport.h"

using testsupport::Find;

namespace {

// Relative luminance and contrast ratio, as the web's accessibility guidelines define them.
double Luminance(const QColor& colour) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The order of the arguments does not matter. Equal colours give 1, and black with white gives
// 1.05 / 0.05 = 21, the highest value.
double Contrast(const QColor& a, const QColor& b) {
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

QPalette Dark() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::Button, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Link, QColor(120, 180, 255));
    return dark;
}

}  // namespace

class DarkPaletteTest : public QObject {
    Q_OBJECT

private slots:
    void coloursStandOut_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("default palette") << false;
        QTest::newRow("dark palette") << true;
    }

    void coloursStandOut() {
        QFETCH(bool, dark);
        const QPalette palette = dark ? Dark() : QApplication::style()->standardPalette();
        // Set before the window is built, so the window takes its colours from this palette from
        // the start.
        QApplication::setPalette(palette);
        TFormStubwright window;
        QVERIFY(testsupport::ShowActive(&window));

        auto* link = Find<QLabel>(&window, "LabelSite");
        // Asks the label which role it draws its text with, so the colour checked is the one in
        // use, whichever role that is.
        const QColor linkColour = link->palette().color(link->foregroundRole());
        QCOMPARE(linkColour, dark ? palette.color(QPalette::Link) : QColor(Qt::blue));

        auto* code = Find<QPlainTextEdit>(&window, "MethodCode");
        window.SetClipboardWriter([](const QString&) {});
        QColor text, base;
        // Reads the colours while the click below is still running, so the click has to keep an
        // event loop going for more than 50 ms. If it returned sooner, both colours would stay
        // invalid and the check of the base would fail.
        QTimer::singleShot(50, code, [&] {
            text = code->palette().color(QPalette::Text);
            base = code->palette().color(QPalette::Base);
        });
        window.ButtonCopyCodeClick();
        QCOMPARE(base, QColor(255, 255, 128));
        // White text left on this yellow would reach a contrast of only about 1.06, while black
        // reaches nearly 20, so a dark palette's text has to change during the highlight.
        QVERIFY2(Contrast(text, base) >= 7, qPrintable(text.name()));
        if (!dark) {
            QCOMPARE(text, palette.color(QPalette::Text));  // nothing changes
        }
        // By the time the click returns, the highlight is over and the text has the palette's own
        // colour again.
        QCOMPARE(code->palette().color(QPalette::Text), palette.color(QPalette::Text));
    }
};

STUBWRIGHT_TEST_MAIN(DarkPaletteTest)
#include "DarkPaletteTest.moc"
