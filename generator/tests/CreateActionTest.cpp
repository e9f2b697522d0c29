// The one Create action of the window and the command line: a description entered as a user
// enters it, the checks, and the texts of what the controls hold after them.
#include <gtest/gtest.h>

#include "CreateAction.h"
#include "EditingRules.h"
#include "FakeControls.h"
#include "Generate.h"

namespace stubwright {
namespace {

using testing::FakeControls;

// Builds the description expected after the rules have run. The default owner is the one expected
// where a case enters no owner class.
MethodDescription Method(std::string kind, std::string name, std::string returnType,
                         std::vector<Parameter> parameters, std::string owner = "TForm1") {
    return {std::move(kind), std::move(name), std::move(owner), std::move(returnType),
            ParameterTable(std::move(parameters))};
}

// One row of the table test: what is entered, what the controls should amount to after the checks,
// and the messages shown on the way, in order. The label also becomes part of the test's name, so
// it must be unique and free of blanks.
struct CreateCase {
    const char* label;
    MethodInput input;
    MethodDescription created;  // what the texts are generated from
    std::vector<std::string> messages;
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a failed case
// instead of the raw bytes.
void PrintTo(const CreateCase& c, std::ostream* out) {
    *out << c.label;
}

class Create : public ::testing::TestWithParam<CreateCase> {};

TEST_P(Create, RunsTheRulesAndChecksBeforeGenerating) {
    const CreateCase& c = GetParam();
    FakeControls controls;
    EnterDescription(controls, c.input);
    const std::optional<CreatedTexts> texts = CreateTexts(controls);
    // Stops the test here if the checks refused, since the lines below dereference texts.
    ASSERT_TRUE(texts);
    // The expected texts come from the generators themselves, so this test judges the rules and
    // checks, not the wording the generators produce.
    EXPECT_EQ(texts->declaration, GenerateDeclaration(c.created));
    EXPECT_EQ(texts->skeleton, GenerateSkeleton(c.created));
    std::vector<std::string> shown;
    for (const testing::ShownMessage& message : controls.messages) {
        shown.push_back(message.text);
    }
    EXPECT_EQ(shown, c.messages);
}

// The last two cases differ only in the message: an entered "VOID" turns the function into a
// procedure silently, while a missing return type does so and tells the user.
INSTANTIATE_TEST_SUITE_P(
    Cases, Create,
    ::testing::Values(
        CreateCase{"Function",
                   {"function", "Sum", "TMain", "Integer", {{"A", "Integer"}, {"B", "Byte"}}},
                   Method("function", "Sum", "Integer", {{"A", "Integer"}, {"B", "Byte"}}, "TMain"),
                   {}},
        CreateCase{"ProcedureIgnoresAReturnType",
                   {"procedure", "Reset", std::nullopt, "Integer", {}},
                   Method("procedure", "Reset", "Nothing", {}),
                   {}},
        CreateCase{"VoidMakesAProcedure",
                   {"function", "Reset", std::nullopt, "VOID", {}},
                   Method("procedure", "Reset", "Nothing", {}),
                   {}},
        CreateCase{"NoReturnMakesAProcedureAndSaysSo",
                   {"function", "Reset", std::nullopt, std::nullopt, {}},
                   Method("procedure", "Reset", "Nothing", {}),
                   {kChangedToProcedureText}}),
    [](const ::testing::TestParamInfo<CreateCase>& param) { return param.param.label; });

TEST(CreateTexts, StopsWithoutAKind) {
    FakeControls controls;
    // The capital F matters: kinds are matched exactly, so "Function" selects none and the checks
    // stop with one message.
    EnterDescription(controls, {"Function", "Sum", std::nullopt, "Integer", {}});
    EXPECT_FALSE(CreateTexts(controls));
    ASSERT_EQ(controls.messages.size(), 1u);
    EXPECT_EQ(controls.messages.front().text, kSelectTypeText);
}

TEST(EnterDescription, RefusesAnEqualsSignInANameAndKeepsTheTable) {
    FakeControls controls;
    controls.table = ParameterTable(std::vector<Parameter>{{"Kept", "Byte"}});
    // The valid "A" comes before the refused "B=1", so entering parameters one by one into the
    // table would be caught: neither may arrive, and "Kept" must remain.
    EXPECT_THROW(
        EnterDescription(
            controls,
            {"procedure", "P", std::nullopt, std::nullopt, {{"A", "Integer"}, {"B=1", "Integer"}}}),
        InvalidName);
    EXPECT_EQ(controls.table.Entries(), (std::vector<Parameter>{{"Kept", "Byte"}}));
}

// No state of its own: a second description in between leaves the first one's texts alone.
TEST(CreateTexts, KeepsNoStateBetweenRuns) {
    FakeControls first;
    EnterDescription(first, {"function", "Sum", std::nullopt, "Integer", {}});
    const std::optional<CreatedTexts> before = CreateTexts(first);
    FakeControls other;
    EnterDescription(other, {"procedure", "Other", "TOther", std::nullopt, {{"X", "Y"}}});
    ASSERT_TRUE(CreateTexts(other));
    // The second run starts from controls the first has already been through, so it also shows
    // that the rules change nothing more when repeated.
    const std::optional<CreatedTexts> after = CreateTexts(first);
    ASSERT_TRUE(before && after);
    EXPECT_EQ(after->declaration, before->declaration);
    EXPECT_EQ(after->skeleton, before->skeleton);
}

}  // namespace
}  // namespace stubwright
