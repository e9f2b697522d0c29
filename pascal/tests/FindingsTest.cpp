// Where declarations and bodies are not in step: each finding, what it says and where, and what
// the language allows to differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BodyLinks.h"
#include "Completion.h"
#include "Findings.h"
#include "HeadingSync.h"

namespace stubwright::pascal {
namespace {

// Each finding as LINE:COLUMN message, lines and columns from 1.
std::vector<std::string> Findings(const std::string& declarations, const std::string& bodies,
                                  const std::string& mode = "objfpc") {
    const std::string unit = "unit U;\n{$mode " + mode + "}\ninterface\ntype\n  TMain = class\n" +
                             declarations + "  end;\nimplementation\n" + bodies + "end.\n";
    const CompletionPlan plan(unit, "U.pas", nullptr);
    std::vector<std::string> lines;
    for (const Finding& finding : FindingsOf(plan, LinkBodies(plan.Unit()))) {
        const std::string before = unit.substr(0, finding.name.begin);
        const size_t line = std::count(before.begin(), before.end(), '\n') + 1;
        // Adding 1 to the last newline before the name gives the offset where its line starts. On
        // the first line rfind returns npos, which wraps to 0 when 1 is added, so the formula
        // holds there too. In "    function F" the name stands 13 characters into its line, which
        // gives column 14.
        const size_t column = finding.name.begin - (before.rfind('\n') + 1) + 1;
        lines.push_back(std::to_string(line) + ":" + std::to_string(column) + " " +
                        finding.message);
    }
    return lines;
}

using Lines = std::vector<std::string>;

TEST(FindingsTest, TellsEachWayDeclarationsAndBodiesDiffer) {
    struct Case {
        const char* what;
        std::string declarations;
        std::string bodies;
        Lines expected;
    };
    // The first case shows what may differ: letter case, a default value and a directive such as
    // virtual. Grouping does not count either, so "A, B: Integer" against "A: Integer; B: Int64"
    // differs at B alone. Where several parts differ, one is told: in the overloads case B and the
    // result differ as well, yet the message stops at A. Helper has no class before its name and
    // gives no finding.
    const Case cases[] = {
        {"in step",
         "    procedure P(A: Integer; const S: string = 'x'); virtual;\n",
         "procedure TMain.P(a: integer; const S: String);\nbegin\nend;\n",
         {}},
        {"no body", "    function F: Integer;\n", "", {"6:14 No body for TMain.F"}},
        {"retyped",
         "    procedure P(A, B: Integer);\n",
         "procedure TMain.P(A: Integer; B: Int64);\nbegin\nend;\n",
         {"9:17 Heading of TMain.P differs from its declaration: B: Int64 here, B: Integer "
          "there"}},
        {"renamed",
         "    procedure P(A: Integer);\n",
         "procedure TMain.P(Value: Integer);\nbegin\nend;\n",
         {"9:17 Heading of TMain.P differs from its declaration: Value: Integer here, A: "
          "Integer there"}},
        {"added",
         "    procedure P(A: Integer);\n",
         "procedure TMain.P(A: Integer; B: Char);\nbegin\nend;\n",
         {"9:17 Heading of TMain.P differs from its declaration: B: Char here, no parameter 2 "
          "there"}},
        {"modifier",
         "    procedure P(var A: Integer);\n",
         "procedure TMain.P(const A: Integer);\nbegin\nend;\n",
         {"9:17 Heading of TMain.P differs from its declaration: const A: Integer here, var A: "
          "Integer there"}},
        {"result",
         "    function F: Integer;\n",
         "function TMain.F: Int64;\nbegin\nend;\n",
         {"9:16 Heading of TMain.F differs from its declaration: result Int64 here, result "
          "Integer there"}},
        {"class method",
         "    class procedure P;\n",
         "procedure TMain.P;\nbegin\nend;\n",
         {"9:17 Heading of TMain.P differs from its declaration: procedure here, class "
          "procedure there"}},
        {"no declaration",
         "    procedure P;\n",
         "procedure TMain.P;\nbegin\nend;\nprocedure TMain.Foo(S: string);\nbegin\nend;\n"
         "procedure Helper;\nbegin\nend;\n",
         {"12:17 TMain.Foo is not declared in TMain"}},
        {"overloads",
         "    function Sum(A, B: Integer): Integer; overload;\n"
         "    function Sum(A, B: Double): Double; overload;\n",
         "function TMain.Sum(A, B: Integer): Integer;\nbegin\nend;\n"
         "function TMain.Sum(A, B: Single): Single;\nbegin\nend;\n",
         {"13:16 Heading of TMain.Sum differs from its nearest declaration, of 2 overloads: A: "
          "Single here, A: Double there"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Whole lists are compared, so a finding too many or a changed order fails just as a
        // missing one does.
        EXPECT_EQ(Findings(c.declarations, c.bodies), c.expected);
    }
}

TEST(FindingsTest, LetsDelphiModeLeaveOutTheParametersOfABody) {
    EXPECT_EQ(Findings("    function F(A: Integer): Integer;\n", "function TMain.F;\nbegin\nend;\n",
                       "delphi"),
              Lines{});
    // The same text under objfpc has to give one finding, which shows that the mode written in the
    // unit makes the difference. Only the count is checked here, not the wording.
    EXPECT_EQ(Findings("    function F(A: Integer): Integer;\n", "function TMain.F;\nbegin\nend;\n",
                       "objfpc")
                  .size(),
              1U);
}

}  // namespace
}  // namespace stubwright::pascal

namespace stubwright::pascal {
namespace {

// The unit with the edits made, from the last to the first.
std::string Edited(std::string text, std::vector<TextEdit> edits) {
    // Spans are offsets into the text before any edit. Working from the back keeps them valid:
    // with edits at 10 and 40, a replacement at 40 may change the length without moving what
    // stands at 10. Spans must not overlap, and two edits that begin at the same offset have no
    // settled order, since std::sort is not stable.
    std::sort(edits.begin(), edits.end(),
              [](const TextEdit& a, const TextEdit& b) { return a.span.begin > b.span.begin; });
    for (const TextEdit& edit : edits) {
        text.replace(edit.span.begin, edit.span.end - edit.span.begin, edit.text);
    }
    return text;
}

// Each case is parsed once, and both directions are worked out from that one parse and applied to
// the untouched unit. Every result is then parsed afresh and must have no findings left.
TEST(HeadingSyncTest, WritesEitherSideFromTheOtherUntilNothingDiffers) {
    struct Case {
        const char* declaration;
        const char* body;
        const char* bodyFixed;         // the body's heading once written from the declaration
        const char* declarationFixed;  // the declaration once written from the body, or empty
    };
    // In the second case the body loses the default values, which stay in the declaration, and the
    // equals sign inside 'a=b' must not be taken for the start of one. Nothing is written the
    // other way for it. The last case keeps cdecl as each side wrote it, with or without a
    // semicolon before it, so only the heading proper is replaced.
    const Case cases[] = {
        {"procedure P(A, B: Integer); virtual;", "procedure TMain.P(A: Integer; B: Int64);",
         "procedure TMain.P(A, B: Integer);", "procedure P(A: Integer; B: Int64); virtual;"},
        {"function F(const S: string = 'a=b'; N: Integer = 2): Integer;",
         "function TMain.F(S: string): Int64;",
         "function TMain.F(const S: string; N: Integer): Integer;", ""},
        {"class procedure P(X: Double);", "procedure TMain.P(X: Single);",
         "class procedure TMain.P(X: Double);", "procedure P(X: Single);"},
        {"procedure P;", "class procedure TMain.P;", "procedure TMain.P;", "class procedure P;"},
        {"procedure P(A: Integer) cdecl;", "procedure TMain.P(B: Integer); cdecl;",
         "procedure TMain.P(A: Integer); cdecl;", "procedure P(B: Integer) cdecl;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.declaration);
        const std::string unit =
            std::string("unit U;\n{$mode objfpc}\ninterface\ntype\n  TMain = class\n    ") +
            c.declaration + "\n  end;\nimplementation\n" + c.body + "\nbegin\nend;\nend.\n";
        const CompletionPlan plan(unit, "U.pas", nullptr);
        ASSERT_EQ(plan.Unit().bodies.size(), 1U);
        // Exactly one finding before the edits proves that the two sides differ, so the empty list
        // afterwards is the work of the edits. The size check above also has to come before
        // bodies[0] is read.
        ASSERT_EQ(FindingsOf(plan, LinkBodies(plan.Unit())).size(), 1U);
        const MethodDeclaration& body = plan.Unit().bodies[0].heading;
        const MethodDeclaration& declaration = plan.Unit().methods[0];

        std::string fixed =
            Edited(unit, BodyHeadingFromDeclaration(plan.Tokens(), body, declaration));
        // The newline before and "begin" after pin the whole heading, so remains of the old one on
        // either side make the search fail.
        EXPECT_NE(fixed.find(std::string("\n") + c.bodyFixed + "\nbegin"), std::string::npos)
            << fixed;
        // The edits moved the offsets, so the old plan no longer describes this text and a new one
        // is needed.
        const CompletionPlan bodyFixed(fixed, "U.pas", nullptr);
        EXPECT_TRUE(FindingsOf(bodyFixed, LinkBodies(bodyFixed.Unit())).empty()) << fixed;

        const std::vector<TextEdit> edits = DeclarationFromBody(plan.Tokens(), body, declaration);
        if (std::string(c.declarationFixed).empty()) {
            EXPECT_TRUE(edits.empty());
            continue;
        }
        fixed = Edited(unit, edits);
        // The indent and the line end pin the full declaration, directives included, so a lost
        // virtual or cdecl would show.
        EXPECT_NE(fixed.find(std::string("    ") + c.declarationFixed + "\n"), std::string::npos)
            << fixed;
        const CompletionPlan declarationFixed(fixed, "U.pas", nullptr);
        EXPECT_TRUE(FindingsOf(declarationFixed, LinkBodies(declarationFixed.Unit())).empty())
            << fixed;
    }
}

}  // namespace
}  // namespace stubwright::pascal
