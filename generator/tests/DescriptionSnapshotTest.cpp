// Undo of a change that replaced the whole description: everything comes back, and only while
// the controls still hold what the change left.
#include <gtest/gtest.h>

#include <functional>

#include "CreateAction.h"
#include "DescriptionSnapshot.h"
#include "FakeControls.h"

namespace stubwright {
namespace {

using testing::FakeControls;

// Runs one change and one undo for each way the user may act in between. The test fills the
// controls, takes a snapshot, enters a second description, hands snapshot and controls to
// UndoStep::Record, lets userDoes act and then calls Undo. Undo must either restore the first
// description and return true, or return false and leave the controls as the user left them.
struct After {
    const char* what;
    std::function<void(FakeControls&)> userDoes;
    bool undone;
};

void PrintTo(const After& c, std::ostream* out) {
    *out << c.what;
}

class UndoAfter : public ::testing::TestWithParam<After> {};

TEST_P(UndoAfter, PutsBackTheWholeDescriptionOnlyWhileTheChangeStands) {
    FakeControls controls;
    EnterDescription(controls,
                     {"function", "Sum", "TMain", "Int64", {{"A", "Byte"}, {"B", "Word"}}});
    controls.table.SetCurrentCell(2, 0);
    // Copied after the cell is set, so an undo must also bring back row 2, column 0, not just the
    // two parameters.
    const FakeControls before = controls;
    UndoStep undo;
    const DescriptionSnapshot snapshot = TakeSnapshot(controls);
    EnterDescription(controls, {"procedure", "Go", "TData", std::nullopt, {{"S", "string"}}});
    undo.Record(snapshot, controls);
    GetParam().userDoes(controls);
    // Taken after userDoes, so a refused undo is held to keeping the user's own edit.
    const FakeControls changed = controls;

    EXPECT_EQ(undo.Undo(controls), GetParam().undone);
    const FakeControls& expected = GetParam().undone ? before : changed;
    EXPECT_EQ(controls.kindItem, expected.kindItem);
    EXPECT_EQ(controls.texts, expected.texts);
    EXPECT_EQ(controls.returnEnabled, expected.returnEnabled);
    EXPECT_EQ(controls.table.Entries(), expected.table.Entries());
    EXPECT_EQ(controls.table.CurrentRow(), expected.table.CurrentRow());
    EXPECT_EQ(controls.table.CurrentColumn(), expected.table.CurrentColumn());
    EXPECT_FALSE(undo.Undo(controls));  // one step only
}

// A move to another cell does not block the undo, while a differing text, kind or table entry
// does.
INSTANTIATE_TEST_SUITE_P(
    Changes, UndoAfter,
    ::testing::Values(
        After{"nothing", [](FakeControls&) {}, true},
        After{"a move in the grid", [](FakeControls& c) { c.table.SetCurrentCell(1, 1); }, true},
        After{"an edited name",
              [](FakeControls& c) { c.texts[Control::MethodName] = std::string("Go2"); }, false},
        After{"an edited Form", [](FakeControls& c) { c.texts[Control::TForm] = std::string("T"); },
              false},
        After{"another kind", [](FakeControls& c) { c.kindItem = kFunctionItem; }, false},
        After{"an edited cell", [](FakeControls& c) { c.table.SetType(1, "Byte"); }, false}));

}  // namespace
}  // namespace stubwright
