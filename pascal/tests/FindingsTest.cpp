// Where declarations and bodies are not in step: each finding, what it says and where, and what
// the language allows to differ.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BodyLinks.h"
#include "Completion.h"
#include "Findings.h"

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
        EXPECT_EQ(Findings(c.declarations, c.bodies), c.expected);
    }
}

TEST(FindingsTest, LetsDelphiModeLeaveOutTheParametersOfABody) {
    EXPECT_EQ(Findings("    function F(A: Integer): Integer;\n", "function TMain.F;\nbegin\nend;\n",
                       "delphi"),
              Lines{});
    EXPECT_EQ(Findings("    function F(A: Integer): Integer;\n", "function TMain.F;\nbegin\nend;\n",
                       "objfpc")
                  .size(),
              1U);
}

}  // namespace
}  // namespace stubwright::pascal
