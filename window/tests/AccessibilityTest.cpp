// What a screen reader says of each control, read through QAccessible, page by page in tab order.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QTabWidget>
#include <QTest>

#include "BuildSettings.h"
#include "Unit1.h"
#include "WindowTestSupport.h"
#include "platform/desktop/KeyRouting.h"

using testsupport::Find;

namespace {

// qFatal ends the run, so callers use the result without a null check.
QAccessibleInterface* Spoken(QWidget* widget) {
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget);
    if (!spoken) {
        qFatal("%s has no accessible interface", qPrintable(widget->objectName()));
    }
    return spoken;
}

}  // namespace

// The tests share one window and leave their changes in it: the tab order test ends on the page of
// its last row, and the grid test replaces the parameters. A new test should therefore set up the
// page and table it needs.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        window_ = new TFormStubwright;
        QVERIFY(testsupport::ShowActive(window_));
    }
    void cleanupTestCase() { delete window_; }

    void namesAndDescriptions_data();
    void namesAndDescriptions();
    void everyPageSpeaksInTabOrder_data();
    void everyPageSpeaksInTabOrder();
    void gridSpeaksAsATableWithItsTitles();

private:
    TFormStubwright* window_ = nullptr;
};

// One row per control: its object name, then the role, name and description expected. An empty
// description is compared like any other, so a control that gains one fails until its row is
// updated.
void AccessibilityTest::namesAndDescriptions_data() {
    // clang-format off
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // Fills the first column from the row's label, so a failure names the control it concerns.
    const auto row = [](const char* control) -> QTestData& {
        return QTest::newRow(control) << QString(control);
    };
    row("ButtonNew") << QAccessible::Button << "New" << "";
    row("MethodType") << QAccessible::ComboBox << "Type" << "";
    row("MethodName") << QAccessible::EditableText << "Name" << "";
    row("MethodReturn") << QAccessible::ComboBox << "Return" << "";
    // This description spells out keys, so a change to the table's key handling has to be carried
    // over here.
    row("MethodParameters") << QAccessible::Table << "Parameter table"
                            << "F2 or Enter edits the current cell, Ctrl+Tab leaves the table";
    row("ButtonParamAdd") << QAccessible::Button << "Add new parameter" << "Add new parameter";
    row("ButtonParamRemove") << QAccessible::Button << "Remove parameter" << "Remove parameter";
    row("TForm") << QAccessible::EditableText << "Form" << "";
    row("ButtonCreate") << QAccessible::Button << "Create" << "";
    // Both copy buttons share one description; only the name tells them apart.
    row("ButtonCopyDeclaration") << QAccessible::Button << "Copy declaration"
                                 << "Copy to Clipboard";
    row("MethodDeclaration") << QAccessible::EditableText << "Declaration" << "";
    row("ButtonCopyCode") << QAccessible::Button << "Copy code" << "Copy to Clipboard";
    row("MethodCode") << QAccessible::EditableText << "Code" << "";
    // Built from the same constant as the build settings, so the row follows a change of site.
    row("LabelSite") << QAccessible::Link << "Site"
                     << QString("Opens %1 in your browser").arg(QString::fromUtf8(build::kSite));
    // clang-format on
}

void AccessibilityTest::namesAndDescriptions() {
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QAccessibleInterface* spoken = Spoken(Find(window_, qPrintable(control)));
    QCOMPARE(spoken->role(), role);
    QCOMPARE(spoken->text(QAccessible::Name), name);
    QCOMPARE(spoken->text(QAccessible::Description), description);
}

// Names stand in the order Tab reaches them, and the number is the page's index in the tab widget.
// TabOrder leaves out disabled and hidden controls, so the lists also fix which controls can be
// reached in the window's state at that point.
void AccessibilityTest::everyPageSpeaksInTabOrder_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("Create") << 0
                            << QStringList{"Create",          "Form", "Type", "Return",
                                           "Parameter table", "Name", "New",  "Add new parameter",
                                           "Remove parameter"};
    QTest::newRow("Result") << 1
                            << QStringList{"Copy code", "Declaration", "Code", "Copy declaration"};
    QTest::newRow("About") << 2 << QStringList{"Site"};
}

void AccessibilityTest::everyPageSpeaksInTabOrder() {
    QFETCH(int, page);
    QFETCH(QStringList, names);
    auto* pages = Find<QTabWidget>(window_, "PageControl1");
    pages->setCurrentIndex(page);
    QStringList spoken;
    // TabOrder is the same function the key routing uses to move the focus, so the test follows
    // the order a user gets from Ctrl+Tab and the arrows.
    for (QWidget* control : KeyRouting::TabOrder(pages->currentWidget())) {
        spoken.append(Spoken(control)->text(QAccessible::Name));
        QVERIFY(Spoken(control)->state().focusable);
    }
    // Comparing whole lists catches a missing, an added and a moved control alike.
    QCOMPARE(spoken, names);
}

void AccessibilityTest::gridSpeaksAsATableWithItsTitles() {
    // Assigning through Parameters() changes the window's own table, which the accessible
    // interface then reports.
    window_->Parameters() = stubwright::ParameterTable({{"A", "Integer"}, {"B", "Word"}});
    QAccessibleTableInterface* table = Spoken(Find(window_, "MethodParameters"))->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->columnCount(), 2);
    // Two parameters make two rows: the titles are not counted as one.
    QCOMPARE(table->rowCount(), 2);
    // Columns and rows are counted from 0 in this interface, while the spoken row number starts at
    // 1, so cellAt(1, 1) is spoken as row 2.
    QCOMPARE(table->columnDescription(0), QString("Parameter Name"));
    QCOMPARE(table->columnDescription(1), QString("Type"));
    // A cell says where it is and what it holds, a blank one too.
    QCOMPARE(table->cellAt(1, 1)->text(QAccessible::Name), QString("Type, row 2, Word"));
    QCOMPARE(table->cellAt(1, 1)->text(QAccessible::Value), QString("Word"));
    // SetName counts parameters from 1, so this blanks the cell at row 0. The interface fetched
    // earlier must show the change without being asked for anew.
    window_->Parameters().SetName(1, "");
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QString("Parameter Name, row 1, blank"));
    // A cell also leads to its column's header, which must speak the same title as
    // columnDescription.
    QCOMPARE(table->cellAt(0, 0)->tableCellInterface()->columnHeaderCells().first()->text(
                 QAccessible::Name),
             QString("Parameter Name"));
}

// The test class is declared in a source file, so the moc output for its Q_OBJECT has to be
// included at the end.
STUBWRIGHT_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
