// Each control shows the focus as a ring of clearly changed pixels around it (the grid around its
// current cell, the page tabs around the current tab), given as a click gives it; the default
// button shows none of that ring while another button has the focus, yet a mark of its own. Each
// pair of pictures, unfocused beside focused, goes to the screenshot folder's focus/, named after
// the density and the platform.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <algorithm>

#include "Unit1.h"
#include "WindowTestSupport.h"

using testsupport::Find;

namespace {

// A change the eye sees at once, unlike anti-aliasing or a faint tint.
constexpr int kClearChange = 48;
// How wide the ring is at least, and how far in from the edge it may lie, in design pixels.
constexpr int kRingWidth = 2;
constexpr int kRingDepth = 3;
// How much of the middle half of a side the ring covers.
constexpr double kRingShare = 0.6;

bool Differs(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))}) >= kClearChange;
}

// One side of a rectangle: its middle half, walked from `from` by `along`; `inward` leads in.
struct Side {
    const char* name;
    QPoint from;
    QPoint along;
    QPoint inward;
    int length;
};

QList<Side> MiddleHalves(const QRect& area) {
    const int w = area.width();
    const int h = area.height();
    return {{"left", area.topLeft() + QPoint(0, h / 4), {0, 1}, {1, 0}, h / 2},
            {"right", area.topRight() + QPoint(0, h / 4), {0, 1}, {-1, 0}, h / 2},
            {"top", area.topLeft() + QPoint(w / 4, 0), {1, 0}, {0, 1}, w / 2},
            {"bottom", area.bottomLeft() + QPoint(w / 4, 0), {1, 0}, {0, -1}, w / 2}};
}

// The sides along which fewer than `width` lines within `depth` of the edge changed over most of
// their length; a caret or a hairline is not a ring.
QStringList SidesWithoutRing(const QImage& before, const QImage& after, const QRect& area,
                             int width, int depth) {
    QStringList missing;
    for (const Side& side : MiddleHalves(area)) {
        int lines = 0;
        for (int in = 0; in < depth; ++in) {
            int changed = 0;
            for (int i = 0; i < side.length; ++i) {
                const QPoint at = side.from + in * side.inward + i * side.along;
                changed += Differs(before.pixel(at), after.pixel(at)) ? 1 : 0;
            }
            lines += changed >= kRingShare * side.length ? 1 : 0;
        }
        if (lines < width) {
            missing.append(
                QStringLiteral("%1 (%2 of %3 lines)").arg(side.name).arg(lines).arg(width));
        }
    }
    return missing;
}

// The pixels from the middle of each side inward, `depth` deep.
QList<QRgb> EdgeStrips(const QImage& picture, const QRect& area, int depth) {
    QList<QRgb> pixels;
    for (const Side& side : MiddleHalves(area)) {
        const QPoint middle = side.from + side.length / 2 * side.along;
        for (int in = 0; in < depth; ++in) {
            pixels.append(picture.pixel(middle + in * side.inward));
        }
    }
    return pixels;
}

}  // namespace

class FocusMarkTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        window_ = new TFormStubwright;
        QVERIFY(testsupport::ShowActive(window_));
        pages_ = Find<QTabWidget>(window_, "PageControl1");
        width_ = qRound(kRingWidth * window_->devicePixelRatio());
        depth_ = qRound(kRingDepth * window_->devicePixelRatio());
    }
    void cleanupTestCase() { delete window_; }

    void eachControlShowsTheFocus_data();
    void eachControlShowsTheFocus();
    void defaultButtonLooksUnfocusedWhileAnotherButtonHasIt_data();
    void defaultButtonLooksUnfocusedWhileAnotherButtonHasIt();

private:
    QWidget* Widget(const QString& name) const {
        if (name == "tabs") {
            return pages_->tabBar();
        }
        return Find<QWidget>(window_, qPrintable(name));
    }
    // Shows the control's page and gives the control the focus, as a click would.
    void Focus(QWidget* control) {
        for (int index = 0; index < pages_->count(); ++index) {
            if (pages_->widget(index)->isAncestorOf(control)) {
                pages_->setCurrentIndex(index);
            }
        }
        control->setFocus(Qt::OtherFocusReason);
        QVERIFY(control->hasFocus());
    }
    // In device pixels, as the screen shows it.
    QImage Picture() const {
        QImage picture = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        picture.setDevicePixelRatio(1);
        return picture;
    }
    // Where the ring belongs, in the window's picture.
    QRect RingArea(QWidget* control) const {
        QRect area = control->rect();
        if (auto* grid = qobject_cast<QTableView*>(control)) {
            area = grid->visualRect(grid->currentIndex());
            area.translate(grid->viewport()->mapTo(grid, QPoint()));
        } else if (auto* tabs = qobject_cast<QTabBar*>(control)) {
            area = tabs->tabRect(tabs->currentIndex());
        }
        area.translate(control->mapTo(window_, QPoint()));
        const double ratio = window_->devicePixelRatio();
        return {qRound(area.left() * ratio), qRound(area.top() * ratio),
                qRound(area.width() * ratio), qRound(area.height() * ratio)};
    }
    void Save(const QImage& unfocused, const QImage& focused, const QRect& area) const;

    TFormStubwright* window_ = nullptr;
    QTabWidget* pages_ = nullptr;
    int width_ = kRingWidth;  // in the picture's pixels
    int depth_ = kRingDepth;
};

void FocusMarkTest::eachControlShowsTheFocus_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("elsewhere");  // holds the focus while the control has not
    QTest::newRow("kind box") << "MethodType"
                              << "ButtonNew";
    QTest::newRow("name") << "MethodName"
                          << "ButtonNew";
    QTest::newRow("return box") << "MethodReturn"
                                << "ButtonNew";
    QTest::newRow("grid") << "MethodParameters"
                          << "ButtonNew";
    QTest::newRow("plus") << "ButtonParamAdd"
                          << "ButtonNew";
    QTest::newRow("minus") << "ButtonParamRemove"
                           << "ButtonNew";
    QTest::newRow("form") << "TForm"
                          << "ButtonNew";
    QTest::newRow("new") << "ButtonNew"
                         << "MethodName";
    QTest::newRow("create") << "ButtonCreate"
                            << "ButtonNew";
    QTest::newRow("page tabs") << "tabs"
                               << "ButtonNew";
    QTest::newRow("declaration") << "MethodDeclaration"
                                 << "ButtonCopyCode";
    QTest::newRow("code") << "MethodCode"
                          << "ButtonCopyCode";
    QTest::newRow("copy declaration") << "ButtonCopyDeclaration"
                                      << "ButtonCopyCode";
    QTest::newRow("copy code") << "ButtonCopyCode"
                               << "ButtonCopyDeclaration";
    QTest::newRow("site link") << "LabelSite"
                               << "tabs";
}

void FocusMarkTest::eachControlShowsTheFocus() {
    QFETCH(QString, control);
    QFETCH(QString, elsewhere);
    QWidget* widget = Widget(control);
    Focus(widget);  // shows its page, which the page tabs leave as it is
    Focus(Widget(elsewhere));
    const QImage unfocused = Picture();
    Focus(widget);
    const QImage focused = Picture();
    const QRect area = RingArea(widget);
    Save(unfocused, focused, area);
    const QStringList missing = SidesWithoutRing(unfocused, focused, area, width_, depth_);
    QVERIFY2(missing.isEmpty(), qPrintable("no ring along " + missing.join(", ")));
}

void FocusMarkTest::defaultButtonLooksUnfocusedWhileAnotherButtonHasIt_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("new") << "ButtonNew";
    QTest::newRow("plus") << "ButtonParamAdd";
    QTest::newRow("minus") << "ButtonParamRemove";
}

// The default button is compared with the other button's edge, pixel by pixel from the middle of
// each side inward: where focus changed that button, the default button must not look the same.
void FocusMarkTest::defaultButtonLooksUnfocusedWhileAnotherButtonHasIt() {
    QFETCH(QString, button);
    QWidget* other = Widget(button);
    QWidget* create = Widget("ButtonCreate");
    Focus(create);  // the default button stays so after it had the focus
    Focus(Widget("MethodName"));
    const QImage plain = Picture();
    Focus(other);
    const QImage otherFocused = Picture();

    const QList<QRgb> ordinary = EdgeStrips(plain, RingArea(other), depth_);
    const QList<QRgb> ring = EdgeStrips(otherFocused, RingArea(other), depth_);
    const QList<QRgb> byDefault = EdgeStrips(otherFocused, RingArea(create), depth_);
    int ringPixels = 0;
    int lookalikes = 0;
    int unlikeOrdinary = 0;
    for (qsizetype i = 0; i < ring.size(); ++i) {
        if (Differs(ring[i], ordinary[i])) {
            ++ringPixels;
            lookalikes += Differs(byDefault[i], ring[i]) ? 0 : 1;
        }
        unlikeOrdinary += Differs(byDefault[i], ordinary[i]) ? 1 : 0;
    }
    QVERIFY2(ringPixels > 0, "the focused button shows no ring");
    QVERIFY2(lookalikes == 0, qPrintable(QStringLiteral("the default button shows %1 of %2 ring "
                                                        "pixels")
                                             .arg(lookalikes)
                                             .arg(ringPixels)));
    QVERIFY2(unlikeOrdinary > 0, "the default button looks like any other");
}

void FocusMarkTest::Save(const QImage& unfocused, const QImage& focused, const QRect& area) const {
    const QString folder = QStringLiteral(STUBWRIGHT_SCREENSHOT_DIR "/focus");
    QVERIFY(QDir().mkpath(folder));
    const QRect around =
        area.adjusted(-depth_, -depth_, depth_, depth_) & QRect(QPoint(), focused.size());
    QImage pair(around.width() * 2 + depth_, around.height(), QImage::Format_RGB32);
    pair.fill(Qt::white);
    QPainter painter(&pair);
    painter.drawImage(0, 0, unfocused.copy(around));
    painter.drawImage(around.width() + depth_, 0, focused.copy(around));
    painter.end();
    const QString density = qEnvironmentVariable("STUBWRIGHT_DPI", QStringLiteral("96dpi"));
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
    QVERIFY(pair.save(QStringLiteral("%1/%2-%3-%4.png")
                          .arg(folder, density, QGuiApplication::platformName(), name)));
}

STUBWRIGHT_TEST_MAIN(FocusMarkTest)
#include "FocusMarkTest.moc"
