// The declaration line and the skeleton, byte for byte.
#include <gtest/gtest.h>

#include "Generate.h"

namespace stubwright {
namespace {

// Compares generated text with literal expected text, so a changed blank, colon or line end fails.
// Method builds a description, Lines builds the expected skeleton, and the table-driven test
// passes the same description to GenerateDeclaration and GenerateSkeleton. The last test calls the
// functions for the single pieces, which shows which marks belong to which piece.
struct GenerationCase {
    const char* label;
    MethodDescription method;
    std::string declaration;
    std::string skeleton;  // empty: not checked
};

// Ends each line with CR LF, the last one included, so Lines({"begin", "end;"}) gives
// "begin\r\nend;\r\n".
std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// The owner comes last only because it has a default; most cases use "TForm1".
MethodDescription Method(std::string kind, std::string name, std::string returnType,
                         std::vector<Parameter> parameters, std::string owner = "TForm1") {
    // The aggregate is filled by position as kind, name, owner class, return type, parameters,
    // which is not the order of this helper's arguments. The strings would swap silently if the
    // order changed.
    return {std::move(kind), std::move(name), std::move(owner), std::move(returnType),
            ParameterTable(std::move(parameters))};
}

class Generation : public ::testing::TestWithParam<GenerationCase> {};

TEST_P(Generation, WritesDeclarationAndSkeletonToTheByte) {
    const GenerationCase& c = GetParam();
    EXPECT_EQ(GenerateDeclaration(c.method), c.declaration);
    // Cases about the parameter list or the name leave the skeleton empty, as the declaration
    // alone shows the point.
    if (!c.skeleton.empty()) {
        EXPECT_EQ(GenerateSkeleton(c.method), c.skeleton);
    }
}

// The first row decides whether a list is written at all: {"A", ""} before {"B", "Byte"} gives
// "procedure P;". Once it is complete, later rows are written as they stand, so {"X", "Byte"}
// before {"", ""} gives "(X:Byte; :)". The kind is compared with case: "Function" is copied to the
// output but gets no return type and the procedure's body. The label becomes part of the test
// name, so it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Generation,
    ::testing::Values(
        GenerationCase{
            "FunctionSum",
            Method("function", "Sum", "Integer", {{"A", "Integer"}, {"B", "Integer"}}),
            "function Sum(A:Integer; B:Integer):Integer;",
            Lines({"function TForm1.Sum(A:Integer; B:Integer):Integer;", "var Variable:Integer;",
                   "begin", "    // TODO add your handling code here:", "    ",
                   "    Result:=Variable;", "end;"})},
        GenerationCase{"ProcedureReset", Method("procedure", "Reset", "Nothing", {}),
                       "procedure Reset;",
                       Lines({"procedure TForm1.Reset;", "var i:Integer;", "begin",
                              "    // TODO add your handling code here:", "    ", "    ", "end;"})},
        GenerationCase{"FirstRowWithoutTypeWritesNoList",
                       Method("procedure", "P", "", {{"A", ""}, {"B", "Byte"}}), "procedure P;",
                       ""},
        GenerationCase{"FirstRowWithoutNameWritesNoList",
                       Method("procedure", "P", "", {{"", "Byte"}, {"B", "Byte"}}), "procedure P;",
                       ""},
        GenerationCase{"LaterBlankRowWritesColonAlone",
                       Method("procedure", "P", "", {{"X", "Byte"}, {"", ""}}),
                       "procedure P(X:Byte; :);", ""},
        GenerationCase{"FunctionWithEmptyReturnType", Method("function", "F", "", {}),
                       "function F:;",
                       Lines({"function TForm1.F:;", "var Variable:;", "begin",
                              "    // TODO add your handling code here:", "    ",
                              "    Result:=Variable;", "end;"})},
        GenerationCase{"EmptyNameKeepsTheBlank", Method("procedure", "", "", {{"A", "Integer"}}),
                       "procedure (A:Integer);", ""},
        GenerationCase{"KindInAnotherCaseIsAProcedure", Method("Function", "F", "Integer", {}),
                       "Function F;",
                       Lines({"Function TForm1.F;", "var i:Integer;", "begin",
                              "    // TODO add your handling code here:", "    ", "    ", "end;"})},
        GenerationCase{"NothingIsCopiedTrimmedOrEscaped",
                       Method("function", " My Name ", "array of Byte",
                              {{"a b", "T=1"}, {"Ünï", "ström"}}, " TMy\tForm "),
                       "function  My Name (a b:T=1; Ünï:ström):array of Byte;",
                       Lines({"function  TMy\tForm . My Name (a b:T=1; Ünï:ström):array of Byte;",
                              "var Variable:array of Byte;", "begin",
                              "    // TODO add your handling code here:", "    ",
                              "    Result:=Variable;", "end;"})}),
    [](const ::testing::TestParamInfo<GenerationCase>& row) { return row.param.label; });

TEST(Generators, YieldTheirPiecesAndKeepNoState) {
    const MethodDescription function =
        Method("function", "Sum", "Integer", {{"A", "Integer"}, {"B", "Integer"}});
    // The brackets belong to the parameter piece and the colon to the return piece, so both can
    // vanish whole for a procedure without parameters.
    EXPECT_EQ(GenerateParameters(function), "(A:Integer; B:Integer)");
    EXPECT_EQ(GenerateReturn(function), ":Integer");
    // The word "var" is not part of this piece; it appears in the skeleton's line.
    EXPECT_EQ(GenerateVar(function), "Variable:Integer;");
    EXPECT_EQ(GenerateResult(function), "Result:=Variable;");
    // Two calls on one description must agree, which would fail if a generator carried anything
    // over from the call before.
    EXPECT_EQ(GenerateSkeleton(function), GenerateSkeleton(function));

    const MethodDescription procedure = Method("procedure", "Reset", "Nothing", {});
    EXPECT_EQ(GenerateParameters(procedure), "");
    // The stored return type "Nothing" is ignored for a procedure.
    EXPECT_EQ(GenerateReturn(procedure), "");
    EXPECT_EQ(GenerateVar(procedure), "i:Integer;");
    // An empty result is why the procedure skeletons above hold a second line of four blanks where
    // a function has its assignment.
    EXPECT_EQ(GenerateResult(procedure), "");
}

}  // namespace
}  // namespace stubwright
