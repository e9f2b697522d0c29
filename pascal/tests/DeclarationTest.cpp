// Declarations read on their own and written back: the heading a skeleton starts with, and the
// declaration line in the generator's form.
#include <gtest/gtest.h>

#include <string>

#include "DeclarationReader.h"
#include "Skeleton.h"

namespace stubwright::pascal {
namespace {

struct HeadingCase {
    const char* label;
    const char* declaration;
    const char* heading;  // as the skeleton's first line, owner TForm1 unless qualified
};

void PrintTo(const HeadingCase& c, std::ostream* out) {
    *out << c.label;
}

MethodDeclaration Read(const std::string& text) {
    const DeclarationReading reading = ReadFirstDeclaration(text);
    EXPECT_TRUE(reading.method) << text << ": " << reading.error;
    return reading.method.value_or(MethodDeclaration{});
}

class Heading : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(Heading, IsWrittenInTheGeneratorsForm) {
    const MethodDeclaration method = Read(GetParam().declaration);
    EXPECT_EQ(HeadingLine(method, method.owner.empty() ? "TForm1" : method.owner),
              GetParam().heading);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Heading,
    ::testing::Values(
        HeadingCase{"Procedure", "procedure Reset;", "procedure TForm1.Reset;"},
        HeadingCase{"KeywordsInAnyCase", "PROCEDURE Reset;", "procedure TForm1.Reset;"},
        HeadingCase{"GroupedParametersExpanded", "function Sum(A, B: Integer): Integer;",
                    "function TForm1.Sum(A:Integer; B:Integer):Integer;"},
        HeadingCase{"ModifiersKept",
                    "procedure P(const A: string; var B: Integer; out C, D: Byte; constref E: "
                    "TRect);",
                    "procedure TForm1.P(const A:string; var B:Integer; out C:Byte; out D:Byte; "
                    "constref E:TRect);"},
        HeadingCase{"UntypedParameters", "procedure Move(const Source; var Dest; Count: SizeInt);",
                    "procedure TForm1.Move(const Source; var Dest; Count:SizeInt);"},
        HeadingCase{"OpenArraysAndArrayOfConst",
                    "function Format(const Fmt: string; const Args: array of const; A: array "
                    "of   Integer): string;",
                    "function TForm1.Format(const Fmt:string; const Args:array of const; A:array "
                    "of Integer):string;"},
        HeadingCase{"DefaultValuesLeftOut", "procedure P(A: Integer = 5; const S: string = 'x;y');",
                    "procedure TForm1.P(A:Integer; const S:string);"},
        HeadingCase{"DirectivesLeftOut",
                    "function F: Boolean; overload; virtual; abstract; inline; deprecated 'no';",
                    "function TForm1.F:Boolean;"},
        HeadingCase{"CallingConventionKept", "procedure CB(X: Pointer); virtual; cdecl;",
                    "procedure TForm1.CB(X:Pointer); cdecl;"},
        HeadingCase{"StdcallKept", "function WndProc(H: THandle): LongInt; stdcall; overload;",
                    "function TForm1.WndProc(H:THandle):LongInt; stdcall;"},
        HeadingCase{"QualifiedOwner", "function TMain.Sum(A: Integer): Integer;",
                    "function TMain.Sum(A:Integer):Integer;"},
        HeadingCase{"NestedOwner", "procedure TOuter.TInner.Run;", "procedure TOuter.TInner.Run;"},
        HeadingCase{"Constructor", "constructor Create(AOwner: TComponent); override;",
                    "constructor TForm1.Create(AOwner:TComponent);"},
        HeadingCase{"Destructor", "destructor Destroy; override;", "destructor TForm1.Destroy;"},
        HeadingCase{"ClassFunctionStatic", "class function New: TForm1; static;",
                    "class function TForm1.New:TForm1;"},
        HeadingCase{"ClassProcedure", "class procedure Register;",
                    "class procedure TForm1.Register;"},
        HeadingCase{"ClassConstructor", "class constructor Init;",
                    "class constructor TForm1.Init;"},
        HeadingCase{"ClassOperatorSymbol", "class operator +(const A, B: TVec): TVec;",
                    "class operator TForm1.+(const A:TVec; const B:TVec):TVec;"},
        HeadingCase{"ClassOperatorTwoSymbols", "class operator <=(A, B: TVec): Boolean;",
                    "class operator TForm1.<=(A:TVec; B:TVec):Boolean;"},
        HeadingCase{"ClassOperatorNamed", "class operator Implicit(A: Integer): TVec;",
                    "class operator TForm1.Implicit(A:Integer):TVec;"},
        HeadingCase{"ClassOperatorAssign", "class operator :=(A: Integer): TVec;",
                    "class operator TForm1.:=(A:Integer):TVec;"},
        HeadingCase{"GenericMethodObjfpc", "generic function Conv<T, U: class>(X: T): U;",
                    "generic function TForm1.Conv<T,U>(X:T):U;"},
        HeadingCase{"GenericMethodDelphi", "function Conv<T>(X: T): T;",
                    "function TForm1.Conv<T>(X:T):T;"},
        HeadingCase{"SpecializedTypes",
                    "function Map(L: specialize TList<Integer>): specialize TArray<string>;",
                    "function TForm1.Map(L:specialize TList<Integer>):specialize TArray<string>;"},
        HeadingCase{"NestedGenericCloses", "function F(D: TDictionary<string, TList<Byte>>): Byte;",
                    "function TForm1.F(D:TDictionary<string, TList<Byte>>):Byte;"},
        HeadingCase{"MessageHandler", "procedure WMPaint(var Msg: TWMPaint); message WM_PAINT;",
                    "procedure TForm1.WMPaint(var Msg:TWMPaint);"},
        HeadingCase{"CommentsAreNoCode",
                    "procedure {a(b: c)} P(// X: Integer)\n A: Integer (* ; B: Byte *));",
                    "procedure TForm1.P(A:Integer);"},
        HeadingCase{"VisibilityBeforeIsPassedOver", "  strict private procedure Hidden;",
                    "procedure TForm1.Hidden;"},
        HeadingCase{"SemicolonMayBeMissing", "function Sum(A, B: Integer): Integer",
                    "function TForm1.Sum(A:Integer; B:Integer):Integer;"},
        HeadingCase{"OnlyTheFirstDeclaration", "procedure A; procedure B;", "procedure TForm1.A;"}),
    [](const ::testing::TestParamInfo<HeadingCase>& param) { return param.param.label; });

TEST(DeclarationLine, KeepsDefaultsAndDirectives) {
    EXPECT_EQ(DeclarationLine(Read("function Sum(A, B: Integer): Integer; overload;")),
              "function Sum(A:Integer; B:Integer):Integer; overload;");
    EXPECT_EQ(DeclarationLine(Read("procedure TMain.P(const S: string = 'a''b'; N: Byte = 2 * "
                                   "3); virtual; abstract;")),
              "procedure P(const S:string = 'a''b'; N:Byte = 2 * 3); virtual; abstract;");
    EXPECT_EQ(DeclarationLine(Read("procedure Load(const Name: string); external 'lib' name "
                                   "'load_it';")),
              "procedure Load(const Name:string); external 'lib' name 'load_it';");
}

TEST(Skeleton, HasTheSevenLinesWithAResultOnlyWhenThereIsOne) {
    const MethodDeclaration function = Read("function TMain.Sum(A, B: Integer): Integer;");
    EXPECT_EQ(SkeletonText(function, function.owner, {}, "\r\n"),
              "function TMain.Sum(A:Integer; B:Integer):Integer;\r\n"
              "var Variable:Integer;\r\n"
              "begin\r\n"
              "    // TODO add your handling code here:\r\n"
              "    \r\n"
              "    Result:=Variable;\r\n"
              "end;\r\n");
    const MethodDeclaration constructor = Read("constructor Create;");
    EXPECT_EQ(SkeletonText(constructor, "TMain", {}, "\n"),
              "constructor TMain.Create;\nvar i:Integer;\nbegin\n"
              "    // TODO add your handling code here:\n    \n    \nend;\n");
    const MethodDeclaration op = Read("class operator +(A, B: TVec): TVec;");
    EXPECT_NE(SkeletonText(op, "TVec", {}, "\n").find("Result:=Variable;"), std::string::npos);
}

TEST(LocalNames, AvoidParametersMembersAndTheMethodsOwnName) {
    struct Case {
        const char* declaration;
        std::vector<std::string> members;
        const char* counter;
        const char* result;
    };
    for (const Case& c : {
             Case{"procedure P(A: Integer);", {}, "i", "Variable"},
             Case{"procedure P(I: Integer);", {}, "i1", "Variable"},
             Case{"procedure P(i, I1: Integer);", {}, "i2", "Variable"},
             Case{"function F(Variable: Integer): Byte;", {}, "i", "Variable1"},
             Case{"procedure P;", {"i", "variable", "variable1"}, "i1", "Variable2"},
             Case{"function Variable: Byte;", {}, "i", "Variable1"},
             Case{"generic function F<I>(X: I): I;", {}, "i1", "Variable"},
         }) {
        const LocalNames names = FreeLocalNames(Read(c.declaration), c.members);
        EXPECT_EQ(names.counter, c.counter) << c.declaration;
        EXPECT_EQ(names.result, c.result) << c.declaration;
    }
}

TEST(ReadFirstDeclaration, RefusesWhatIsNoDeclaration) {
    for (const char* text :
         {"", "Sum(A: Integer)", "var X: Integer;", "procedure", "function (", "procedure P(A: );",
          "procedure P(A: Integer", "{ never closed", "procedure P(S: string = 'open);",
          "function F: Integer end;", "function F: (A, B);", "procedure P(A: =B);",
          "procedure P; cdecl(;"}) {
        const DeclarationReading reading = ReadFirstDeclaration(text);
        EXPECT_FALSE(reading.method) << text;
        EXPECT_NE(reading.error, "") << text;
    }
    EXPECT_EQ(ReadFirstDeclaration("\n  var X: Integer;").error,
              "2:3: expected procedure, function, constructor, destructor or operator, found "
              "'var'");
}

}  // namespace
}  // namespace stubwright::pascal
