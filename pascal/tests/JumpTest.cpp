// Jumping between a method's declaration and its body: overloads told apart, from anywhere in the
// heading, across include files, and nothing where the other side is not written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BodyLinks.h"
#include "Completion.h"
#include "Jumps.h"
#include "MemoryIncludes.h"

namespace stubwright::pascal {
namespace {

const std::string kUnit = R"(unit Shapes;
{$mode objfpc}{$H+}
interface
type
  TShape = class
  public
    function Sum(A, B: Integer): Integer; overload;
    function Sum(A, B: Double): Double; overload;
    procedure Draw(Scale: Integer); virtual;
    procedure Hide;
  type
    TPart = class
      procedure Move(X: Integer);
    end;
  end;

implementation

function TShape.Sum(A, B: Double): Double;
begin
  Result := A + B;
end;

function TShape.Sum(A, B: Integer): Integer;
begin
  Result := A + B;
end;

procedure TShape.Draw(Scale: LongInt);
begin
end;

procedure TShape.TPart.Move(X: Integer);
begin
end;

end.
)";

// Where a text first stands in the unit, and how far into it.
struct Place {
    const char* text;
    size_t shift = 0;
    size_t In(const std::string& unit) const { return unit.find(text) + shift; }
};

// Each target as OFFSET:NAME.
std::vector<std::string> Jump(const std::string& text, size_t offset, JumpTo to) {
    const CompletionPlan plan(text, "Shapes.pas", nullptr);
    std::vector<std::string> names;
    for (const SourceSpan& span : JumpFrom(plan.Unit(), LinkBodies(plan.Unit()), 0, offset, to)) {
        names.push_back(std::to_string(span.begin) + ":" +
                        text.substr(span.begin, span.end - span.begin));
    }
    return names;
}

TEST(JumpTest, GoesBetweenDeclarationAndBodyTellingOverloadsApart) {
    struct Case {
        Place from;
        JumpTo to;
        Place target;  // where the name jumped to starts; empty text for no jump
        const char* name;
    };
    const Case cases[] = {
        {{"Sum(A, B: Integer): Integer; overload"},
         JumpTo::Other,
         {"TShape.Sum(A, B: Integer)", 7},
         "Sum"},
        {{"Sum(A, B: Double): Double; overload"},
         JumpTo::Other,
         {"TShape.Sum(A, B: Double)", 7},
         "Sum"},
        {{"TShape.Sum(A, B: Double)", 7},
         JumpTo::Other,
         {"Sum(A, B: Double): Double; overload"},
         "Sum"},
        // From a parameter's type, and from the kind word.
        {{"Integer): Integer; overload", 3}, JumpTo::Body, {"TShape.Sum(A, B: Integer)", 7}, "Sum"},
        {{"function TShape.Sum(A, B: Integer)", 2},
         JumpTo::Declaration,
         {"Sum(A, B: Integer): Integer; overload"},
         "Sum"},
        // A parameter retyped in the body, the only method of its name: still its body.
        {{"Draw(Scale: Integer)"}, JumpTo::Other, {"TShape.Draw", 7}, "Draw"},
        {{"Move(X: Integer);\n    end"}, JumpTo::Other, {"TShape.TPart.Move", 13}, "Move"},
        {{"TShape.TPart.Move", 13}, JumpTo::Other, {"Move(X: Integer);\n    end"}, "Move"},
        // Only the asked direction; no body written; no heading there.
        {{"Draw(Scale: Integer)"}, JumpTo::Declaration, {""}, ""},
        {{"Hide;"}, JumpTo::Other, {""}, ""},
        {{"Result := A + B"}, JumpTo::Other, {""}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from.text) + " +" + std::to_string(c.from.shift));
        const std::vector<std::string> jumped = Jump(kUnit, c.from.In(kUnit), c.to);
        if (std::string(c.name).empty()) {
            EXPECT_TRUE(jumped.empty());
        } else {
            EXPECT_EQ(jumped,
                      std::vector<std::string>{std::to_string(c.target.In(kUnit)) + ":" + c.name});
        }
    }
}

TEST(JumpTest, ReachesBodiesInIncludeFiles) {
    const std::string unit =
        "unit U;\n{$mode objfpc}\ninterface\ntype\n  TA = class\n    procedure P(X: Integer);\n"
        "  end;\nimplementation\n{$I bodies.inc}\nend.\n";
    const std::string bodies = "procedure TA.P(X: Integer);\nbegin\nend;\n";
    MemoryIncludes includes({{"bodies.inc", bodies}});
    const CompletionPlan plan(unit, "U.pas", &includes);
    const std::vector<SourceSpan> targets =
        JumpFrom(plan.Unit(), LinkBodies(plan.Unit()), 0, unit.find("P(X"), JumpTo::Other);
    ASSERT_EQ(targets.size(), 1U);
    EXPECT_EQ(plan.Tokens().FileName(targets[0].file), "bodies.inc");
    EXPECT_EQ(bodies.substr(targets[0].begin, targets[0].end - targets[0].begin), "P");
}

}  // namespace
}  // namespace stubwright::pascal
