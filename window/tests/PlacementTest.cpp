// Where the window first shows: centred on the desktop by its own move, except on Wayland, where
// the compositor places it.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "Unit1.h"
#include "WindowTestSupport.h"

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void windowIsCentredOnceWhereItMayPlaceItself();
};

void PlacementTest::windowIsCentredOnceWhereItMayPlaceItself() {
    TFormStubwright window;
    QVERIFY(testsupport::ShowActive(&window));
    if (QGuiApplication::platformName().startsWith("wayland")) {
        QVERIFY(!window.testAttribute(Qt::WA_Moved));
        return;
    }
    const QRect desktop = window.screen()->virtualGeometry();
    const QSize frame = window.frameGeometry().size();
    const QPoint centred(std::max(0, (desktop.width() - frame.width()) / 2),
                         std::max(0, (desktop.height() - frame.height()) / 2));
    QTRY_COMPARE(window.frameGeometry().topLeft(), centred);

    // Not centred again when shown again.
    window.hide();
    window.move(centred + QPoint(10, 10));
    window.show();
    QTRY_COMPARE(window.frameGeometry().topLeft(), centred + QPoint(10, 10));
}

STUBWRIGHT_TEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
