// The Create page described from the keyboard alone, with real key events: the kind box's letter
// search, the return box's completion, where Enter goes, Ctrl+Tab, and arrow keys on buttons.
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "KeyInput.h"
#include "Unit1.h"
#include "WindowTestSupport.h"
#include "grid/ParameterGrid.h"

using stubwright::Control;
using testsupport::Find;
using testsupport::Type;

// Drives a real form through typed key scripts and checks what a user would see. QTest runs init
// and cleanup around every test, and around each row of a test that has a _data function of the
// same name. A test first puts the focus on a control with Focus, then plays its keys with Type,
// then compares fields, current page and focus widget. That order matters, since Type sends keys
// to the window and not to the widget it is given. The child pointers belong to the window and are
// good only until cleanup deletes it.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window_ = new TFormStubwright;
        QVERIFY(testsupport::ShowActive(window_));
        pages_ = Find<QTabWidget>(window_, "PageControl1");
        kind_ = Find<QComboBox>(window_, "MethodType");
        returns_ = Find<QComboBox>(window_, "MethodReturn");
    }
    // Runs after a failed test too, when a list may still be open, so both lists are closed while
    // their boxes exist; deleting the window takes the boxes with it.
    void cleanup() {
        returns_->hidePopup();
        kind_->hidePopup();
        delete window_;
    }

    void kindBoxSearchesByTypedLetters_data();
    void kindBoxSearchesByTypedLetters();
    void backspaceInTheKindBoxRunsTheKindRuleOnly();
    void returnBoxCompletes_data();
    void returnBoxCompletes();
    void completedTextIsGeneratedAsTyped();
    void listsDropDownBelowTheirBoxWithEightRows();
    void tabClosesAnOpenListAndMovesOn();
    void enter_data();
    void enter();
    void enterRunsCreateWhereKeysArriveWhileNoWindowIsActive();
    void ctrlTabSwitchesPages_data();
    void ctrlTabSwitchesPages();
    void arrowKeysMoveBetweenButtons_data();
    void arrowKeysMoveBetweenButtons();

private:
    QWidget* Widget(const QString& name) const {
        if (name == "tabs") {
            return pages_->tabBar();
        }
        return Find<QWidget>(window_, qPrintable(name));
    }
    // Turns to the page that holds the control before focusing it, because a widget on a hidden
    // page does not get the focus at once. The tab bar lies on no page, so "tabs" leaves the
    // current page as it is.
    void Focus(const QString& name) {
        QWidget* control = Widget(name);
        for (int index = 0; index < pages_->count(); ++index) {
            if (name != "tabs" && pages_->widget(index)->isAncestorOf(control)) {
                pages_->setCurrentIndex(index);
            }
        }
        control->setFocus(Qt::TabFocusReason);
        QVERIFY(control->hasFocus());
    }
    // A function Sum returning Integer, which Create takes without a question.
    void DescribeSum() {
        // The kind goes first: picking one runs a rule that can rewrite the return box, as it does
        // for a procedure, so the return type is written after it.
        window_->SelectKind(stubwright::kFunctionItem);
        window_->SetText(Control::MethodName, "Sum");
        window_->SetText(Control::MethodReturn, "Integer");
    }

    TFormStubwright* window_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QComboBox* kind_ = nullptr;
    QComboBox* returns_ = nullptr;
};

void KeyboardTest::kindBoxSearchesByTypedLetters_data() {
    // clang-format off
    QTest::addColumn<QString>("keys");
    // The kind expected in the box afterwards, empty when nothing was picked.
    QTest::addColumn<QString>("kind");
    QTest::newRow("p") << "p" << "procedure";
    QTest::newRow("capital F") << "F" << "function";
    // The f joins the p into the search "pf", which no item starts with, so the pick made by p
    // stays.
    QTest::newRow("pf within the interval matches nothing") << "pf" << "procedure";
    // The pause outlasts the input interval, so f begins a new search instead of extending the old
    // one.
    QTest::newRow("f after a pause") << "p{pause}f" << "function";
    QTest::newRow("fun typed on") << "fun" << "function";
    QTest::newRow("no item starts so") << "x" << "";
    // The box starts without a pick, so the first Down takes the first item and the second Down
    // the next.
    QTest::newRow("arrow keys pick from the closed box") << "{Down}{Down}" << "function";
    // clang-format on
}

void KeyboardTest::kindBoxSearchesByTypedLetters() {
    QFETCH(QString, keys);
    QFETCH(QString, kind);
    Focus("MethodType");
    Type(kind_, keys);
    QCOMPARE(QString::fromStdString(window_->Text(Control::MethodType)), kind);
    // The kind rule ran on the pick.
    QCOMPARE(returns_->isEnabled(), kind != "procedure");
    if (kind == "procedure") {
        QCOMPARE(returns_->currentText(), QString("Nothing"));
    }
}

// Typing p picks the procedure kind, which disables the return box, and New then empties the kind
// without enabling it. Backspace has no pick left to remove, so the box becoming enabled shows
// that the rule ran, while the index stays -1 and the return text stays empty.
void KeyboardTest::backspaceInTheKindBoxRunsTheKindRuleOnly() {
    Focus("MethodType");
    Type(kind_, "p");
    window_->ButtonNewClick();  // kind empty, and the return box stays disabled
    QVERIFY(!returns_->isEnabled());
    // Set again so that the test does not depend on where New leaves the focus.
    Focus("MethodType");
    Type(kind_, "{BS}");
    QVERIFY(returns_->isEnabled());
    QCOMPARE(kind_->currentIndex(), -1);
    QCOMPARE(returns_->currentText(), QString());
}

void KeyboardTest::returnBoxCompletes_data() {
    // clang-format off
    QTest::addColumn<QString>("keys");
    // What was typed, in its own case, plus any completed rest; the selected column holds just
    // that rest.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("item");  // the box's selection, "" for none
    QTest::addColumn<bool>("listOpen");
    // The return type drives the kind: Void and Nothing give a procedure, the other rows a
    // function.
    QTest::addColumn<QString>("kind");

    // Typing int completes to int64 with "64" selected, so the next key replaces the guess. The
    // box's item is spelled as in the list, Int64.
    QTest::newRow("int") << "int" << "int64" << "64" << "Int64" << true << "function";
    QTest::newRow("integer") << "integer" << "integer" << "" << "Integer" << false << "function";
    QTest::newRow("VOID") << "VOID" << "VOID" << "" << "Void" << false << "procedure";
    QTest::newRow("nothing") << "nothing" << "nothing" << "" << "Nothing" << false
                             << "procedure";
    // Together with the next row this shows the kind following each key: v completes to void, a
    // procedure, and va moves on to variant, a function.
    QTest::newRow("v") << "v" << "void" << "oid" << "Void" << true << "procedure";
    QTest::newRow("va") << "va" << "variant" << "riant" << "Variant" << true << "function";
    // The x replaces the selected "64". No item starts with intx, so nothing is completed, yet the
    // box keeps Int64, the item int had reached.
    QTest::newRow("no item matches") << "intx" << "intx" << "" << "Int64" << true << "function";
    // Deleting must not complete again, or the removed "64" would come straight back. The item is
    // dropped as well.
    QTest::newRow("backspace removes the selected part") << "int{BS}" << "int" << "" << ""
                                                         << true << "function";
    QTest::newRow("backspace removes a character") << "int{BS}{BS}" << "in" << "" << "" << true
                                                   << "function";
    // Home and two Rights put the cursor after "to", so x lands inside the word. Nothing is
    // completed there, and the item stays TObject.
    QTest::newRow("typed in the middle is only typed") << "tobject{Home}{Right}{Right}x"
                                                       << "toxbject" << "" << "TObject" << true
                                                       << "function";
    // clang-format on
}

void KeyboardTest::returnBoxCompletes() {
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    QFETCH(QString, item);
    QFETCH(bool, listOpen);
    QFETCH(QString, kind);

    Focus("MethodReturn");
    Type(returns_, keys);
    QCOMPARE(returns_->currentText(), text);
    QCOMPARE(returns_->lineEdit()->selectedText(), selected);
    // findText matches case here and gives -1 for an unknown text, so an item misspelled in a row
    // would read as no selection.
    QCOMPARE(returns_->currentIndex(), item.isEmpty() ? -1 : returns_->findText(item));
    QCOMPARE(returns_->view()->isVisible(), listOpen);
    QCOMPARE(QString::fromStdString(window_->Text(Control::MethodType)), kind);
    QVERIFY(returns_->lineEdit()->hasFocus() || returns_->view()->hasFocus());
}

// The typed lower case int64 must reach both the declaration and the code, not the list's Int64.
// No kind is set here; the function kind follows from the return type. The first Enter leaves page
// 0 showing, and the second runs Create and turns to page 1.
void KeyboardTest::completedTextIsGeneratedAsTyped() {
    window_->SetText(Control::MethodName, "Sum");
    Focus("MethodReturn");
    Type(returns_, "int{Enter}");  // Enter on the open list only closes it
    QVERIFY(!returns_->view()->isVisible());
    QCOMPARE(returns_->currentText(), QString("int64"));
    QCOMPARE(pages_->currentIndex(), 0);
    Type(returns_, "{Enter}");
    QCOMPARE(pages_->currentIndex(), 1);
    QCOMPARE(QString::fromStdString(window_->Text(Control::MethodDeclaration)),
             QString("function Sum:int64;"));
    QVERIFY(QString::fromStdString(window_->Text(Control::MethodCode))
                .startsWith("function TForm1.Sum:int64;\r\nvar Variable:int64;\r\n"));
}

void KeyboardTest::listsDropDownBelowTheirBoxWithEightRows() {
    for (QComboBox* box : {kind_, returns_}) {
        box->showPopup();
        QAbstractItemView* list = box->view();
        // The list's geometry is compared only once its window is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        // Below the box, sharing at most its bottom line.
        QVERIFY(list->window()->geometry().top() >=
                box->mapToGlobal(QPoint(0, box->height() - 1)).y());
        int rowsShown = 0;
        // Counts a row only if its whole rectangle lies inside the viewport, so a row cut off at
        // the edge adds 0.
        for (int row = 0; row < box->count(); ++row) {
            rowsShown +=
                list->viewport()->rect().contains(list->visualRect(box->model()->index(row, 0)));
        }
        // A box with fewer than eight items shows them all, without asking for empty rows.
        QCOMPARE(rowsShown, std::min(box->count(), 8));
        box->hidePopup();
    }
}

// One Tab must both close the list and move the focus, keeping the completed or picked text. F4
// opens the kind list, f picks function in it, and Shift+Tab goes back to the control before.
void KeyboardTest::tabClosesAnOpenListAndMovesOn() {
    Focus("MethodReturn");
    Type(returns_, "int{Tab}");
    QVERIFY(!returns_->view()->isVisible());
    QCOMPARE(returns_->currentText(), QString("int64"));
    QCOMPARE(QApplication::focusWidget(), Widget("MethodParameters"));
    Focus("MethodType");
    Type(kind_, "{F4}f{S-Tab}");
    QVERIFY(!kind_->view()->isVisible());
    QCOMPARE(kind_->currentText(), QString("function"));
    QCOMPARE(QApplication::focusWidget(), Widget("TForm"));
}

void KeyboardTest::enter_data() {
    // clang-format off
    QTest::addColumn<QString>("focus");
    // Each word names the single effect Enter may have from that focus; enter() turns it into
    // checks.
    QTest::addColumn<QString>("outcome");  // created, new, added, cell, line, copied, nothing
    QTest::newRow("name field") << "MethodName" << "created";
    QTest::newRow("form field") << "TForm" << "created";
    QTest::newRow("closed kind box") << "MethodType" << "created";
    QTest::newRow("return box") << "MethodReturn" << "created";
    QTest::newRow("page tabs") << "tabs" << "created";
    QTest::newRow("New button") << "ButtonNew" << "new";
    QTest::newRow("+ button") << "ButtonParamAdd" << "added";
    QTest::newRow("grid") << "MethodParameters" << "cell";
    QTest::newRow("code field") << "MethodCode" << "line";
    QTest::newRow("code's Copy button") << "ButtonCopyCode" << "copied";
    QTest::newRow("declaration field") << "MethodDeclaration" << "nothing";
    // clang-format on
}

// Every row checks all the effects, not just its own, so an Enter that creates and also copies,
// say, fails.
void KeyboardTest::enter() {
    QFETCH(QString, focus);
    QFETCH(QString, outcome);
    DescribeSum();
    // Gives the Copy button something to copy and the code field a known length to grow from.
    window_->SetText(Control::MethodCode, "begin\r\nend;\r\n");
    QGuiApplication::clipboard()->clear();
    Focus(focus);
    // Read after Focus, which may itself have turned the page.
    const int pageBefore = pages_->currentIndex();

    Type(Widget(focus), "{Enter}");

    const bool created = !window_->Text(Control::MethodDeclaration).empty();
    QCOMPARE(created, outcome == "created");
    if (created) {
        QCOMPARE(pages_->currentIndex(), 1);
        // Create moves the focus to the code's Copy button, except that the page tabs keep it.
        QCOMPARE(QApplication::focusWidget(),
                 focus == "tabs" ? Widget("tabs") : Widget("ButtonCopyCode"));
    } else {
        QCOMPARE(pages_->currentIndex(), pageBefore);
    }
    QCOMPARE(window_->Text(Control::MethodName).empty(), outcome == "new");
    QCOMPARE(window_->Parameters().Entries().size(), size_t(outcome == "added" ? 1 : 0));
    QCOMPARE(Find<ParameterGrid>(window_, "MethodParameters")->CellOpen(), outcome == "cell");
    // The code's length is compared only where neither Create nor New ran. The seed is 13
    // characters, and a typed line adds \r\n, making 15.
    if (!created && outcome != "new") {
        QCOMPARE(window_->Text(Control::MethodCode).size(),
                 std::string("begin\r\nend;\r\n").size() + (outcome == "line" ? 2 : 0));
    }
    QCOMPARE(!QGuiApplication::clipboard()->text().isEmpty(), outcome == "copied");
}

// As after the kind list closed on Wayland before the window was active again: keys arrive in the
// window, at its focused control, while Qt's widgets take no window as active.
void KeyboardTest::enterRunsCreateWhereKeysArriveWhileNoWindowIsActive() {
    DescribeSum();
    Focus("MethodName");
    // Comes after Focus, so that the window already has a focused control when Qt's
    // application-wide focus widget becomes null.
    QApplication::setActiveWindow(nullptr);
    QCOMPARE(QApplication::focusWidget(), nullptr);

    Type(window_, "{Enter}");

    QCOMPARE(window_->Text(Control::MethodDeclaration), std::string("function Sum:Integer;"));
    QCOMPARE(pages_->currentIndex(), 1);
}

// The pages are 0 Create, 1 Result and 2 About, and switching wraps at both ends.
void KeyboardTest::ctrlTabSwitchesPages_data() {
    // clang-format off
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Create to Result") << "MethodName" << "{C-Tab}" << 1 << "ButtonCopyCode";
    QTest::newRow("Result to About") << "MethodDeclaration" << "{C-Tab}" << 2 << "LabelSite";
    // Three switches go 0, 1, 2, 0. The focus ends on a control of the page, not on the tabs it
    // started from.
    QTest::newRow("About wraps to Create") << "tabs" << "{C-Tab}{C-Tab}{C-Tab}" << 0
                                           << "ButtonCreate";
    QTest::newRow("Create back to About") << "ButtonCreate" << "{C-S-Tab}" << 2 << "LabelSite";
    QTest::newRow("Result back to Create") << "ButtonCopyDeclaration" << "{C-S-Tab}" << 0
                                           << "ButtonCreate";
    // In the grid and the code field Ctrl+Tab moves to the neighbouring control and the page
    // stays, unlike in the declaration field above.
    QTest::newRow("out of the grid") << "MethodParameters" << "{C-Tab}" << 0 << "MethodName";
    QTest::newRow("out of the grid backwards") << "MethodParameters" << "{C-S-Tab}" << 0
                                               << "MethodReturn";
    QTest::newRow("out of the code field") << "MethodCode" << "{C-Tab}" << 1
                                           << "ButtonCopyDeclaration";
    // clang-format on
}

void KeyboardTest::ctrlTabSwitchesPages() {
    QFETCH(QString, from);
    QFETCH(QString, keys);
    QFETCH(int, page);
    QFETCH(QString, focus);
    Focus(from);
    Type(Widget(from), keys);
    QCOMPARE(pages_->currentIndex(), page);
    QWidget* expected = Widget(focus);
    // A control with a focus proxy hands the focus on, so the proxy is the widget to expect.
    QCOMPARE(QApplication::focusWidget(),
             expected->focusProxy() ? expected->focusProxy() : expected);
}

// Arrows on a button walk through the page's controls, fields included, and wrap at the ends:
// Right from the code's Copy button reaches the declaration field, while Left from it goes round
// to the last button.
void KeyboardTest::arrowKeysMoveBetweenButtons_data() {
    // clang-format off
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Right to the next") << "ButtonCopyCode" << "{Right}" << "MethodDeclaration";
    QTest::newRow("Left wraps to the last") << "ButtonCopyCode" << "{Left}"
                                            << "ButtonCopyDeclaration";
    QTest::newRow("Down wraps to the first") << "ButtonParamRemove" << "{Down}" << "ButtonCreate";
    QTest::newRow("Up to the previous") << "ButtonNew" << "{Up}" << "MethodName";
    // clang-format on
}

void KeyboardTest::arrowKeysMoveBetweenButtons() {
    QFETCH(QString, from);
    QFETCH(QString, keys);
    QFETCH(QString, focus);
    Focus(from);
    Type(Widget(from), keys);
    QCOMPARE(QApplication::focusWidget(), Widget(focus));
}

STUBWRIGHT_TEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
