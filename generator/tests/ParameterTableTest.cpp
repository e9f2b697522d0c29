// The parameter table: row counting with the blank row, cell writes, insertion, deletion and the
// current row's moves.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ParameterTable.h"

namespace stubwright {
namespace {

// Exercises the table through its row numbers, where row 0 is the title and data starts at 1. An
// empty table still shows one blank row that is no entry, so row count and entry count differ, and
// many checks turn on that difference. Most tests build a table from names with the type "T", set
// the current cell, make one change, then compare Names and the current row. The last test follows
// the row count through a TableObserver, which has to agree with the table after each change.
ParameterTable Table(std::initializer_list<const char*> names) {
    std::vector<Parameter> entries;
    for (const char* name : names) {
        entries.push_back({name, "T"});
    }
    return ParameterTable(entries);
}

// An entry without a name shows as "_", so an empty table ("") can be told from a table holding
// one empty entry ("_"). Only the name is looked at; an entry with just a type also shows as "_".
std::string Names(const ParameterTable& table) {
    std::string names;
    for (const Parameter& entry : table.Entries()) {
        names += entry.name.empty() ? "_" : entry.name;
    }
    return names;
}

TEST(ParameterTable, CountsTheTitleRowAndShowsOneBlankRowWhenEmpty) {
    const ParameterTable empty;
    EXPECT_EQ(empty.RowCount(), 2);
    EXPECT_EQ(empty.Name(1), "");
    EXPECT_EQ(empty.Type(1), "");
    // The blank row is only shown, so it does not count as an empty entry.
    EXPECT_FALSE(empty.IsEmptyEntry(1));
    EXPECT_EQ(empty.CurrentRow(), 1);
    EXPECT_EQ(empty.CurrentColumn(), ParameterTable::TypeColumn);
    EXPECT_EQ(Table({"A", "B", "C"}).RowCount(), 4);
    // Row 0 is the title and row 2 lies past the blank row; both are refused, not clamped.
    EXPECT_THROW(empty.Name(0), std::out_of_range);
    EXPECT_THROW(empty.Name(2), std::out_of_range);
}

TEST(ParameterTable, WritingRowOneOfAnEmptyTableCreatesTheEntry) {
    ParameterTable table;
    table.SetName(1, "A");
    EXPECT_EQ(table.Entries(), (std::vector<Parameter>{{"A", ""}}));
    EXPECT_EQ(table.RowCount(), 2);

    ParameterTable blank;
    // Even writing an empty text turns the blank row into a real entry, so the list is no longer
    // empty.
    blank.SetName(1, "");
    blank.SetType(1, "");
    EXPECT_EQ(blank.Entries(), (std::vector<Parameter>{{"", ""}}));
    EXPECT_TRUE(blank.IsEmptyEntry(1));
}

TEST(ParameterTable, InsertRowAppendsInsertsOrFillsTheCurrentEmptyEntry) {
    ParameterTable table;
    // With true the new entry goes to the end; with false, as below, it goes in at the current row
    // and pushes that row's entry down.
    table.InsertRow("A", "T", true);
    EXPECT_EQ(Names(table), "A");
    table.InsertRow("B", "T", true);
    EXPECT_EQ(Names(table), "AB");

    table.SetCurrentCell(2, 0);
    table.InsertRow("C", "T", false);
    EXPECT_EQ(Names(table), "ACB");
    EXPECT_EQ(table.CurrentRow(), 2);  // keeps its number, now on the new entry

    table.SetName(2, "");
    table.SetType(2, "");
    // An empty current entry is filled whatever the flag says: "D" replaces it at row 2 instead of
    // being appended after "B".
    table.InsertRow("D", "U", true);
    EXPECT_EQ(table.Entries(), (std::vector<Parameter>{{"A", "T"}, {"D", "U"}, {"B", "T"}}));
    EXPECT_EQ(table.CurrentRow(), 2);
}

// current and deleted are row numbers counted from 1, not indexes into names.
struct DeleteCase {
    const char* label;
    std::vector<const char*> names;
    int current;
    int deleted;
    std::string namesAfter;
    int currentAfter;
};

class Deletion : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(Deletion, MovesTheCurrentRowAsTheTableShrinks) {
    const DeleteCase& c = GetParam();
    std::vector<Parameter> entries;
    for (const char* name : c.names) {
        entries.push_back({name, "T"});
    }
    ParameterTable table(entries);
    table.SetCurrentCell(c.current, 0);
    table.DeleteRow(c.deleted);
    EXPECT_EQ(Names(table), c.namesAfter);
    EXPECT_EQ(table.CurrentRow(), c.currentAfter);
    EXPECT_EQ(table.CurrentColumn(), 0);
}

// The current row keeps its number if it can. With A, B, C and row 3 current, deleting row 1 moves
// C to row 2 and the current row with it; deleting row 3 itself leaves two rows, so the current
// row drops to 2. An empty table accepts the deletion of its blank row and stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, Deletion,
    ::testing::Values(DeleteCase{"MiddleKeepsItsNumber", {"A", "B", "C"}, 2, 2, "AC", 2},
                      DeleteCase{"LastMovesUp", {"A", "B", "C"}, 3, 3, "AB", 2},
                      DeleteCase{
                          "AboveTheLastCurrentFollowsItsEntry", {"A", "B", "C"}, 3, 1, "BC", 2},
                      DeleteCase{"BelowTheCurrentStays", {"A", "B", "C"}, 1, 3, "AB", 1},
                      DeleteCase{"OnlyEntryLeavesTheBlankRow", {"A"}, 1, 1, "", 1},
                      DeleteCase{"BlankRowOfAnEmptyTableDoesNothing", {}, 1, 1, "", 1}),
    [](const ::testing::TestParamInfo<DeleteCase>& row) { return row.param.label; });

TEST(ParameterTable, RemoveAllReturnsToRowOneInTheSameColumn) {
    ParameterTable table = Table({"A", "B", "C"});
    table.SetCurrentCell(3, 0);
    table.RemoveAll();
    EXPECT_EQ(table.RowCount(), 2);
    EXPECT_TRUE(table.Entries().empty());
    EXPECT_EQ(table.CurrentRow(), 1);
    EXPECT_EQ(table.CurrentColumn(), 0);
}

// Out-of-range cells are clamped, not refused: with two entries, row 0 becomes 1 and row 9 becomes
// 2, while column 5 becomes 1 and column -1 becomes 0.
TEST(ParameterTable, CurrentCellStaysOnADataRow) {
    ParameterTable table = Table({"A", "B"});
    table.SetCurrentCell(0, 5);
    EXPECT_EQ(table.CurrentRow(), 1);
    EXPECT_EQ(table.CurrentColumn(), 1);
    table.SetCurrentCell(9, -1);
    EXPECT_EQ(table.CurrentRow(), 2);
    EXPECT_EQ(table.CurrentColumn(), 0);
}

// The user's moves: a row left behind that holds an empty entry goes, and the target follows
// its entry. Names "_" stand for empty entries.
struct MoveCase {
    const char* label;
    std::vector<const char*> names;
    int current;
    int target;
    std::string namesAfter;
    int currentAfter;
};

class UserMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(UserMove, DeletesAnEmptyEntryLeftBehind) {
    const MoveCase& c = GetParam();
    std::vector<Parameter> entries;
    // Copied into a std::string so that the comparison with "_" is by content; the list holds
    // plain pointers.
    for (const std::string name : c.names) {
        entries.push_back(name == "_" ? Parameter{} : Parameter{name, "T"});
    }
    ParameterTable table(entries);
    // SetCurrentCell only places the cell, without deleting anything. Column 1 is chosen so that
    // the move to column 0 shows.
    table.SetCurrentCell(c.current, 1);
    table.MoveCurrentCell(c.target, 0);
    EXPECT_EQ(Names(table), c.namesAfter);
    EXPECT_EQ(table.CurrentRow(), c.currentAfter);
    EXPECT_EQ(table.CurrentColumn(), 0);
}

// In A, _, B a move from row 2 to row 3 deletes row 2, so B is now row 2 and the current row must
// be 2 as well. Moving up to row 1 needs no such shift. Staying on the same row deletes nothing,
// and target 9 in a two-entry table ends at row 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserMove,
    ::testing::Values(MoveCase{"EmptyLeftDownwardsTargetMovesUp", {"A", "_", "B"}, 2, 3, "AB", 2},
                      MoveCase{"EmptyLeftUpwardsTargetStays", {"A", "_", "B"}, 2, 1, "AB", 1},
                      MoveCase{"SameRowKeepsTheEmptyEntry", {"A", "_"}, 2, 2, "A_", 2},
                      MoveCase{"FilledRowLeftStays", {"A", "B"}, 1, 2, "AB", 2},
                      MoveCase{"NameOnlyIsNoEmptyEntry", {"A", "B"}, 2, 1, "AB", 1},
                      MoveCase{"LastEmptyLeftUpwards", {"A", "B", "_"}, 3, 1, "AB", 1},
                      MoveCase{"TargetBeyondTheLastRowClamps", {"A", "_"}, 1, 9, "A_", 2}),
    [](const ::testing::TestParamInfo<MoveCase>& row) { return row.param.label; });

TEST(ParameterTable, InsertAndAppendEmptyEntriesOnlyFromANamedRow) {
    ParameterTable table = Table({"A", "B"});
    table.SetCurrentCell(2, 0);
    // The empty entry takes row 2 and B moves to row 3, so the unchanged current row is now on the
    // new entry.
    table.InsertEmptyEntry();
    EXPECT_EQ(Names(table), "A_B");
    EXPECT_EQ(table.CurrentRow(), 2);
    table.InsertEmptyEntry();  // the current row's name is empty now
    EXPECT_EQ(Names(table), "A_B");

    table.SetCurrentCell(3, 1);
    table.AppendEmptyEntry();
    EXPECT_EQ(Names(table), "A_B_");
    // Unlike an insertion, appending moves the current row, here from 3 to the new row 4, and
    // keeps the column.
    EXPECT_EQ(table.CurrentRow(), 4);
    EXPECT_EQ(table.CurrentColumn(), 1);
    // Refused because row 4 has no name yet, so repeated calls cannot pile up empty entries.
    table.AppendEmptyEntry();
    EXPECT_EQ(Names(table), "A_B_");

    ParameterTable empty;
    // The blank row has no name either, so both calls leave the list empty.
    empty.InsertEmptyEntry();
    empty.AppendEmptyEntry();
    EXPECT_TRUE(empty.Entries().empty());
}

TEST(ParameterTable, RefusesANameWithAnEqualsSignAndKeepsTheLastName) {
    ParameterTable table = Table({"a"});
    // Caught by hand because the message text is checked too, not just the exception's type.
    try {
        table.SetName(1, "a=b");
        FAIL() << "a name with = was written";
    } catch (const InvalidName& error) {
        EXPECT_STREQ(error.what(), "Key may not contain equals sign (\"=\")");
    }
    EXPECT_EQ(table.Name(1), "a");
    table.SetType(1, "a=b");  // types may hold one
    EXPECT_EQ(table.Type(1), "a=b");
    EXPECT_THROW(table.InsertRow("=", "T", true), InvalidName);
    EXPECT_THROW(ParameterTable(std::vector<Parameter>{{"x=", "T"}}), InvalidName);
    // The refused insertion left no half-made row: still the title and one entry.
    EXPECT_EQ(table.RowCount(), 2);
}

// Records what a view would be told, checking it against the table at each step.
class CountingObserver : public TableObserver {
public:
    // Starts from the table's count at that moment, so the observer has to be attached before the
    // table changes again.
    explicit CountingObserver(const ParameterTable& table)
        : table_(table), rows_(table.RowCount()) {}
    // Both ends are included: rows 2 to 3 give 3 - 2 + 1 = 2. The amount is only added on
    // RowsInserted, so a missing second call leaves the count wrong.
    void RowsAboutToBeInserted(int first, int last) override { pending_ = last - first + 1; }
    void RowsInserted() override { rows_ += pending_; }
    // Stored as a negative amount, so RowsRemoved can add it the same way as an insertion.
    void RowsAboutToBeRemoved(int first, int last) override { pending_ = -(last - first + 1); }
    void RowsRemoved() override { rows_ += pending_; }
    void RowsChanged(int first, int last) override {
        // A changed range must lie within the data rows, without the title row, at the time of the
        // call.
        EXPECT_GE(first, 1);
        EXPECT_LE(last, table_.RowCount() - 1);
    }
    int rows() const { return rows_; }

private:
    const ParameterTable& table_;
    int rows_;
    int pending_ = 0;
};

TEST(ParameterTable, TellsItsObserverOfEveryChangeInRowCount) {
    ParameterTable table;
    CountingObserver observer(table);
    table.SetObserver(&observer);
    for (const char* name : {"A", "B", "C", "D"}) {
        // The first insertion only replaces the blank row, so the count stays at 2; the next three
        // each raise it by one, up to 5.
        table.InsertRow(name, "T", false);
        EXPECT_EQ(observer.rows(), table.RowCount());
    }
    table.DeleteRow(2);
    EXPECT_EQ(observer.rows(), table.RowCount());
    // Assigning a whole table must keep the observer attached and report the difference: here the
    // count falls from 4 to 2, and the next assignment raises it to 6.
    table = Table({"X"});
    EXPECT_EQ(observer.rows(), table.RowCount());
    table = Table({"X", "Y", "Z", "W", "V"});
    EXPECT_EQ(observer.rows(), table.RowCount());
    table.RemoveAll();
    EXPECT_EQ(observer.rows(), table.RowCount());
}

}  // namespace
}  // namespace stubwright
