// A declaration pasted onto the Create page fills its controls, or changes nothing and says why.
#include <gtest/gtest.h>

#include "FakeControls.h"
#include "PasteDeclaration.h"

namespace stubwright::pascal {
namespace {

using testing::FakeControls;

struct Filled {
    const char* text;
    int kind;
    std::string name, owner, returnType;  // a procedure returns Nothing, by the kind rule
    std::vector<Parameter> parameters;
};

void PrintTo(const Filled& c, std::ostream* out) {
    *out << c.text;
}

class PasteFills : public ::testing::TestWithParam<Filled> {};

TEST_P(PasteFills, EveryControlOfTheDeclaration) {
    const Filled& c = GetParam();
    FakeControls controls;
    controls.texts[Control::MethodReturn] = "Old";
    ASSERT_TRUE(PasteDeclaration(controls, c.text));
    EXPECT_TRUE(controls.messages.empty());
    EXPECT_EQ(controls.kindItem, c.kind);
    EXPECT_EQ(controls.Text(Control::MethodName), c.name);
    EXPECT_EQ(controls.Text(Control::TForm), c.owner);
    EXPECT_EQ(controls.Text(Control::MethodReturn), c.returnType);
    EXPECT_EQ(controls.Parameters().Entries(), c.parameters);
}

INSTANTIATE_TEST_SUITE_P(
    Declarations, PasteFills,
    ::testing::Values(
        Filled{"function Sum(A, B: Integer): Integer; overload;",
               kFunctionItem,
               "Sum",
               "TForm1",
               "Integer",
               {{"A", "Integer"}, {"B", "Integer"}}},
        Filled{"  procedure TMain.Go(const S: string; var N: Int64 = 5; out P: Pointer);\r\n"
               "  procedure Other;",
               kProcedureItem,
               "Go",
               "TMain",
               "Nothing",
               {{"const S", "string"}, {"var N", "Int64 = 5"}, {"out P", "Pointer"}}},
        Filled{"{ the sum } function Total(constref Items: array of Double): Double",
               kFunctionItem,
               "Total",
               "TForm1",
               "Double",
               {{"constref Items", "array of Double"}}},
        Filled{"public procedure Refresh; virtual; abstract;",
               kProcedureItem,
               "Refresh",
               "TForm1",
               "Nothing",
               {}}));

struct Refused {
    const char* text;
    const char* says;  // a part of the message
};

void PrintTo(const Refused& c, std::ostream* out) {
    *out << c.text;
}

class PasteRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(PasteRefuses, ChangingNothing) {
    const Refused& c = GetParam();
    FakeControls controls;
    controls.kindItem = kFunctionItem;
    controls.texts[Control::MethodName] = "Kept";
    controls.texts[Control::MethodReturn] = "Byte";
    controls.table = ParameterTable(std::vector<Parameter>{{"A", "Integer"}});
    const FakeControls before = controls;
    EXPECT_FALSE(PasteDeclaration(controls, c.text));
    ASSERT_EQ(controls.messages.size(), 1u);
    EXPECT_NE(controls.messages[0].text.find(c.says), std::string::npos)
        << controls.messages[0].text;
    EXPECT_EQ(controls.messages[0].caption, kPasteCaption);
    EXPECT_EQ(controls.texts, before.texts);
    EXPECT_EQ(controls.kindItem, before.kindItem);
    EXPECT_EQ(controls.table.Entries(), before.table.Entries());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PasteRefuses,
    ::testing::Values(Refused{"", "no declaration"}, Refused{"Hello, world", "no declaration"},
                      Refused{"function (A: Integer): Integer;", "no declaration"},
                      Refused{"constructor Create(AOwner: TComponent);", "a constructor"},
                      Refused{"destructor Destroy; override;", "a destructor"},
                      Refused{"class operator +(A, B: TVec): TVec;", "an operator"},
                      Refused{"class function Make: TFoo;", "a class function"},
                      Refused{"generic function Pick<T>(A: T): T;", "a generic function"},
                      Refused{"procedure Fill(var Buffer; Count: Integer);",
                              "Parameter Buffer has no type"}));

}  // namespace
}  // namespace stubwright::pascal
