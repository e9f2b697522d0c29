// Reading a unit for a compiler and its symbols: which branches are read, what is said of those
// that are not, where an error is reported, and that a body is never written twice.
#include <gtest/gtest.h>

#include <string>

#include "Completion.h"
#include "ReadError.h"

namespace stubwright::pascal {
namespace {

// A unit of one class whose members and implementation are given.
std::string UnitOf(const std::string& members, const std::string& implementation,
                   const std::string& beforeType = "") {
    return "unit u;\n{$mode objfpc}\ninterface\n" + beforeType + "type\n  TA = class\n" + members +
           "  end;\nimplementation\n" + implementation + "end.\n";
}

std::string ErrorOf(const std::string& text, const ReadConfiguration& configuration = {}) {
    try {
        CompleteUnit(text, "u.pas", nullptr, configuration);
    } catch (const ReadError& error) {
        return error.Message();
    }
    return "no error";
}

ReadConfiguration Defining(const char* symbol) {
    ReadConfiguration configuration;
    configuration.defines.emplace_back(symbol);
    return configuration;
}

TEST(Configuration, ReadsTheBranchesItsCompilerAndSymbolsTake) {
    const std::string needsExtra =
        UnitOf("    procedure P;\n", "", "{$IFNDEF EXTRA} Stop, EXTRA is needed. {$ENDIF}\n");
    EXPECT_EQ(ErrorOf(needsExtra).rfind("u.pas:4:17: expected a declaration", 0), 0u);
    EXPECT_NE(ErrorOf(needsExtra).find("Free Pascal 3.2.2"), std::string::npos);
    EXPECT_EQ(CompleteUnit(needsExtra, "u.pas", nullptr, Defining("EXTRA")).skeletons.size(), 1u);

    const std::string forWindows =
        UnitOf("    procedure P;\n", "", "{$IF not defined(MSWINDOWS)} Windows only {$IFEND}\n");
    ReadConfiguration delphi;
    delphi.compiler = Compiler::Delphi;
    EXPECT_EQ(CompleteUnit(forWindows, "u.pas", nullptr, delphi).skeletons.size(), 1u);
    delphi.undefines.emplace_back("MSWINDOWS");
    EXPECT_NE(ErrorOf(forWindows, delphi), "no error");
}

TEST(Configuration, NotesAConditionItCannotEvaluateAndTakesItsBranchAsNotTaken) {
    const Completion completion = CompleteUnit(
        UnitOf("    {$IF Declared(TFoo)} procedure P; {$ELSE} procedure Q; {$IFEND}\n", ""),
        "u.pas", nullptr);
    ASSERT_EQ(completion.notes.size(), 1u);
    EXPECT_EQ(completion.notes[0].rfind("u.pas:6:5: cannot tell whether {$IF Declared(TFoo)}", 0),
              0u);
    // Both get their bodies, each inside its own branch.
    ASSERT_EQ(completion.skeletons.size(), 2u);
    EXPECT_EQ(completion.skeletons[1].rfind("{$IF Declared(TFoo)}\n{$ELSE}\nprocedure TA.Q;", 0),
              0u);
}

// try in one branch, begin in the other, one end: read together the branches would swallow Q.
const char* const kConditionalOpener =
    "procedure TA.P;\nbegin\n  {$IFDEF SAFE} try {$ELSE} begin {$ENDIF}\n    Writeln;\n"
    "  {$IFDEF SAFE} finally Writeln; {$ENDIF}\n  end;\nend;\n\nprocedure TA.Q;\nbegin\nend;\n\n";

TEST(Configuration, CountsStatementsInTheBranchesTakenAndNeverWritesASecondBody) {
    for (const ReadConfiguration& configuration : {ReadConfiguration{}, Defining("SAFE")}) {
        const Completion completion = CompleteUnit(
            UnitOf("    procedure P;\n    procedure Q;\n    {$IFDEF SAFE} procedure R; {$ENDIF}\n",
                   kConditionalOpener),
            "u.pas", nullptr, configuration);
        ASSERT_EQ(completion.skeletons.size(), 1u);
        EXPECT_EQ(completion.skeletons[0].rfind("{$IFDEF SAFE}\nprocedure TA.R;", 0), 0u);
        EXPECT_TRUE(completion.notes.empty());
    }
}

TEST(Configuration, PassesOverMethodsOfBranchesThatCannotBeReadWithTheOthers) {
    // Two headings share one body: every branch together reads as a heading without one.
    const Completion completion = CompleteUnit(
        UnitOf("    {$IFDEF WIDE} procedure P(X: Int64); procedure W; {$ELSE} procedure P(X: "
               "Integer); {$ENDIF}\n    procedure Q;\n",
               "{$IFDEF WIDE}\nprocedure TA.P(X: Int64);\n{$ELSE}\nprocedure TA.P(X: Integer);\n"
               "{$ENDIF}\nbegin\nend;\n\n"),
        "u.pas", nullptr);
    ASSERT_EQ(completion.skeletons.size(), 1u);
    EXPECT_EQ(completion.skeletons[0].rfind("procedure TA.Q;", 0), 0u);
    ASSERT_EQ(completion.notes.size(), 1u);
    EXPECT_NE(completion.notes[0].find("methods declared in branches not taken are passed over"),
              std::string::npos);
}

TEST(Configuration, NamesTheOpenerThatWasNeverClosed) {
    struct Case {
        std::string implementation;
        std::string error;
    };
    const Case cases[] = {
        {"procedure TA.P;\nbegin\n  if True then\n  begin\n    Writeln;\nend;\n\nprocedure "
         "TA.Q;\nbegin\nend;\n",
         "u.pas:11:1: 'begin' is not closed by 'end'"},
        {"procedure TA.P;\nbegin\n  case 1 of\n    1: ;\n\ninitialization\nend.\n",
         "u.pas:12:3: 'case' is not closed by 'end'"},
        {"procedure TA.P;\nasm\n  jmp @@end\n@@end:\n\nprocedure TA.Q;\nbegin\nend;\n",
         "u.pas:11:1: 'asm' is not closed by 'end'"},
        {"procedure TA.P;\n\nprocedure TA.Q;\nbegin\nend;\n",
         "u.pas:10:1: no body follows this heading"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf(UnitOf("    procedure P;\n    procedure Q;\n", c.implementation)),
                  c.error)
            << c.implementation;
    }
}

}  // namespace
}  // namespace stubwright::pascal
