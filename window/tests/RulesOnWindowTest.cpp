// The editing rules acting on the real controls, through real mouse and keyboard events: the
// first three steps of a typical request.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTest>

#include "Unit1.h"
#include "WindowTestSupport.h"

using stubwright::Control;
using testsupport::Find;

namespace {

// Opens the list with a click and clicks the item, as a user picks.
void Pick(QComboBox* box, const QString& item) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    const QRect arrow =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView* list = box->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    const QModelIndex index = box->model()->index(box->findText(item, Qt::MatchExactly), 0);
    list->scrollTo(index);
    // The list ignores a release that comes too soon after it opened, taking it for the opening
    // click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    QTRY_VERIFY(!list->isVisible());
}

}  // namespace

class RulesOnWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window_ = new TFormStubwright;
        window_->SetSeedSource([] { return 2011u; });
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }
    void cleanup() { delete window_; }

    void typicalRequestFirstSteps() {
        auto* kind = Find<QComboBox>(window_, "MethodType");
        auto* returns = Find<QComboBox>(window_, "MethodReturn");

        Pick(kind, "procedure");
        QVERIFY(!returns->isEnabled());
        QCOMPARE(returns->currentText(), QString("Nothing"));

        // Step 1: picking function enables the return box and leaves its text.
        Pick(kind, "function");
        QVERIFY(returns->isEnabled());
        QCOMPARE(returns->currentText(), QString("Nothing"));

        // Step 2: a typed return type keeps function; so does correcting it by a pick.
        QTest::keyClicks(Find<QLineEdit>(window_, "MethodName"), "Sum");
        returns->lineEdit()->clear();
        QTest::keyClicks(returns->lineEdit(), "int");
        QCOMPARE(window_->Text(Control::MethodType), std::string("function"));
        Pick(returns, "Integer");
        QCOMPARE(returns->currentText(), QString("Integer"));
        QCOMPARE(window_->Text(Control::MethodType), std::string("function"));
        QVERIFY(returns->isEnabled());

        // Step 3: "+" twice fills row 1 and then row 2.
        auto* add = Find<QPushButton>(window_, "ButtonParamAdd");
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(window_->Parameters().RowCount(), 2);
        QVERIFY(!window_->Parameters().Name(1).empty());
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(window_->Parameters().RowCount(), 3);
        QVERIFY(!window_->Parameters().Type(2).empty());
        QCOMPARE(window_->Parameters().CurrentRow(), 1);
    }

    void returnWordsSelectProcedureAndBoxStaysEnabled() {
        auto* returns = Find<QComboBox>(window_, "MethodReturn");
        Pick(returns, "Void");
        QCOMPARE(window_->Text(Control::MethodType), std::string("procedure"));
        QVERIFY(returns->isEnabled());
        returns->lineEdit()->selectAll();
        QTest::keyClick(returns->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(window_->Text(Control::MethodType), std::string("function"));
    }

    // Each press removes the current row, which then shows the entry that followed.
    void minusRemovesTheCurrentRowOfTheGrid() {
        window_->Parameters() = stubwright::ParameterTable(
            std::vector<stubwright::Parameter>{{"A", "T"}, {"B", "T"}, {"C", "T"}, {"D", "T"}});
        window_->Parameters().SetCurrentCell(2, 0);
        auto* minus = Find<QPushButton>(window_, "ButtonParamRemove");
        QTest::mouseClick(minus, Qt::LeftButton);
        QTest::mouseClick(minus, Qt::LeftButton);
        const auto& entries = window_->Parameters().Entries();
        QCOMPARE(entries.size(), size_t(2));
        QCOMPARE(entries[1].name, std::string("D"));
        auto* grid = Find<QAbstractItemView>(window_, "MethodParameters");
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(grid->currentIndex().row(), 1);
    }

private:
    TFormStubwright* window_ = nullptr;
};

STUBWRIGHT_TEST_MAIN(RulesOnWindowTest)
#include "RulesOnWindowTest.moc"
