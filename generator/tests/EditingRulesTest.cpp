// The editing rules, driven through an in-memory window.
#include <gtest/gtest.h>

#include "EditingRules.h"
#include "FakeControls.h"

namespace stubwright {
namespace {

using testing::FakeControls;

// Drives the rules that tie the kind, the return box, the parameter table and the pages together,
// each against a fresh FakeControls. A test sets the window's fields directly, calls one rule and
// reads the fields back; setting a field runs no rule by itself, so the call under test is the
// only cause of what changes. The rules reach the window through the Controls interface, and what
// they show or focus is found in messages and events. Kind and return text depend on each other:
// KindRule goes from kind to return box, ReturnRule from return text to kind, and CreateChecks
// settles what still disagrees.
TEST(KindRule, ProcedureDisablesTheReturnBoxAndWritesNothing) {
    FakeControls window;
    window.kindItem = kProcedureItem;
    window.texts[Control::MethodReturn] = "Integer";
    KindRule(window);
    EXPECT_FALSE(window.returnEnabled);
    EXPECT_EQ(window.Text(Control::MethodReturn), "Nothing");

    // Going back to a function enables the box but leaves the "Nothing" written for the procedure,
    // a state that CreateChecks later has to handle.
    window.kindItem = kFunctionItem;
    KindRule(window);
    EXPECT_TRUE(window.returnEnabled);
    EXPECT_EQ(window.Text(Control::MethodReturn), "Nothing");

    // Disabled by hand first, so the check below shows that KindRule enables the box for no kind
    // as well.
    window.returnEnabled = false;
    window.kindItem = kNoKind;
    KindRule(window);
    EXPECT_TRUE(window.returnEnabled);
}

// The pair holds the return text and the kind item it must select.
class ReturnRuleCase : public ::testing::TestWithParam<std::pair<const char*, int>> {};

TEST_P(ReturnRuleCase, SelectsTheKindWithoutTouchingTheReturnBox) {
    FakeControls window;
    window.kindItem = kNoKind;
    window.texts[Control::MethodReturn] = GetParam().first;
    ReturnRule(window);
    EXPECT_EQ(window.kindItem, GetParam().second);
    EXPECT_TRUE(window.returnEnabled);
    EXPECT_EQ(window.Text(Control::MethodReturn), GetParam().first);
}

// The whole text must equal "nothing" or "void" once A to Z are folded. " void" is not trimmed and
// "nothinG!" has one character too many, so both select the function, as does an empty text.
INSTANTIATE_TEST_SUITE_P(
    Words, ReturnRuleCase,
    ::testing::Values(std::pair{"Nothing", kProcedureItem}, std::pair{"Void", kProcedureItem},
                      std::pair{"VOID", kProcedureItem}, std::pair{"nothing", kProcedureItem},
                      std::pair{"Integer", kFunctionItem}, std::pair{"", kFunctionItem},
                      std::pair{" void", kFunctionItem}, std::pair{"nothinG!", kFunctionItem},
                      // Only A to Z fold: the dotted capital I is not an i.
                      std::pair{"vo\xC4\xB0"
                                "d",
                                kFunctionItem}));

TEST(CreateChecks, WithoutAKindWarnsThenDropsTheListAndStops) {
    FakeControls window;
    // Starts disabled to show that the box is enabled even though the checks fail.
    window.returnEnabled = false;
    window.texts[Control::MethodDeclaration] = "old";
    EXPECT_FALSE(CreateChecks(window));
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].text, "Select a type");
    EXPECT_EQ(window.messages[0].caption, "You forget?");
    EXPECT_EQ(window.messages[0].icon, MessageIcon::Warning);
    // The exact list fixes the order, message before list, and also proves that no text was
    // written, since SetText would add a "text" event.
    EXPECT_EQ(window.events, (std::vector<std::string>{"message", "dropdown"}));
    EXPECT_TRUE(window.returnEnabled);
    EXPECT_EQ(window.Text(Control::MethodDeclaration), "old");
    EXPECT_EQ(window.page, Page::About);
}

// The parameter is a return text that names no result for a function.
class FunctionWithoutResult : public ::testing::TestWithParam<const char*> {};

TEST_P(FunctionWithoutResult, BecomesAProcedureWithANotice) {
    FakeControls window;
    window.kindItem = kFunctionItem;
    window.texts[Control::MethodReturn] = GetParam();
    EXPECT_TRUE(CreateChecks(window));
    EXPECT_EQ(window.Text(Control::MethodType), "procedure");
    EXPECT_FALSE(window.returnEnabled);
    // The box is normalised too: an empty text or "VOID" ends up as "Nothing", just as KindRule
    // writes it for a procedure.
    EXPECT_EQ(window.Text(Control::MethodReturn), "Nothing");
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].text,
              "This function does not return Nothing!\r\nIt was changed to a \"procedure\".");
    EXPECT_EQ(window.messages[0].caption, "Just saying...");
    EXPECT_EQ(window.messages[0].icon, MessageIcon::Information);
}

// "Nothing" stays in the return box when the kind list is arrowed from procedure to function.
INSTANTIATE_TEST_SUITE_P(ReturnTexts, FunctionWithoutResult,
                         ::testing::Values("", "Nothing", "nothing", "VOID", "Void"));

TEST(CreateChecks, PassQuietlyForACompleteDescription) {
    FakeControls procedure;
    // No name and no return text are set, yet the checks pass: they ask for neither, and fill in
    // "Nothing" for a procedure without a message.
    procedure.kindItem = kProcedureItem;
    EXPECT_TRUE(CreateChecks(procedure));
    EXPECT_EQ(procedure.Text(Control::MethodReturn), "Nothing");

    FakeControls function;
    function.kindItem = kFunctionItem;
    // One letter more than "Nothing" makes it an ordinary type name, so the function stays a
    // function.
    function.texts[Control::MethodReturn] = "Nothings";
    EXPECT_TRUE(CreateChecks(function));
    EXPECT_EQ(function.Text(Control::MethodType), "function");
    EXPECT_TRUE(procedure.messages.empty());
    EXPECT_TRUE(function.messages.empty());
}

// AddRandomParameter takes a callable that yields the seed; a constant one makes the drawn
// parameter repeatable.
std::uint32_t FixedSeed() {
    return 42;
}

TEST(AddRandomParameter, FillsRowOneThenAppendsLeavingTheCurrentRow) {
    FakeControls window;
    AddRandomParameter(window, FixedSeed);
    // The count includes the title row and was already 2 with the blank row, so filling row 1
    // leaves it unchanged.
    EXPECT_EQ(window.table.RowCount(), 2);
    EXPECT_FALSE(window.table.Name(1).empty());
    // Row 1 is filled now, so the second parameter goes to the end as row 3 - 1 = 2, and the
    // current row stays at 1.
    AddRandomParameter(window, [] { return 7u; });
    EXPECT_EQ(window.table.RowCount(), 3);
    EXPECT_EQ(window.table.CurrentRow(), 1);
    EXPECT_FALSE(window.table.Name(2).empty());
}

TEST(AddRandomParameter, FillsAnEmptyCurrentRowInTheMiddle) {
    FakeControls window;
    window.table = ParameterTable(std::vector<Parameter>{{"A", "T"}, {"", ""}, {"C", "T"}});
    window.table.SetCurrentCell(2, 1);
    AddRandomParameter(window, FixedSeed);
    // Still the title row plus three entries: the empty current entry was filled in place and "C"
    // was not pushed down.
    EXPECT_EQ(window.table.RowCount(), 4);
    EXPECT_FALSE(window.table.Name(2).empty());
    EXPECT_FALSE(window.table.Type(2).empty());
    EXPECT_EQ(window.table.Name(3), "C");
}

TEST(AddRandomParameter, SameSeedSameParameter) {
    FakeControls first, second;
    AddRandomParameter(first, FixedSeed);
    AddRandomParameter(second, FixedSeed);
    EXPECT_EQ(first.table.Entries(), second.table.Entries());
}

TEST(RemoveParameter, BlanksTheOnlyRowAndTheNextPlusFillsIt) {
    FakeControls window;
    window.table = ParameterTable(std::vector<Parameter>{{"A", "T"}});
    RemoveParameter(window);
    // One empty entry remains instead of an empty list, unlike ParameterTable::DeleteRow on an
    // only entry, which leaves no entries.
    EXPECT_EQ(window.table.Entries(), (std::vector<Parameter>{{"", ""}}));
    AddRandomParameter(window, FixedSeed);
    EXPECT_EQ(window.table.RowCount(), 2);
    EXPECT_FALSE(window.table.Name(1).empty());
}

TEST(RemoveParameter, DeletesTheCurrentRowFirstRowBeforeAnyClick) {
    FakeControls window;
    window.table = ParameterTable(std::vector<Parameter>{{"A", "T"}, {"B", "T"}, {"C", "T"}});
    // No cell was set, so the current row is the initial row 1 and "A" goes. With "B" and "C"
    // left, row 2 is then "C".
    RemoveParameter(window);
    EXPECT_EQ(window.table.Name(1), "B");
    window.table.SetCurrentCell(2, 0);
    RemoveParameter(window);
    EXPECT_EQ(window.table.Entries(), (std::vector<Parameter>{{"B", "T"}}));
}

TEST(NewDescription, EmptiesEverythingButTheOwnerClassAndTheReturnBoxState) {
    FakeControls window;
    window.kindItem = kProcedureItem;
    // A disabled box has to stay disabled below, although KindRule on its own would enable it once
    // no kind is selected.
    window.returnEnabled = false;
    window.texts = {{Control::MethodName, "Sum"},
                    {Control::TForm, "TMain"},
                    {Control::MethodReturn, "Nothing"},
                    {Control::MethodDeclaration, "d"},
                    {Control::MethodCode, "c"}};
    window.table = ParameterTable(std::vector<Parameter>{{"A", "T"}, {"B", "T"}});
    window.page = Page::Result;
    NewDescription(window);
    EXPECT_EQ(window.Text(Control::MethodType), "");
    for (Control control : {Control::MethodName, Control::MethodReturn, Control::MethodDeclaration,
                            Control::MethodCode}) {
        EXPECT_EQ(window.Text(control), "");
    }
    EXPECT_EQ(window.Text(Control::TForm), "TMain");
    EXPECT_FALSE(window.returnEnabled);
    // Title row plus the blank row; the entry list itself is empty, which the next check tells
    // apart from a single empty entry.
    EXPECT_EQ(window.table.RowCount(), 2);
    EXPECT_TRUE(window.table.Entries().empty());
    EXPECT_EQ(window.page, Page::Create);
    // Only the last event is checked, because clearing the texts may log "text" events before it.
    EXPECT_EQ(window.events.back(), "focus");
}

TEST(ReadDescription, TakesTheControlsAsTheyStand) {
    FakeControls window;
    window.kindItem = kFunctionItem;
    window.texts[Control::MethodName] = "Sum";
    window.texts[Control::MethodReturn] = "Integer";
    window.table = ParameterTable(std::vector<Parameter>{{"A", "Byte"}});
    const MethodDescription method = ReadDescription(window);
    EXPECT_EQ(method.kind, "function");
    EXPECT_EQ(method.name, "Sum");
    // Nothing here sets the owner class; "TForm1" is the text FakeControls starts with for TForm.
    EXPECT_EQ(method.ownerClass, "TForm1");
    EXPECT_EQ(method.returnType, "Integer");
    EXPECT_EQ(method.parameters.Entries(), window.table.Entries());
}

}  // namespace
}  // namespace stubwright
