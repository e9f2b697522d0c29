// The parameter grid edited in place with real key and mouse events: its key table, the refusal
// of "=" in names, the clicks, and its sizing as rows come and the name column is dragged.
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "BoxWatcher.h"
#include "KeyInput.h"
#include "Unit1.h"
#include "WindowTestSupport.h"

using testsupport::BoxWatcher;
using testsupport::Find;
using testsupport::Type;

namespace {

// Entries written "name:type", joined by commas; "" is a table with no entries.
stubwright::ParameterTable TableOf(const QString& entries) {
    std::vector<stubwright::Parameter> parameters;
    // Skipping empty parts makes "" give no entries; otherwise it would give one part without a
    // colon, and halves[1] would be out of range.
    for (const QString& entry : entries.split(',', Qt::SkipEmptyParts)) {
        // Empty halves are kept, so ":" is an entry with neither name nor type, and "A:T,:" has
        // two entries.
        const QStringList halves = entry.split(':');
        parameters.push_back({halves[0].toStdString(), halves[1].toStdString()});
    }
    return stubwright::ParameterTable(parameters);
}

// The reverse of TableOf, so a test can compare whole tables as text. No entries read as "" and a
// single empty entry as ":", which keeps the two cases apart. Names and types in the tests that
// use it must hold no comma or colon.
QString EntriesOf(const stubwright::ParameterTable& table) {
    QStringList entries;
    for (const stubwright::Parameter& entry : table.Entries()) {
        entries.append(QString::fromStdString(entry.name + ":" + entry.type));
    }
    return entries.join(',');
}

}  // namespace

class GridEditingTest : public QObject {
    Q_OBJECT

private slots:
    // A new window for each test and data row, so entries, current cell and an open editor do not
    // carry over.
    void init() {
        window_ = new TFormStubwright;
        QVERIFY(testsupport::ShowActive(window_));
        grid_ = Find<QTableView>(window_, "MethodParameters");
        grid_->setFocus();
    }
    void cleanup() { delete window_; }

    void keys_data();
    void keys();
    void equalsSignInANameIsRefused();
    void clicks();
    void leavingTheGridDeletesNothing();
    void seventhParameterBringsTheScrollBar();
    void nameColumnDragsToAnyWidthAboveOnePixel();

private:
    // The cell editor, while a cell is open; a closed one is hidden until it is deleted.
    QLineEdit* OpenCell() const {
        for (QLineEdit* editor : grid_->findChildren<QLineEdit*>()) {
            if (editor->isVisible()) {
                return editor;
            }
        }
        return nullptr;
    }

    TFormStubwright* window_ = nullptr;
    QTableView* grid_ = nullptr;
};

void GridEditingTest::keys_data() {
    // clang-format off
    QTest::addColumn<QString>("entries");
    // A QPoint here is a pair of numbers and no position on screen: x is the row and y the column,
    // 0 for the name and 1 for the type.
    QTest::addColumn<QPoint>("current");  // table row from 1, column
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("entriesAfter");
    QTest::addColumn<QPoint>("currentAfter");
    QTest::addColumn<QString>("openCellText");  // "-" while no cell is open

    const QString abc = "A:T,B:U,C:V";
    // The return type is spelled out because a plain lambda would return the QTestData by value,
    // and it cannot be copied.
    const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    row("F2 opens") << abc << QPoint(2, 0) << "{F2}" << abc << QPoint(2, 0) << "B";
    row("Enter opens, Enter closes") << abc << QPoint(2, 0) << "{Enter}" << abc << QPoint(2, 0)
                                     << "B";
    // {End} puts the caret behind the B, so the x is appended whatever opening the cell had
    // selected.
    row("Enter closes keeping the text") << abc << QPoint(2, 0) << "{Enter}{End}x{Enter}"
                                         << "A:T,Bx:U,C:V" << QPoint(2, 0) << "-";
    row("a character replaces the text") << abc << QPoint(2, 1) << "W" << "A:T,B:W,C:V"
                                         << QPoint(2, 1) << "W";
    // The text goes Q, Qa, Q, Qb, and the table already holds "Qb" while the cell is still open.
    // Typing in the blank row has made it an entry, with an empty type.
    row("every keystroke is stored at once") << "" << QPoint(1, 0) << "Qa{BS}b"
                                             << "Qb:" << QPoint(1, 0) << "Qb";
    // The x replaces the A, then y follows; two steps left put the caret in front, where z gives
    // "zxy", and w goes to the end. {Left} and {End} move the caret and not the current cell.
    row("caret keys stay in an open cell") << abc << QPoint(1, 0) << "xy{Left}{Left}z{End}w"
                                           << "zxyw:T,B:U,C:V" << QPoint(1, 0) << "zxyw";
    row("Up and Down") << abc << QPoint(1, 1) << "{Down}{Down}{Up}" << abc << QPoint(2, 1) << "-";
    row("Down from an open cell") << abc << QPoint(1, 0) << "x{Down}" << "x:T,B:U,C:V"
                                  << QPoint(2, 0) << "-";
    // From row 2 to the last row, with the column kept.
    row("Ctrl+Down and Ctrl+Up") << abc << QPoint(2, 1) << "{C-Down}" << abc << QPoint(3, 1)
                                 << "-";
    row("Ctrl+Up") << abc << QPoint(3, 0) << "{C-Up}" << abc << QPoint(1, 0) << "-";
    row("Page Down and Page Up") << "A:T,B:T,C:T,D:T,E:T,F:T,G:T,H:T,I:T,J:T" << QPoint(1, 0)
                                 << "{PgDn}{PgDn}{PgUp}"
                                 << "A:T,B:T,C:T,D:T,E:T,F:T,G:T,H:T,I:T,J:T" << QPoint(4, 0)
                                 << "-";
    row("Left, Right, Home, End") << abc << QPoint(2, 0) << "{Right}" << abc << QPoint(2, 1)
                                  << "-";
    row("Home") << abc << QPoint(2, 1) << "{Home}" << abc << QPoint(2, 0) << "-";
    row("Ctrl+End") << abc << QPoint(1, 0) << "{C-End}" << abc << QPoint(3, 1) << "-";
    row("Ctrl+Home") << abc << QPoint(3, 1) << "{C-Home}" << abc << QPoint(1, 0) << "-";
    row("Tab row by row") << abc << QPoint(1, 1) << "{Tab}" << abc << QPoint(2, 0) << "-";
    row("Tab wraps to the first cell") << abc << QPoint(3, 1) << "{Tab}" << abc << QPoint(1, 0)
                                       << "-";
    row("Shift+Tab wraps to the last cell") << abc << QPoint(1, 0) << "{S-Tab}" << abc
                                            << QPoint(3, 1) << "-";
    // {Tab} closes the name cell, keeping "Qa", and moves on to the type, where the first letter
    // of "Word" opens the next cell.
    row("Tab from an open cell") << "" << QPoint(1, 0) << "Qa{Tab}Word{Enter}" << "Qa:Word"
                                 << QPoint(1, 1) << "-";
    // The new entry takes row 2 and B moves down to row 3. The current row number stays 2, so the
    // current cell is now in the new entry.
    row("Insert before a named row") << abc << QPoint(2, 0) << "{Ins}" << "A:T,:,B:U,C:V"
                                     << QPoint(2, 0) << "-";
    // A row counts as unnamed by its name alone: this one has the type U, and still no row is
    // inserted before it.
    row("Insert on an unnamed row does nothing") << "A:T,:U" << QPoint(2, 0) << "{Ins}"
                                                 << "A:T,:U" << QPoint(2, 0) << "-";
    row("Down on the last row appends") << abc << QPoint(3, 1) << "{Down}" << "A:T,B:U,C:V,:"
                                        << QPoint(4, 1) << "-";
    row("Down on an unnamed last row does nothing") << "A:T,:U" << QPoint(2, 0) << "{Down}"
                                                    << "A:T,:U" << QPoint(2, 0) << "-";
    row("Ctrl+Delete deletes at once") << abc << QPoint(2, 0) << "{C-Del}" << "A:T,C:V"
                                       << QPoint(2, 0) << "-";
    // B goes first and C moves up into row 2, so the second press deletes C, which leaves A and D.
    row("Ctrl+Delete keeps the row number") << "A:T,B:U,C:V,D:W" << QPoint(2, 0)
                                            << "{C-Del}{C-Del}" << "A:T,D:W" << QPoint(2, 0) << "-";
    row("Ctrl+Delete on the blank row") << "" << QPoint(1, 0) << "{C-Del}" << "" << QPoint(1, 0)
                                        << "-";
    // The cell stays open after {Esc}. That the B is selected is checked in keys() by this row's
    // name, so renaming the row here alone would drop that check without a failure.
    row("Escape puts the text back and selects it")
        << abc << QPoint(2, 0) << "{F2}xy{Esc}" << abc << QPoint(2, 0) << "B";
    // The deleted entry was the last one, so the current cell moves up to row 1 and keeps its
    // column.
    row("Escape on an empty entry deletes it") << "A:T,:" << QPoint(2, 1) << "{Esc}" << "A:T"
                                               << QPoint(1, 1) << "-";
    // With nothing typed there is no text to put back, so a single {Esc} both closes the cell and
    // deletes the entry. B moves up into row 2.
    row("Escape in an unchanged cell of an empty entry") << "A:T,:,B:U" << QPoint(2, 0)
                                                          << "{F2}{Esc}" << "A:T,B:U"
                                                          << QPoint(2, 0) << "-";
    // {Ins} puts the empty entry in row 2 and B in row 3. {Down} goes to B, the empty entry is
    // removed behind it, and B is row 2 again, so the current row reads 2 both before and after.
    row("the empty row between A and B goes when left")
        << "A:T,B:U" << QPoint(2, 0) << "{Ins}{Down}" << "A:T,B:U" << QPoint(2, 0) << "-";
    // Going up leads to A, above the removed entry, so here its removal does not shift the current
    // row.
    row("an empty row left upwards goes") << "A:T,B:U" << QPoint(2, 0) << "{Ins}{Up}"
                                          << "A:T,B:U" << QPoint(1, 0) << "-";
    // clang-format on
}

void GridEditingTest::keys() {
    QFETCH(QString, entries);
    QFETCH(QPoint, current);
    QFETCH(QString, keys);
    QFETCH(QString, entriesAfter);
    QFETCH(QPoint, currentAfter);
    QFETCH(QString, openCellText);

    window_->Parameters() = TableOf(entries);
    // Comes after the assignment, since the cell belongs to the table that has just been put in
    // place.
    window_->Parameters().SetCurrentCell(current.x(), current.y());
    Type(grid_, keys);

    const stubwright::ParameterTable& table = window_->Parameters();
    QCOMPARE(EntriesOf(table), entriesAfter);
    QCOMPARE(QPoint(table.CurrentRow(), table.CurrentColumn()), currentAfter);
    // The table counts its rows from 1 and the grid's model from 0, so table row 2 is model row 1.
    // This checks that the view follows the table's own current cell.
    QCOMPARE(grid_->currentIndex(), grid_->model()->index(currentAfter.x() - 1, currentAfter.y()));
    // The table's count is one higher than the model's, which has no row for the table's row 0.
    QCOMPARE(grid_->model()->rowCount(), table.RowCount() - 1);
    QLineEdit* cell = OpenCell();
    // "-" stands for no open cell, so that an open cell with no text, which reads "", is not
    // mistaken for a closed one.
    QCOMPARE(cell ? cell->text() : QString("-"), openCellText);
    if (QTest::currentDataTag() == QByteArray("Escape puts the text back and selects it")) {
        QCOMPARE(cell->selectedText(), QString("B"));
    }
    QVERIFY(grid_->hasFocus() || (cell && cell->hasFocus()));  // Tab never left the grid
    QVERIFY(window_->Text(stubwright::Control::MethodDeclaration).empty());  // Enter never created
}

void GridEditingTest::equalsSignInANameIsRefused() {
    // Needed for more than counting: each refusal opens a box during the typing, and the keys
    // after it would not be sent until the box was closed.
    BoxWatcher boxes;
    Type(grid_, "{Left}a=b");
    QCOMPARE(OpenCell()->text(), QString("a=b"));
    // The cell shows what was typed, but the table keeps the last name without an equals sign.
    // After "a" that is "a"; "a=" and "a=b" are both refused.
    QCOMPARE(window_->Parameters().Name(1), std::string("a"));
    QCOMPARE(boxes.seen.size(), 2);  // at the "=" and at the b
    Type(grid_, "{Enter}");
    QVERIFY(!OpenCell());
    QCOMPARE(window_->Parameters().Name(1), std::string("a"));
    // The refused text is gone from the view as well, which shows the table's name again.
    QCOMPARE(grid_->currentIndex().data().toString(), QString("a"));
    QCOMPARE(boxes.seen.size(), 3);  // once more as the cell closed
    for (const testsupport::SeenBox& box : boxes.seen) {
        QCOMPARE(box.text, QString("Key may not contain equals sign (\"=\")"));
        QCOMPARE(box.caption, QString("Stubwright"));
        QCOMPARE(box.icon, QMessageBox::Critical);
    }

    // The same sign typed in the type column is stored and opens no box, so the count stays at 3.
    Type(grid_, "{Right}x=y{Enter}");  // a type may hold one
    QCOMPARE(window_->Parameters().Type(1), std::string("x=y"));
    QCOMPARE(boxes.seen.size(), 3);
}

void GridEditingTest::clicks() {
    window_->Parameters() = TableOf("A:T,B:U");
    // Takes the model's row, counted from 0, so at(1, 0) is the name B in table row 2.
    const auto at = [this](int row, int column) {
        return grid_->visualRect(grid_->model()->index(row, column)).center();
    };
    QWidget* cells = grid_->viewport();

    QTest::mouseClick(cells, Qt::LeftButton, {}, at(1, 0));  // another cell: moves there
    QCOMPARE(window_->Parameters().CurrentRow(), 2);
    QVERIFY(!OpenCell());
    QTest::mouseClick(cells, Qt::LeftButton, {}, at(1, 0));  // the current cell: opens it
    QVERIFY(OpenCell());
    // The click ends the editing and moves to the new cell, but does not open it as well; that
    // would take another click there.
    QTest::mouseClick(cells, Qt::LeftButton, {}, at(0, 1));  // another cell closes the open one
    QVERIFY(!OpenCell());
    QCOMPARE(window_->Parameters().CurrentColumn(), 1);

    // The single click makes the cell current. The double click then falls on the current cell,
    // where one more click would open it, and yet the cell ends up closed.
    QTest::mouseClick(cells, Qt::LeftButton, {}, at(1, 1));  // a double click does no more
    QTest::mouseDClick(cells, Qt::LeftButton, {}, at(1, 1));
    QCOMPARE(grid_->currentIndex(), grid_->model()->index(1, 1));
    QVERIFY(!OpenCell());

    // 60 pixels below the middle of the last row lies in the empty part of the grid, where a click
    // must leave the current cell alone.
    QTest::mouseClick(cells, Qt::LeftButton, {}, at(1, 1) + QPoint(0, 60));  // below the rows
    QCOMPARE(grid_->currentIndex(), grid_->model()->index(1, 1));
    QTest::mouseClick(grid_->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(60, 9));
    QCOMPARE(grid_->currentIndex(), grid_->model()->index(1, 1));
    QCOMPARE(EntriesOf(window_->Parameters()), QString("A:T,B:U"));
}

void GridEditingTest::leavingTheGridDeletesNothing() {
    window_->Parameters() = TableOf("A:T,B:U");
    window_->Parameters().SetCurrentCell(2, 0);
    // {Ins} leaves an empty entry in row 2. Moving to another row would remove it, as the key
    // table shows, but when the focus leaves the grid it has to stay.
    Type(grid_, "{Ins}{C-Tab}");  // the keyboard's way out
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(window_, "MethodName"));
    QCOMPARE(EntriesOf(window_->Parameters()), QString("A:T,:,B:U"));

    grid_->setFocus();
    // Row 2, the empty entry, is still current on return, so this opens its name cell.
    Type(grid_, "{F2}");
    auto* form = Find<QLineEdit>(window_, "TForm");
    QTest::mouseClick(form, Qt::LeftButton);  // the mouse's, from an open cell
    QCOMPARE(QApplication::focusWidget(), form);
    QVERIFY(!OpenCell());
    QCOMPARE(EntriesOf(window_->Parameters()), QString("A:T,:,B:U"));

    grid_->setFocus();
    Type(grid_, "{F2}x{C-Tab}");  // the keyboard's, from an open cell, keeping its text
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(window_, "MethodName"));
    QVERIFY(!OpenCell());
    // The x was stored in the formerly empty entry, whose type is still empty.
    QCOMPARE(EntriesOf(window_->Parameters()), QString("A:T,x:,B:U"));
}

void GridEditingTest::seventhParameterBringsTheScrollBar() {
    QHeaderView* titles = grid_->horizontalHeader();
    QScrollBar* bar = grid_->verticalScrollBar();
    // The section's width without its last pixel, the divider.
    const auto typeWidth = [titles] { return titles->sectionSize(1) - 1; };
    window_->Parameters() = TableOf("A:T,B:T,C:T,D:T,E:T,F:T");
    // Lets a pending layout run first; otherwise the check that no bar is visible could pass
    // merely because nothing had been laid out yet.
    QApplication::processEvents();
    QVERIFY(!bar->isVisible());
    QCOMPARE(typeWidth(), 100);

    window_->Parameters().InsertRow("G", "T", true);
    QTRY_VERIFY(bar->isVisible());
    // The type column alone gives up the bar's width. The name column keeps its 144 pixels, so the
    // two still fit side by side without a horizontal scroll bar.
    QTRY_COMPARE(typeWidth(), 100 - bar->width());
    QCOMPARE(titles->sectionSize(0), 144);

    // Rows count from 1, so this is G, and six entries remain, which fit without the bar.
    window_->Parameters().DeleteRow(7);
    QTRY_VERIFY(!bar->isVisible());
    QTRY_COMPARE(typeWidth(), 100);
    QVERIFY(!grid_->horizontalScrollBar()->isVisible());
}

void GridEditingTest::nameColumnDragsToAnyWidthAboveOnePixel() {
    QHeaderView* titles = grid_->horizontalHeader();
    QWidget* header = titles->viewport();
    // The divider is the last pixel of the name section, so a section of 144 pixels has it at 143.
    const int divider = titles->sectionSize(0) - 1;
    const auto drag = [&](int from, int to) {
        QTest::mousePress(header, Qt::LeftButton, {}, QPoint(from, 9));
        // Built by hand because a drag needs the left button among the buttons held during the
        // move, and QTest::mouseMove has no argument for it. The button that caused the event is
        // none, as for other moves.
        QMouseEvent move(QEvent::MouseMove, QPointF(to, 9), header->mapToGlobal(QPointF(to, 9)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(header, &move);
        QTest::mouseRelease(header, Qt::LeftButton, {}, QPoint(to, 9));
    };
    // From 143 to 100 the divider moves 43 pixels left, and 144 - 43 = 101. The type column grows
    // by as much, so both still fill the grid's width.
    drag(divider, divider - 43);
    QCOMPARE(titles->sectionSize(0), 101);
    QCOMPARE(titles->sectionSize(0) + titles->sectionSize(1), grid_->viewport()->width());
    // The divider now lies at 100. Moving it by 99 pixels would leave a section of 2, but the
    // section stops at 3: two pixels of name and the divider.
    drag(100, 1);
    QCOMPARE(titles->sectionSize(0) - 1, 2);  // the narrowest name column
    QCOMPARE(titles->sectionSize(0) + titles->sectionSize(1), grid_->viewport()->width());
}

STUBWRIGHT_TEST_MAIN(GridEditingTest)
#include "GridEditingTest.moc"
