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

// The return type starts as "Old", so a paste that leaves that control alone is caught, also for a
// procedure, which has to end with "Nothing". No message may appear, as these pastes leave out
// nothing that needs a notice.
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

// A modifier stays with the name and a default value with the type, so "var N: Int64 = 5" becomes
// "var N" and "Int64 = 5", while "A, B: Integer" becomes two entries. Text after the first
// declaration is ignored. A name without a class ends with the owner TForm1. In the last case the
// apostrophes inside comments must not open a string, or the no-break spaces after them would be
// kept as string content.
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
               {}},
        Filled{"published\n  [Test] [TestCase('A', '1,2')]\n  procedure TTests.Check;",
               kProcedureItem,
               "Check",
               "TTests",
               "Nothing",
               {}},
        Filled{"[Column('ID')] function TRow.Id(Index: Integer): Int64;",
               kFunctionItem,
               "Id",
               "TRow",
               "Int64",
               {{"Index", "Integer"}}},
        // No-break spaces, as web pages and chats copy code; in a string they stay.
        Filled{"function\u00A0Sum(A,\u00A0B:\u00A0Integer;\u00A0S: string = 'a\u00A0b'):"
               "\u00A0Int64;",
               kFunctionItem,
               "Sum",
               "TForm1",
               "Int64",
               {{"A", "Integer"}, {"B", "Integer"}, {"S", "string = 'a\u00A0b'"}}},
        Filled{"{ it's } (* don't *) procedure\u00A0Go( // isn't\n A:\u00A0Byte);",
               kProcedureItem,
               "Go",
               "TForm1",
               "Nothing",
               {{"A", "Byte"}}}));

// The page has no place for directives: the calling convention, which the body must repeat, is
// named in a notice; the others belong to the declaration alone.
TEST(PasteNotice, NamesTheCallingConventionLeftOut) {
    // A notice is not a refusal: the paste still returns true and the name is filled in.
    FakeControls controls;
    ASSERT_TRUE(PasteDeclaration(controls, "function TMain.Cb(P: Pointer): LongInt; stdcall;"));
    EXPECT_EQ(controls.Text(Control::MethodName), "Cb");
    ASSERT_EQ(controls.messages.size(), 1u);
    EXPECT_EQ(controls.messages[0].text,
              "Left out: stdcall. The page has no place for a calling convention, which Free "
              "Pascal wants on the body too; stubwright-cli from keeps it.");
    EXPECT_EQ(controls.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(controls.events.back(), "message");  // after the page is filled

    // A second set of controls starts with no messages, so the notice above cannot be mistaken for
    // one about these directives.
    FakeControls plain;
    ASSERT_TRUE(PasteDeclaration(plain, "procedure Go; overload; virtual; inline;"));
    EXPECT_TRUE(plain.messages.empty());
}

struct Refused {
    const char* text;
    const char* says;  // a part of the message
};

void PrintTo(const Refused& c, std::ostream* out) {
    *out << c.text;
}

class PasteRefuses : public ::testing::TestWithParam<Refused> {};

// A refusal returns false, gives exactly one message and leaves the kind, the texts and the
// parameter table as they were.
TEST_P(PasteRefuses, ChangingNothing) {
    const Refused& c = GetParam();
    FakeControls controls;
    controls.kindItem = kFunctionItem;
    controls.texts[Control::MethodName] = "Kept";
    controls.texts[Control::MethodReturn] = "Byte";
    controls.table = ParameterTable(std::vector<Parameter>{{"A", "Integer"}});
    // The copy is taken after the controls are set up and before the paste. Values such as "Kept"
    // and one parameter are there so that clearing a control shows up as well as filling it.
    const FakeControls before = controls;
    EXPECT_FALSE(PasteDeclaration(controls, c.text));
    ASSERT_EQ(controls.messages.size(), 1u);
    EXPECT_NE(controls.messages[0].text.find(c.says), std::string::npos)
        << controls.messages[0].text;
    EXPECT_EQ(controls.messages[0].caption, kPasteCaption);
    // The whole map is compared, so a change to a control that this test never set is noticed too.
    EXPECT_EQ(controls.texts, before.texts);
    EXPECT_EQ(controls.kindItem, before.kindItem);
    EXPECT_EQ(controls.table.Entries(), before.table.Entries());
}

// The last three texts break UTF-8 in different ways: FF can never occur, C0 AF is an overlong
// form, and E2 82 is a three-byte character cut short. The last one stands inside a string
// literal, so strings are checked as well. Buffer is valid Pascal without a type, but is refused
// here by name.
INSTANTIATE_TEST_SUITE_P(
    Texts, PasteRefuses,
    ::testing::Values(Refused{"", "The clipboard is empty."},
                      Refused{"Hello, world", "no declaration"},
                      Refused{"function (A: Integer): Integer;", "no declaration"},
                      Refused{"constructor Create(AOwner: TComponent);", "a constructor"},
                      Refused{"destructor Destroy; override;", "a destructor"},
                      Refused{"class operator +(A, B: TVec): TVec;", "an operator"},
                      Refused{"class function Make: TFoo;", "a class function"},
                      Refused{"generic function Pick<T>(A: T): T;", "a generic function"},
                      Refused{"procedure Fill(var Buffer; Count: Integer);",
                              "Parameter Buffer has no type"},
                      Refused{"procedure G\xFFo;", "not valid UTF-8"},
                      Refused{"procedure G\xC0\xAFo;", "not valid UTF-8"},
                      Refused{"procedure Go(S: string = '\xE2\x82');", "not valid UTF-8"}));

// The message names only what the page takes, and quotes whole characters.
TEST(PasteMessage, QuotesWholeCharactersAndExpectsWhatThePageTakes) {
    const std::string cyrillic = "\u0416";  // two bytes
    // The single byte in front puts the two-byte characters out of step with the limit of 40.
    // Nineteen of them end at byte 39 and the next takes bytes 40 and 41, so a cut by bytes alone
    // would split it. The word is 61 bytes long, well past the limit.
    std::string word = "a";
    for (int i = 0; i < 30; ++i) {
        word += cyrillic;
    }
    std::string quoted = "a";
    for (int i = 0; i < 19; ++i) {  // 39 bytes: a twentieth would end past 40
        quoted += cyrillic;
    }
    FakeControls controls;
    // A proper declaration follows the word, yet the paste is refused at 1:1, where the unknown
    // word stands. Leading words such as public are accepted in the cases further up.
    EXPECT_FALSE(PasteDeclaration(controls, word + " procedure Go;"));
    ASSERT_EQ(controls.messages.size(), 1u);
    EXPECT_EQ(controls.messages[0].text,
              "The clipboard holds no declaration of a procedure or function (1:1: expected "
              "procedure or function, found '" +
                  quoted + "').");
}

}  // namespace
}  // namespace stubwright::pascal
