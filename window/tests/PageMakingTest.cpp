// The program's window makes its Result and About pages when they are first needed. However a
// page is first reached, it stands made before it shows, just as the window that makes every
// page at once has it.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "Generate.h"
#include "KeyInput.h"
#include "Unit1.h"
#include "WindowTestSupport.h"
#include "platform/desktop/KeyRouting.h"

using stubwright::Control;
using stubwright::Page;
using testsupport::Find;
using testsupport::Type;
using Making = TFormStubwright::PageMaking;

namespace {

// What a user and a screen reader can tell of a page's controls, one line each, in the order they
// were made, then the page's tab order.
QStringList Describe(const QWidget* page) {
    QStringList lines;
    for (const QWidget* control : page->findChildren<QWidget*>()) {
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            text = label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            text = button->text();
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
            text = edit->text();
        } else if (const auto* code = qobject_cast<const QPlainTextEdit*>(control)) {
            text = code->toPlainText();
        }
        const QRect place = control->geometry();
        lines << QStringLiteral(
                     "%1 %2 %3,%4 %5x%6 visible=%7 enabled=%8 font=%9 text=%10 "
                     "name=%11 description=%12 hint=%13")
                     .arg(QString::fromLatin1(control->metaObject()->className()),
                          control->objectName())
                     .arg(place.x())
                     .arg(place.y())
                     .arg(place.width())
                     .arg(place.height())
                     .arg(control->isVisible())
                     .arg(control->isEnabled())
                     .arg(control->font().toString(), text, control->accessibleName(),
                          control->accessibleDescription(), control->toolTip());
    }
    for (const QWidget* control : KeyRouting::TabOrder(const_cast<QWidget*>(page))) {
        lines << QStringLiteral("tab order: %1").arg(control->objectName());
    }
    return lines;
}

// Where reaching a page leaves a window.
struct Reached {
    int page = -1;
    QString focus;
    QStringList controls;
    std::string declaration;
};

// Reaches a page of the shown, active window: "create" presses Create by Enter, "click N" clicks
// the tab of page N, "ShowPage" is the window's own switch to the Result page; the rest are keys.
Reached Reach(TFormStubwright* window, const QString& how) {
    auto* pages = Find<QTabWidget>(window, "PageControl1");
    QWidget* name = Find<QWidget>(window, "MethodName");
    if (how == "create") {
        window->SelectKind(stubwright::kFunctionItem);
        window->SetText(Control::MethodName, "Sum");
        window->SetText(Control::MethodReturn, "Integer");
        Type(name, "{Enter}");
    } else if (how.startsWith("click")) {
        QTabBar* tabs = pages->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {},
                          tabs->tabRect(how.back().digitValue()).center());
    } else if (how == "ShowPage") {
        window->ShowPage(Page::Result);
    } else {
        Type(name, how);
    }
    QWidget* focus = QApplication::focusWidget();
    return {pages->currentIndex(), focus == pages->tabBar() ? "tabs" : focus->objectName(),
            Describe(pages->currentWidget()), window->Text(Control::MethodDeclaration)};
}

}  // namespace

class PageMakingTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window_ = new TFormStubwright(nullptr, Making::WhenFirstNeeded);
        QVERIFY(testsupport::ShowActive(window_));
    }
    void cleanup() { delete window_; }

    void onlyTheCreatePageIsMadeAtStart();
    void reachingAPageMakesIt_data();
    void reachingAPageMakesIt();

private:
    QWidget* PageAt(int index) const {
        return Find<QTabWidget>(window_, "PageControl1")->widget(index);
    }

    TFormStubwright* window_ = nullptr;
};

void PageMakingTest::onlyTheCreatePageIsMadeAtStart() {
    QCOMPARE(Find<QTabWidget>(window_, "PageControl1")->currentIndex(), 0);
    QVERIFY(Find<QWidget>(window_, "MethodName")->hasFocus());
    QVERIFY(PageAt(1)->children().isEmpty());
    QVERIFY(PageAt(2)->children().isEmpty());
    // Output fields not made yet read as the empty fields they will be made as.
    QCOMPARE(window_->Text(Control::MethodDeclaration), "");
    QCOMPARE(window_->Text(Control::MethodCode), "");
    window_->SetText(Control::MethodCode, "");
    QVERIFY(PageAt(1)->children().isEmpty());
}

void PageMakingTest::reachingAPageMakesIt_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("page");
    QTest::newRow("Enter presses Create") << "create" << 1;
    QTest::newRow("Ctrl+Tab") << "{C-Tab}" << 1;
    QTest::newRow("Ctrl+Shift+Tab") << "{C-S-Tab}" << 2;
    QTest::newRow("a click on the Result tab") << "click 1" << 1;
    QTest::newRow("a click on the About tab") << "click 2" << 2;
    QTest::newRow("the window's own switch") << "ShowPage" << 1;
}

// The page stands made as it shows, its controls shown, and the focus lands where it does in the
// window that made every page at once.
void PageMakingTest::reachingAPageMakesIt() {
    QFETCH(QString, how);
    QFETCH(int, page);
    TFormStubwright atOnce;
    QVERIFY(testsupport::ShowActive(&atOnce));
    const Reached expected = Reach(&atOnce, how);
    QVERIFY(testsupport::ShowActive(window_));
    const Reached reached = Reach(window_, how);

    QCOMPARE(reached.page, page);
    QVERIFY(!reached.controls.isEmpty());
    QCOMPARE(reached.controls, expected.controls);
    QCOMPARE(reached.focus, expected.focus);
    QCOMPARE(reached.declaration, expected.declaration);
}

STUBWRIGHT_TEST_MAIN(PageMakingTest)
#include "PageMakingTest.moc"
