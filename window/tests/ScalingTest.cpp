// The scaling rule: fonts follow the screen's dpi, then the layout follows the measured text.
#include <QFontInfo>
#include <QTest>

#include "WindowTestSupport.h"
#include "platform/application/Scaling.h"

// Checks the two steps from a screen's dpi to laid-out rectangles. ScaledFontPixels turns a design
// size and a dpi into font pixels; TextScale turns a font into a factor, which a Scaler then
// applies to rectangles. The data tables feed in plain numbers, so no screen of that density is
// needed, and the last test ties the window's own font to factor 1.
class ScalingTest : public QObject {
    Q_OBJECT

private slots:
    void fontPixelsFollowTheDpi_data() {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("pixels");
        QTest::newRow("96") << 96.0 << 11;
        // 11 * 120 / 96 is 13.75 and gives 14; at 144 dpi 16.5 goes up to 17, so the result is
        // rounded, not cut.
        QTest::newRow("120") << 120.0 << 14;
        QTest::newRow("144") << 144.0 << 17;
        QTest::newRow("192") << 192.0 << 22;
    }
    void fontPixelsFollowTheDpi() {
        QFETCH(double, dpi);
        QFETCH(int, pixels);
        QCOMPARE(platform::ScaledFontPixels(11, dpi), pixels);
    }

    void layoutFollowsTheMeasuredText_data() {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<double>("factor");
        QTest::newRow("as designed") << 11 << 1.0;
        QTest::newRow("twice") << 22 << 2.0;
    }
    void layoutFollowsTheMeasuredText() {
        QFETCH(int, pixels);
        QFETCH(double, factor);
        QFont font(QStringLiteral("Tahoma"));
        font.setPixelSize(pixels);
        const platform::Scaler scale(platform::TextScale(font));
        QCOMPARE(scale.Factor(), factor);
        // Position and size are each scaled and rounded on their own: at factor 2 the expected
        // rectangle is (576, 384, 290, 98).
        QCOMPARE(scale(QRect(288, 192, 145, 49)), QRect(qRound(288 * factor), qRound(192 * factor),
                                                        qRound(145 * factor), qRound(49 * factor)));
    }

    // The design height is measured with this platform's font engine, not fixed: a face that the
    // engine measures taller than Tahoma still lays out unscaled at the design size.
    void designSizeIsUnscaledInEveryFace_data() {
        QTest::addColumn<QString>("family");
        QTest::newRow("Tahoma") << "Tahoma";
        QTest::newRow("Liberation Serif") << "Liberation Serif";
        QTest::newRow("Liberation Mono") << "Liberation Mono";
    }
    void designSizeIsUnscaledInEveryFace() {
        QFETCH(QString, family);
        QFont font(family);
        font.setPixelSize(11);
        qInfo("%s at 11 px: %g high", qPrintable(QFontInfo(font).family()),
              platform::DesignTextHeight(font));
        QCOMPARE(platform::TextScale(font), 1.0);
        font.setPixelSize(22);
        const double factor = platform::TextScale(font);
        // A range, since a face's measured height need not double exactly when its pixel size
        // does.
        QVERIFY2(factor > 1.8 && factor < 2.2, qPrintable(QString::number(factor)));
    }

    void windowFontIsTahomaAtElevenPixels() {
        const QFont font = platform::WindowFont();
        // QFontInfo names the font that was really matched, so a substitute reporting another
        // family fails here.
        QCOMPARE(QFontInfo(font).family(), QString("Tahoma"));
        QCOMPARE(font.pixelSize(), 11);
        QCOMPARE(platform::TextScale(font), 1.0);
    }
};

STUBWRIGHT_TEST_MAIN(ScalingTest)
#include "ScalingTest.moc"
