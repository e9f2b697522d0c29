// Completing a unit in memory: what is added, where, in which line ends, and what is refused.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Completion.h"
#include "MemoryIncludes.h"
#include "ReadError.h"

namespace stubwright::pascal {
namespace {

std::string Lines(std::initializer_list<const char*> lines, const char* lineBreak = "\n") {
    std::string text;
    for (const char* line : lines) {
        text += line;
        text += lineBreak;
    }
    return text;
}

std::string Body(const std::string& heading, const std::string& var = "i:Integer;",
                 const std::string& result = "") {
    return heading + "\nvar " + var +
           "\nbegin\n    // TODO add your handling code here:\n    \n    " + result + "\nend;\n";
}

std::string Complete(const std::string& text, IncludeFinder* includes = nullptr) {
    const Completion completion = CompleteUnit(text, "u.pas", includes);
    // A second run adds nothing.
    EXPECT_EQ(CompleteUnit(completion.text, "u.pas", includes).text, completion.text);
    return completion.text;
}

std::string ErrorOf(const std::string& text, IncludeFinder* includes = nullptr) {
    try {
        CompleteUnit(text, "u.pas", includes);
    } catch (const ReadError& error) {
        return error.Message();
    }
    return "no error";
}

const std::string kHead = Lines({"unit u;", "{$mode objfpc}", "interface", "type"});

TEST(Complete, AddsBodiesAfterTheTypesLastBodyInDeclarationOrder) {
    const std::string unit = kHead + Lines({
                                         "  TA = class",
                                         "    procedure One;",
                                         "    function Two(X: Byte): Byte;",
                                         "    procedure Three;",
                                         "  end;",
                                         "  TB = class",
                                         "    procedure Four;",
                                         "  end;",
                                         "implementation",
                                         "",
                                         "procedure TA.Three;",
                                         "begin",
                                         "end;",
                                         "",
                                         "procedure Helper;",
                                         "begin",
                                         "end;",
                                         "",
                                         "initialization",
                                         "end.",
                                     });
    const std::string expected =
        kHead +
        Lines({"  TA = class", "    procedure One;", "    function Two(X: Byte): Byte;",
               "    procedure Three;", "  end;", "  TB = class", "    procedure Four;", "  end;",
               "implementation", "", "procedure TA.Three;", "begin", "end;", ""}) +
        Body("procedure TA.One;") + "\n" +
        Body("function TA.Two(X:Byte):Byte;", "Variable:Byte;", "Result:=Variable;") + "\n" +
        Lines({"procedure Helper;", "begin", "end;", ""}) + Body("procedure TB.Four;") + "\n" +
        Lines({"initialization", "end."});
    EXPECT_EQ(Complete(unit), expected);
}

TEST(CompletionPlan, AddsAnySubsetAsTheWholeWouldAndKnowsWhereNamesStand) {
    const std::string unit = kHead + Lines({
                                         "  TA = class",
                                         "    { Größe } procedure One;",
                                         "    operator <= (A, B: TA): Boolean;",
                                         "  end;",
                                         "implementation",
                                         "end.",
                                     });
    const CompletionPlan plan(unit, "u.pas", nullptr);
    ASSERT_EQ(plan.Bodies().size(), 2u);
    const auto text = [&](const SourceSpan& span) {
        return unit.substr(span.begin, span.end - span.begin);
    };
    EXPECT_EQ(text(plan.Bodies()[0].method->nameSpan), "One");
    EXPECT_EQ(text(plan.Bodies()[1].method->nameSpan), "<=");
    ASSERT_EQ(plan.Unit().types.size(), 1u);
    EXPECT_EQ(text(plan.Unit().types[0].span).substr(0, 12), "TA = class\n ");
    EXPECT_EQ(text(plan.Unit().types[0].span).back(), ';');

    // The second body alone lands on the same lines as it does with the first before it.
    const std::vector<Insertion> second = plan.InsertionsFor({&plan.Bodies()[1]});
    ASSERT_EQ(second.size(), 1u);
    const std::string whole = CompleteUnit(unit, "u.pas", nullptr).text;
    std::string alone = unit;
    alone.insert(second[0].offset, second[0].text);
    EXPECT_EQ(second[0].text, "\n" + plan.SkeletonOf(plan.Bodies()[1]) + "\n");
    EXPECT_NE(whole.find(second[0].text), std::string::npos);
    EXPECT_EQ(alone.substr(alone.size() - 5), "end.\n");
}

TEST(Complete, KeepsTheUnitsLineEndsAndEveryByte) {
    for (const char* lineBreak : {"\r\n", "\n", "\r"}) {
        const std::string unit =
            Lines({"unit u; // ünïcode ok", "interface", "type", "  TA = class",
                   "    procedure P;\t", "  end;", "implementation", "end."},
                  lineBreak);
        const Completion completion = CompleteUnit(unit, "u.pas", nullptr);
        ASSERT_EQ(completion.insertions.size(), 1u);
        const Insertion& added = completion.insertions.front();
        EXPECT_EQ(completion.text,
                  unit.substr(0, added.offset) + added.text + unit.substr(added.offset));
        // Appended, not "\n" + ...: GCC 12 warns of an overlap in that operator+ (-Wrestrict).
        std::string body(1, '\n');
        body += Body("procedure TA.P;");
        body += '\n';
        for (size_t at = 0; (at = body.find('\n', at)) != std::string::npos;) {
            body.replace(at, 1, lineBreak);
            at += std::string_view(lineBreak).size();
        }
        EXPECT_EQ(added.text, body) << "line ends " << unit.substr(7, 2);
    }
}

TEST(Complete, MatchesBodiesByOwnerNameAndParameterTypes) {
    const std::string unit = kHead + Lines({
                                         "  TA = class",
                                         "    function Sum(A, B: Integer): Integer; overload;",
                                         "    function Sum(A, B: Double): Double; overload;",
                                         "    procedure Bare(X: Integer);",
                                         "    procedure Twice(X: Integer);",
                                         "    procedure Put(P: PAnsiChar); overload;",
                                         "    procedure Put(P: PAnsiChar; N: Integer); overload;",
                                         "  end;",
                                         "  TB = class",
                                         "    function Sum(A, B: Integer): Integer;",
                                         "  end;",
                                         "implementation",
                                         "function ta.SUM(x: integer; y: INTEGER): integer;",
                                         "begin",
                                         "end;",
                                         "procedure TA.Bare;",
                                         "begin",
                                         "end;",
                                         "procedure TA.Put(P: PAnsiChar); begin end;",
                                         "procedure TA.Put(P: PChar; N: Integer); begin end;",
                                         "end.",
                                     });
    const std::string completed = Complete(unit);
    EXPECT_NE(completed.find("function TA.Sum(A:Double; B:Double):Double;"), std::string::npos);
    EXPECT_EQ(completed.find("function TA.Sum(A:Integer"), std::string::npos);
    EXPECT_EQ(completed.find("procedure TA.Bare("), std::string::npos);
    EXPECT_NE(completed.find("function TB.Sum(A:Integer; B:Integer):Integer;"), std::string::npos);
    EXPECT_NE(completed.find("procedure TA.Twice(X:Integer);"), std::string::npos);
    // An alias in one overload's body: the only body and declaration of its shape left.
    EXPECT_EQ(completed.find("procedure TA.Put(P:PAnsiChar"), std::string::npos);
}

TEST(Complete, TellsClassConstructorsAndConversionsByResultApart) {
    const std::string unit =
        "unit u;\n{$mode delphi}\ninterface\ntype\n  TA = class\n    class constructor "
        "Create;\n    constructor Create;\n  end;\n  TV = record\n    class operator "
        "Explicit(const A: TV): Boolean;\n    class operator Explicit(const A: TV): Int64;\n"
        "  end;\nimplementation\nclass constructor TA.Create;\nbegin\nend;\nclass operator "
        "TV.Explicit(const A: TV): Boolean;\nbegin\nend;\nend.\n";
    const std::string completed = Complete(unit);
    EXPECT_NE(completed.find("\nconstructor TA.Create;\n"), std::string::npos);
    EXPECT_NE(completed.find("class operator TV.Explicit(const A:TV):Int64;"), std::string::npos);
}

TEST(Complete, ReadsWhatHasNoBodyAsSuch) {
    const std::string unit =
        kHead + Lines({
                    "  TFwd = class;",
                    "  TRef = class of TFwd;",
                    "  TErr = class(Exception);",
                    "  IThing = interface ['{00000000-0000-0000-0000-000000000000}']",
                    "    procedure DoIt;",
                    "  end;",
                    "  TProc = procedure(X: Integer) of object;",
                    "  TCall = function: Integer; cdecl;",
                    "  TA = class(TInterfacedObject, IThing)",
                    "    procedure Abstract1; virtual; abstract;",
                    "    procedure Ext; external 'lib';",
                    "    function IThing.DoIt = MyDoIt;",
                    "    procedure MyDoIt;",
                    "    property Value: Integer read FValue write SetValue; default;",
                    "    const Text = 'procedure Fake;';",
                    "  end;",
                    "procedure Lib; cdecl; external 'lib' name 'lib_x';",
                    "{ procedure InComment; }",
                    "implementation",
                    "(* procedure TA.MyDoIt; begin end; *)",
                    "// procedure TA.MyDoIt; begin end;",
                    "const S = 'procedure TA.MyDoIt; begin end;';",
                    "end.",
                });
    const Completion completion = CompleteUnit(unit, "u.pas", nullptr);
    ASSERT_EQ(completion.skeletons.size(), 1u);
    EXPECT_EQ(completion.skeletons.front(), Body("procedure TA.MyDoIt;"));
}

TEST(Complete, AddsRoutinesOfTheInterfaceAndTypesOfTheImplementation) {
    const std::string unit = kHead + Lines({
                                         "{$modeswitch advancedrecords}",
                                         "  TA = record",
                                         "    X: Integer;",
                                         "    class operator +(const A, B: TA): TA;",
                                         "  end;",
                                         "procedure Run(const S: string = 'x'); stdcall;",
                                         "implementation",
                                         "type",
                                         "  THidden = class",
                                         "    type TInner = class",
                                         "      constructor Create;",
                                         "    end;",
                                         "  end;",
                                         "end.",
                                     });
    const std::string completed = Complete(unit);
    for (const char* heading :
         {"class operator TA.+(const A:TA; const B:TA):TA;",
          "procedure Run(const S:string); stdcall;", "constructor THidden.TInner.Create;"}) {
        EXPECT_NE(completed.find(std::string("\n") + heading + "\n"), std::string::npos) << heading;
    }
}

TEST(Complete, NamesGenericOwnersAsTheirModeWants) {
    const std::string unit = Lines({
        "unit u;",
        "interface",
        "type",
        "  generic TObj<T> = class",
        "    function Get: T;",
        "  end;",
        "  TDel<K, V: class> = class",
        "    function Get(Key: K): V;",
        "    type TNode = class procedure Visit; end;",
        "  end;",
        "implementation",
        "end.",
    });
    const std::string completed = Complete(unit);
    EXPECT_NE(completed.find("\nfunction TObj.Get:T;\n"), std::string::npos);
    EXPECT_NE(completed.find("\nfunction TDel<K,V>.Get(Key:K):V;\n"), std::string::npos);
    EXPECT_NE(completed.find("\nprocedure TDel<K,V>.TNode.Visit;\n"), std::string::npos);
}

TEST(Complete, PicksLocalsThatClashWithNoMemberOrParameter) {
    const std::string unit = kHead + Lines({
                                         "  TBase = class",
                                         "    i: Integer;",
                                         "  end;",
                                         "  TA = class(TBase)",
                                         "    property Variable: Integer read i;",
                                         "    function F(I1: Integer): Byte;",
                                         "    procedure P;",
                                         "  end;",
                                         "implementation",
                                         "end.",
                                     });
    const std::string completed = Complete(unit);
    EXPECT_NE(completed.find(
                  Body("function TA.F(I1:Integer):Byte;", "Variable1:Byte;", "Result:=Variable1;")),
              std::string::npos);
    EXPECT_NE(completed.find(Body("procedure TA.P;", "i1:Integer;")), std::string::npos);
}

TEST(Complete, WrapsBodiesInTheirDeclarationsConditions) {
    const std::string unit = kHead + Lines({
                                         "  TA = class",
                                         "  {$IFDEF WINDOWS}",
                                         "    procedure Win;",
                                         "  {$ELSEIF defined(UNIX)}",
                                         "    procedure Unix;",
                                         "  {$ELSE}",
                                         "    {$ifndef X}procedure Other;{$endif}",
                                         "  {$ENDIF}",
                                         "    procedure Always;",
                                         "  end;",
                                         "implementation",
                                         "{$IFDEF DEBUG}",
                                         "procedure TA.Always;",
                                         "begin",
                                         "end;",
                                         "{$ENDIF}",
                                         "end.",
                                     });
    const std::string completed = Complete(unit);
    const std::string expected =
        "{$ENDIF}\n\n{$IFDEF WINDOWS}\n" + Body("procedure TA.Win;") +
        "{$ENDIF}\n\n{$IFDEF WINDOWS}\n{$ELSEIF defined(UNIX)}\n" + Body("procedure TA.Unix;") +
        "{$ENDIF}\n\n{$IFDEF WINDOWS}\n{$ELSEIF defined(UNIX)}\n{$ELSE}\n{$ifndef X}\n" +
        Body("procedure TA.Other;") + "{$ENDIF}\n{$ENDIF}\n\n" +
        // Always has a body only where DEBUG is defined: it gets one for the other branch.
        "{$IFDEF DEBUG}\n{$ELSE}\n" + Body("procedure TA.Always;") + "{$ENDIF}\n\nend.\n";
    EXPECT_EQ(completed.substr(completed.size() - expected.size()), expected) << completed;
}

TEST(Complete, GivesABodyOnlyToTheBranchesThatLackOne) {
    const auto completed = [](const std::string& implementation) {
        return Complete(kHead + "  TA = class\n    procedure P;\n  end;\nimplementation\n" +
                        implementation + "end.\n");
    };
    // A body in each branch, the last one {$ELSE}: nothing is missing.
    const std::string both =
        "{$IFDEF A}\nprocedure TA.P; begin end;\n{$ELSEIF defined(B)}\nprocedure TA.P; begin "
        "end;\n{$ELSE}\nprocedure TA.P; begin end;\n{$ENDIF}\n";
    EXPECT_EQ(completed(both).find("TODO"), std::string::npos);
    // Bodies for A and B only: one more where neither is defined.
    const std::string some =
        "{$IFDEF A}\nprocedure TA.P; begin end;\n{$ELSEIF defined(B)}\nprocedure TA.P; begin "
        "end;\n{$ENDIF}\n";
    EXPECT_NE(completed(some).find("{$IFDEF A}\n{$ELSEIF defined(B)}\n{$ELSE}\n" +
                                   Body("procedure TA.P;") + "{$ENDIF}\n"),
              std::string::npos);
    // A body only in a later branch is not followed: nothing is added rather than risk a second.
    EXPECT_EQ(completed("{$IFDEF A}\n{$ELSE}\nprocedure TA.P; begin end;\n{$ENDIF}\n").find("TODO"),
              std::string::npos);
}

TEST(Complete, ReadsIncludeFilesWhereTheyStand) {
    MemoryIncludes includes({{"decl.inc", "procedure Two;\n{$I more.inc}"},
                             {"more.inc", "procedure Three;"},
                             {"bodies.inc", "procedure TA.Two; begin end;"}});
    const std::string unit = kHead + Lines({
                                         "  TA = class",
                                         "    procedure One;",
                                         "    {$I decl.inc}",
                                         "  end;",
                                         "implementation",
                                         "{$INCLUDE bodies.inc}",
                                         "{$I+} {$I %DATE%}",
                                         "end.",
                                     });
    const Completion completion = CompleteUnit(unit, "u.pas", &includes);
    ASSERT_EQ(completion.skeletons.size(), 2u);
    EXPECT_EQ(completion.skeletons[0], Body("procedure TA.One;"));
    EXPECT_EQ(completion.skeletons[1], Body("procedure TA.Three;"));
}

TEST(Complete, RefusesWhatItCannotRead) {
    MemoryIncludes none({});
    struct Case {
        std::string unit;
        const char* message;
    };
    for (const Case& c : {
             Case{kHead + Lines({"  TA = class", "    {$I missing.inc}", "  end;", "implementation",
                                 "end."}),
                  "u.pas:6:5: cannot find include file missing.inc"},
             Case{Lines({"program p;", "begin", "end."}),
                  "u.pas:1:1: only a unit can be completed, this is a program"},
             Case{kHead + Lines({"  TA = class", "    procedure P(A: Integer;", "  end;"}),
                  "u.pas:7:3: expected a parameter name, found 'end'"},
             Case{kHead + Lines({"  TA = record", "    procedure P;", "  end;", "implementation",
                                 "end."}),
                  "u.pas:6:5: methods in a record need {$modeswitch advancedrecords}"},
             Case{kHead + Lines({"  {$IFDEF X}", "implementation", "end."}),
                  "u.pas:5:3: {$IFDEF X} is not closed by {$ENDIF}"},
             Case{kHead + Lines({"  TA = class", "    procedure P;", "  end;", "implementation",
                                 "procedure TA.Q; begin end; end."}),
                  "u.pas:9:28: cannot add bodies before 'end.': it does not start its line"},
             Case{Lines({"unit u;", "interface", "const S = 'open;", "implementation", "end."}),
                  "u.pas:3:11: string is not closed"},
             Case{Lines({"unit u;", "interface", "{ open", "implementation", "end."}),
                  "u.pas:3:1: comment is not closed"},
             Case{Lines({"unit u;", "interface", "implementation",
                         "procedure P; begin if X then begin end;", "end."}),
                  "u.pas:5:4: expected ';', found '.'"},
             Case{Lines({"unit u;", "interface", "implementation", "procedure P; begin X;"}),
                  "u.pas:4:14: 'begin' is not closed by 'end'"},
             Case{Lines({"unit u;", "interface", "implementation", "initialization",
                         "  if X then begin Y; end;", "end"}),
                  "u.pas:7:1: expected 'end.', found the end of the text"},
         }) {
        EXPECT_EQ(ErrorOf(c.unit, &none), c.message);
    }
}

TEST(Complete, ReadsRecordMethodsInDelphiModeOrWithTheSwitch) {
    for (const char* modes :
         {"{$mode delphi}", "{$mode objfpc}{$modeswitch advancedrecords}", ""}) {
        const std::string unit = Lines({"unit u;", modes, "interface", "type", "  TA = record",
                                        "    procedure P;", "  end;", "implementation", "end."});
        EXPECT_EQ(CompleteUnit(unit, "u.pas", nullptr).skeletons.size(), 1u) << modes;
    }
}

TEST(Complete, LeavesACompleteUnitAlone) {
    const std::string unit =
        kHead +
        Lines({"  TA = class", "    procedure P;", "  end;", "implementation", "procedure TA.P;",
               "var", "  X: record A: Integer; end;", "  procedure Nested; begin end;", "begin",
               "  case X.A of 1: try asm nop end; finally end; end;", "end;", "end."});
    const Completion completion = CompleteUnit(unit, "u.pas", nullptr);
    EXPECT_TRUE(completion.insertions.empty());
    EXPECT_EQ(completion.text, unit);
}

}  // namespace
}  // namespace stubwright::pascal
