// Runs random sequences of table operations, editing rules and generations on an in-memory window
// and a second table, checking the invariants after every step.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "AsciiCase.h"
#include "EditingRules.h"
#include "FakeControls.h"
#include "FuzzInput.h"
#include "Generate.h"
#include "Invariants.h"
#include "RowCountMirror.h"

namespace stubwright::fuzz {
namespace {

// Run takes an input byte modulo Count as the step, so Count must stay last, and adding or moving
// a step changes what a saved input does. Byte 0x85 is 133, which is 7 * 19, so it means SetCell,
// on the second table because its high bit is set.
enum class Step : std::uint8_t {
    SetCell,
    InsertBefore,
    Append,
    DeleteRow,
    RemoveAll,
    SetCurrentCell,
    MoveCurrentCell,
    InsertEmptyEntry,
    AppendEmptyEntry,
    Copy,
    SetText,
    SelectKind,
    KindRule,
    ReturnRule,
    CreateChecks,
    RandomParameter,
    RemoveParameter,
    NewDescription,
    Generate,
    Count
};

// Holds the state one input works on: the window with its table, the second table, and a mirror
// that follows each table through its notifications. Steps change the tables, and Run then
// compares both with their mirrors.
class Session {
public:
    explicit Session(FuzzInput& input) : in_(input) {}

    void Run() {
        // Each turn takes at least one byte, so the loop ends. A step that runs out of input
        // midway goes on with zeros.
        while (!in_.Exhausted()) {
            const std::uint8_t code = in_.Byte();
            // The high bit sends table steps to the second table, which no window shows.
            Do(static_cast<Step>(code % static_cast<int>(Step::Count)),
               code & 0x80 ? spare_ : window_.table);
            // Both tables are checked after each step, not just the one passed to Do, because Copy
            // may write to the other one and the window steps use the window's table whichever was
            // chosen.
            CheckTable(window_.table, windowView_.Rows());
            CheckTable(spare_, spareView_.Rows());
        }
    }

private:
    // A row from one before the first data row to one past the last, so that misses happen too.
    int AnyRow(const ParameterTable& table) { return in_.InRange(0, table.RowCount()); }

    // Row 0 and row RowCount() are the misses AnyRow can give: with a RowCount of 3, rows 1 and 2
    // are data rows.
    static bool IsDataRow(const ParameterTable& table, int row) {
        return row >= 1 && row < table.RowCount();
    }

    // A row outside the data rows must throw and leave the table as it was.
    template <class Edit>
    void OnRow(ParameterTable& table, int row, Edit edit) {
        if (IsDataRow(table, row)) {
            edit();
            return;
        }
        const ParameterTable before = table;
        try {
            edit();
            // Require aborts rather than throws, so the catch below cannot swallow this failure.
            Require(false, "an edit of a row outside the data rows did not throw");
        } catch (const std::out_of_range&) {
        }
        Require(table.Entries() == before.Entries() && table.CurrentRow() == before.CurrentRow(),
                "a refused edit changed the table");
    }

    // A name with "=" must throw and leave the table as it was.
    template <class Edit>
    void Refused(ParameterTable& table, Edit edit) {
        // The copy must be taken before the edit, as it is the only record of the entries and
        // current row to compare with afterwards.
        const ParameterTable before = table;
        try {
            edit();
            Require(false, "a name with an equals sign was taken");
        } catch (const InvalidName&) {
        }
        Require(table.Entries() == before.Entries() && table.CurrentRow() == before.CurrentRow(),
                "a refused name changed the table");
    }

    void Do(Step step, ParameterTable& table) {
        switch (step) {
            case Step::SetCell: {
                const int row = AnyRow(table);
                const int column = in_.InRange(0, 1);
                const std::string text = in_.Text();
                // The name rule is expected only on a data row. With an equals sign and a row
                // outside the data rows, OnRow still wants std::out_of_range, so SetCell has to
                // refuse the row before it looks at the name.
                if (column == ParameterTable::NameColumn && text.find('=') != std::string::npos &&
                    IsDataRow(table, row)) {
                    Refused(table, [&] { table.SetCell(row, column, text); });
                    break;
                }
                OnRow(table, row, [&] { table.SetCell(row, column, text); });
                if (IsDataRow(table, row)) {
                    Require(table.Cell(row, column) == text, "a written cell reads otherwise");
                }
                break;
            }
            case Step::InsertBefore:
            case Step::Append: {
                const int rows = table.RowCount();
                const int current = table.CurrentRow();
                // Worked out before the call, which may change the answer. The new entry takes the
                // place of an empty current entry, and in a table without entries it becomes row
                // 1, which RowCount already counts: 2 stays 2. With one filled entry, 2 becomes 3.
                const bool grows = !table.Entries().empty() && !table.IsEmptyEntry(current);
                const std::string name = in_.Text();
                const std::string type = in_.Text();
                // Only the name is tested; a type holding an equals sign must be accepted.
                if (name.find('=') != std::string::npos) {
                    Refused(table, [&] { table.InsertRow(name, type, step == Step::Append); });
                    break;
                }
                table.InsertRow(name, type, step == Step::Append);
                Require(table.RowCount() == rows + (grows ? 1 : 0),
                        "InsertRow grew the table wrongly");
                Require(table.CurrentRow() == current, "InsertRow moved the current row");
                break;
            }
            case Step::DeleteRow: {
                const int row = AnyRow(table);
                OnRow(table, row, [&] { table.DeleteRow(row); });
                break;
            }
            case Step::RemoveAll:
                table.RemoveAll();
                Require(table.Entries().empty() && table.CurrentRow() == 1,
                        "RemoveAll left entries or moved the current row elsewhere than row 1");
                break;
            case Step::SetCurrentCell:
                // The signed cast turns bytes from 0x80 up into negative numbers, so rows and
                // columns far outside the table are asked for too. CheckTable then requires the
                // current cell to be on a data row all the same.
                table.SetCurrentCell(static_cast<std::int8_t>(in_.Byte()),
                                     static_cast<std::int8_t>(in_.Byte()));
                break;
            case Step::MoveCurrentCell: {
                const int rows = table.RowCount();
                // Moving off an empty entry deletes it, while a move within its row keeps it. With
                // 4 rows and row 2 empty, a move to row 3 leaves 3 rows. With 2 rows the target
                // can only be row 1, the current one, so nothing is deleted.
                const bool leavesEmpty = table.IsEmptyEntry(table.CurrentRow());
                const int target = in_.InRange(1, rows - 1);
                const bool deletes = leavesEmpty && target != table.CurrentRow();
                table.MoveCurrentCell(target, in_.InRange(0, 1));
                Require(table.RowCount() == rows - (deletes ? 1 : 0),
                        "a move deleted a row it should have kept, or kept an empty one");
                break;
            }
            case Step::InsertEmptyEntry:
            case Step::AppendEmptyEntry: {
                const int rows = table.RowCount();
                // Only the name counts here, unlike in InsertRow's check: a current row with a
                // type but no name must not lead to a new entry.
                const bool grows = !table.Name(table.CurrentRow()).empty();
                if (step == Step::InsertEmptyEntry) {
                    table.InsertEmptyEntry();
                } else {
                    table.AppendEmptyEntry();
                }
                Require(table.RowCount() == rows + (grows ? 1 : 0),
                        "an empty entry was added from an unnamed row, or not from a named one");
                Require(!grows || table.IsEmptyEntry(table.CurrentRow()),
                        "the current row is not on the added empty entry");
                break;
            }
            case Step::Copy: {
                const ParameterTable copy(table);
                Require(copy.Entries() == table.Entries() &&
                            copy.CurrentRow() == table.CurrentRow() &&
                            copy.CurrentColumn() == table.CurrentColumn(),
                        "a copy differs from its original");
                // Assignment in either direction, between tables of any two sizes.
                ParameterTable& other = &table == &spare_ ? window_.table : spare_;
                // An odd byte overwrites the other table, an even one overwrites this table from
                // it. Either way the target's row count may jump by several rows, and its mirror
                // has to hear of that through notifications.
                if (in_.Byte() % 2) {
                    other = copy;
                } else {
                    table = other;
                }
                break;
            }
            case Step::SetText: {
                const Control controls[] = {Control::MethodName, Control::TForm,
                                            Control::MethodReturn};
                const Control control = controls[in_.InRange(0, 2)];
                window_.SetText(control, in_.Text());
                break;
            }
            case Step::SelectKind:
                // The range starts at kNoKind, so the rules and checks also meet a window with no
                // kind selected.
                window_.SelectKind(in_.InRange(kNoKind, kFunctionItem));
                break;
            case Step::KindRule:
                KindRule(window_);
                break;
            case Step::ReturnRule:
                ReturnRule(window_);
                break;
            case Step::CreateChecks:
                // Nothing is required when the checks refuse. When they pass, a procedure must
                // show exactly "Nothing", and another kind must name a real return type: "VOID" is
                // folded to "void" and fails.
                if (CreateChecks(window_)) {
                    const std::string kind = window_.Text(Control::MethodType);
                    const std::string word = AsciiLower(window_.Text(Control::MethodReturn));
                    Require(kind == "procedure"
                                ? window_.Text(Control::MethodReturn) == "Nothing"
                                : !word.empty() && word != "void" && word != "nothing",
                            "Create checks passed a kind and return type that do not agree");
                }
                break;
            case Step::RandomParameter: {
                ParameterTable& parameters = window_.table;
                // Noted before the call, which fills an empty current entry and so hides that it
                // was empty. Otherwise the parameter is expected in the last row, RowCount() - 1.
                const bool fillsCurrent = parameters.IsEmptyEntry(parameters.CurrentRow());
                const std::uint32_t seed = in_.Word();
                // The seed comes from the input instead of the clock, so that replaying an input
                // draws the same parameter.
                AddRandomParameter(window_, [seed] { return seed; });
                const int row = fillsCurrent ? parameters.CurrentRow() : parameters.RowCount() - 1;
                CheckRandomParameter(parameters.Name(row), parameters.Type(row));
                break;
            }
            case Step::RemoveParameter: {
                const int rows = window_.table.RowCount();
                RemoveParameter(window_);
                // Two rows mean one entry or none, and the table cannot shrink below that, so row
                // 1 must end up blank. From 4 rows, 3 must remain.
                Require(rows == 2 ? window_.table.IsEmptyEntry(1)
                                  : window_.table.RowCount() == rows - 1,
                        "the removal neither blanked the only row nor removed one");
                break;
            }
            case Step::NewDescription:
                NewDescription(window_);
                Require(window_.table.Entries().empty() && window_.kindItem == kNoKind &&
                            window_.Text(Control::MethodName).empty() &&
                            window_.Text(Control::MethodReturn).empty(),
                        "New left part of the description");
                break;
            case Step::Generate: {
                MethodDescription method = ReadDescription(window_);
                // Generators take any kind text, not only the two the kind box offers.
                if (in_.Byte() % 2) {
                    method.kind = in_.Text();
                }
                // CheckGenerated builds its expected start from method.kind, so it also holds for
                // a kind that is empty or contains line breaks.
                CheckGenerated(method, GenerateDeclaration(method), GenerateSkeleton(method));
                break;
            }
            // Not reachable, since Run reduces the code modulo Count; the case is there so that
            // the switch names each enumerator.
            case Step::Count:
                break;
        }
    }

    FuzzInput& in_;
    testing::FakeControls window_;
    ParameterTable spare_;
    // The mirrors must stay declared after the tables they refer to. They are then built later and
    // destroyed earlier, while the tables their destructors call still exist.
    RowCountMirror windowView_{window_.table};
    RowCountMirror spareView_{spare_};
};

}  // namespace
}  // namespace stubwright::fuzz

// Each input gets a fresh Session, so no table or window state carries over and a crash can be
// replayed from its input alone.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    stubwright::fuzz::FuzzInput input(data, size);
    stubwright::fuzz::Session(input).Run();
    return 0;
}
