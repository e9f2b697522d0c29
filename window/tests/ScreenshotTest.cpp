// Renders each page to a PNG and checks that no caption, label, button or tab text is clipped;
// run at several screen densities, each run naming its pictures after its own (STUBWRIGHT_DPI).
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "Unit1.h"
#include "WindowTestSupport.h"
#include "platform/application/Scaling.h"

using testsupport::Find;

namespace {

// Shows one window for the whole run and measures it: TextWidth gives the width a text needs in a
// widget's own font, and the tests compare that with the room the widget has. The window is made
// once and kept to the end, so each row of the page test selects its page by index before it
// looks. The picture's size is checked against the 450 by 280 design size times the scale.
int TextWidth(const QWidget* widget, const QString& text) {
    return widget->fontMetrics().horizontalAdvance(text);
}

}  // namespace

class ScreenshotTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        window_ = new TFormStubwright;
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        pages_ = Find<QTabWidget>(window_, "PageControl1");
    }
    void cleanupTestCase() { delete window_; }

    void pages_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("create") << 0;
        QTest::newRow("result") << 1;
        QTest::newRow("about") << 2;
    }

    void pages() {
        QFETCH(int, index);
        pages_->setCurrentIndex(index);
        const QWidget* page = pages_->widget(index);

        const QString folder = QStringLiteral(STUBWRIGHT_SCREENSHOT_DIR);
        QVERIFY(QDir().mkpath(folder));
        const QString density = qEnvironmentVariable("STUBWRIGHT_DPI");
        // With STUBWRIGHT_DPI set to 144 the first row writes "144-create-page.png"; without it,
        // "create-page.png". Runs at different densities therefore don't overwrite each other's
        // pictures.
        const QString file = folder + "/" + (density.isEmpty() ? "" : density + "-") +
                             QTest::currentDataTag() + "-page.png";
        QVERIFY(window_->grab().save(file));

        for (const QLabel* label : page->findChildren<QLabel*>()) {
            // A label that shows a picture has no text to measure.
            if (label->pixmap().isNull()) {
                QVERIFY2(TextWidth(label, label->text()) <= label->contentsRect().width(),
                         qPrintable(label->objectName()));
                QVERIFY2(label->fontMetrics().height() <= label->height(),
                         qPrintable(label->objectName()));
            }
        }
        // The style's button margin is added to the caption's width, as a caption that just fills
        // the button would touch its frame.
        const int margin = window_->style()->pixelMetric(QStyle::PM_ButtonMargin);
        for (const QPushButton* button : page->findChildren<QPushButton*>()) {
            QVERIFY2(TextWidth(button, button->text()) + margin <= button->width(),
                     qPrintable(button->objectName()));
        }
    }

    // Qt scales by the device pixel ratio, the window by its font's measured height.
    void windowFollowsTheDensityAndTheFont() {
        // The two scales multiply: a pixel ratio of 2 with a text scale of 1 must give a picture
        // of 900 by 560.
        const double factor =
            window_->devicePixelRatio() * platform::TextScale(platform::WindowFont());
        const QImage picture = window_->grab().toImage();
        QCOMPARE(picture.width(), qRound(450 * factor));
        QCOMPARE(picture.height(), qRound(280 * factor));
    }

    void tabsAndTitles() {
        const QTabBar* tabs = pages_->tabBar();
        for (int i = 0; i < tabs->count(); ++i) {
            QVERIFY(TextWidth(tabs, tabs->tabText(i)) < tabs->tabRect(i).width());
        }
        const QHeaderView* titles =
            Find<QTableView>(window_, "MethodParameters")->horizontalHeader();
        for (int section = 0; section < 2; ++section) {
            const QString title = titles->model()->headerData(section, Qt::Horizontal).toString();
            QVERIFY2(TextWidth(titles, title) < titles->sectionSize(section), qPrintable(title));
        }
    }

private:
    TFormStubwright* window_ = nullptr;
    // Belongs to the window and goes with it, so only window_ is deleted.
    QTabWidget* pages_ = nullptr;
};

STUBWRIGHT_TEST_MAIN(ScreenshotTest)
#include "ScreenshotTest.moc"
