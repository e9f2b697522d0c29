// stubwright-cli run as a process: its output byte for byte against the core's generators, and
// its messages, exit codes and usage errors.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "EditingRules.h"
#include "Generate.h"
#include "RunProgram.h"

namespace stubwright {
namespace {

using testing::ProgramRun;
using Words = std::vector<std::string>;

ProgramRun RunCli(const Words& arguments, const std::string& outPath = "") {
    return testing::RunProgram(STUBWRIGHT_CLI, arguments, outPath);
}

// A message box's text as the command writes it: one line, its line break a blank.
std::string MessageLine(const std::string& text) {
    std::string line;
    for (const char c : text) {
        if (c != '\r') {
            line += c == '\n' ? ' ' : c;
        }
    }
    return line + "\n";
}

std::string WithLineFeeds(const std::string& text) {
    std::string result;
    for (const char c : text) {
        if (c != '\r') {
            result += c;
        }
    }
    return result;
}

MethodDescription Method(std::string kind, std::string name, std::string returnType,
                         std::vector<Parameter> parameters, std::string owner = "TForm1") {
    return {std::move(kind), std::move(name), std::move(owner), std::move(returnType),
            ParameterTable(std::move(parameters))};
}

std::vector<Parameter> ManyParameters(int count) {
    std::vector<Parameter> parameters;
    for (int i = 1; i <= count; ++i) {
        parameters.push_back({"Param" + std::to_string(i), i % 2 ? "Integer" : "TFormatSettings"});
    }
    return parameters;
}

Words WithParameters(Words arguments, const std::vector<Parameter>& parameters) {
    for (const Parameter& parameter : parameters) {
        arguments.push_back("--param");
        arguments.push_back(parameter.name + ":" + parameter.type);
    }
    return arguments;
}

enum class Written { Both, Declaration, Skeleton };

struct GenerationCase {
    const char* label;
    Words arguments;
    MethodDescription method;  // the description the window would hold when Create generates
    std::string messages;      // standard error
    Written written;
    bool lineFeeds;
};

GenerationCase Case(const char* label, Words arguments, MethodDescription method,
                    std::string messages = "", Written written = Written::Both,
                    bool lineFeeds = false) {
    return {label,    std::move(arguments), std::move(method), std::move(messages), written,
            lineFeeds};
}

// Failures name the case, not its bytes.
void PrintTo(const GenerationCase& c, std::ostream* out) {
    *out << c.label;
}

template <class TestCase>
std::string Label(const ::testing::TestParamInfo<TestCase>& param) {
    return param.param.label;
}

std::string ExpectedOutput(const GenerationCase& c) {
    std::string text;
    if (c.written != Written::Skeleton) {
        text += GenerateDeclaration(c.method) + kLineBreak;
    }
    if (c.written != Written::Declaration) {
        text += GenerateSkeleton(c.method);
    }
    return c.lineFeeds ? WithLineFeeds(text) : text;
}

class Generation : public ::testing::TestWithParam<GenerationCase> {};

TEST_P(Generation, WritesWhatTheCoreGenerates) {
    const GenerationCase& c = GetParam();
    const ProgramRun run = RunCli(c.arguments);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, c.messages);
    EXPECT_TRUE(run.out == ExpectedOutput(c)) << "standard output differs; its first 500 bytes:\n"
                                              << run.out.substr(0, 500);
}

const std::string kChangedToProcedure = MessageLine(kChangedToProcedureText);
const std::string kKindMessage = "stubwright-cli: KIND must be procedure or function\n";
const std::vector<Parameter> kTenThousand = ManyParameters(10000);

INSTANTIATE_TEST_SUITE_P(
    Cases, Generation,
    ::testing::Values(
        Case("FunctionSum",
             {"function", "Sum", "--return", "Integer", "--param", "A:Integer", "--param",
              "B:Integer"},
             Method("function", "Sum", "Integer", {{"A", "Integer"}, {"B", "Integer"}})),
        Case("ProcedureReset", {"procedure", "Reset"}, Method("procedure", "Reset", "Nothing", {})),
        Case("OptionsBeforeKindAndName",
             {"--param", "A:Integer", "--return", "Integer", "function", "Sum"},
             Method("function", "Sum", "Integer", {{"A", "Integer"}})),
        Case("OwnerGiven", {"procedure", "Reset", "--owner", "TMainForm"},
             Method("procedure", "Reset", "Nothing", {}, "TMainForm")),
        Case("ProcedureReturnsNothingWhateverReturnSays",
             {"procedure", "Reset", "--return", "Integer"},
             Method("procedure", "Reset", "Nothing", {})),
        Case("VoidMakesAProcedure", {"function", "Reset", "--return", "void"},
             Method("procedure", "Reset", "Nothing", {})),
        Case("NothingInAnyCaseMakesAProcedure", {"function", "Reset", "--return", "NoThInG"},
             Method("procedure", "Reset", "Nothing", {})),
        Case("ReturnOnlyStartingWithVoidStaysAFunction", {"function", "Get", "--return", "Voids"},
             Method("function", "Get", "Voids", {})),
        Case("NoReturnMakesAProcedureAndSaysSo", {"function", "Sum"},
             Method("procedure", "Sum", "Nothing", {}), kChangedToProcedure),
        Case("ParameterSplitAtItsFirstColon",
             {"procedure", "P", "--param", "A:B:C", "--param", "Key:T=1"},
             Method("procedure", "P", "Nothing", {{"A", "B:C"}, {"Key", "T=1"}})),
        Case("EmptyNameKept", {"procedure", ""}, Method("procedure", "", "Nothing", {})),
        Case("NonAsciiPassesThrough",
             {"function", "Größe", "--owner", "TFormÄ", "--return", "Целое", "--param",
              "名前:文字列", "--param", "Emoji😀:Byte"},
             Method("function", "Größe", "Целое", {{"名前", "文字列"}, {"Emoji😀", "Byte"}},
                    "TFormÄ")),
        Case("DeclarationOnly", {"function", "Sum", "--return", "Integer", "--declaration"},
             Method("function", "Sum", "Integer", {}), "", Written::Declaration),
        Case("SkeletonOnly", {"function", "Sum", "--return", "Integer", "--skeleton"},
             Method("function", "Sum", "Integer", {}), "", Written::Skeleton),
        Case("LineFeeds",
             {"function", "Sum", "--return", "Integer", "--param", "A:Integer", "--lf"},
             Method("function", "Sum", "Integer", {{"A", "Integer"}}), "", Written::Both, true),
        Case("LineFeedsInTheSkeletonOnly", {"procedure", "Reset", "--lf", "--skeleton"},
             Method("procedure", "Reset", "Nothing", {}), "", Written::Skeleton, true),
        Case("TenThousandParameters",
             WithParameters({"function", "Calculate", "--return", "Integer"}, kTenThousand),
             Method("function", "Calculate", "Integer", kTenThousand))),
    Label<GenerationCase>);

struct RefusalCase {
    const char* label;
    Words arguments;
    std::vector<std::string> errHolds;  // each must appear on standard error
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.label;
}

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, ExitsTwoWritingNothing) {
    const RefusalCase& c = GetParam();
    const ProgramRun run = RunCli(c.arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    // One line, and nothing of an argument's control characters on the terminal.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.back(), '\n');
    EXPECT_TRUE(std::none_of(run.err.begin(), run.err.end() - 1, [](char byte) {
        return byte >= 0 && byte < 0x20;
    })) << run.err;
    for (const std::string& held : c.errHolds) {
        EXPECT_NE(run.err.find(held), std::string::npos) << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refusal,
    ::testing::Values(
        RefusalCase{"KindInAnotherCase", {"Function", "Sum"}, {kKindMessage}},
        RefusalCase{"UnknownKindEvenWithAReturnType",
                    {"method", "Sum", "--return", "Integer"},
                    {kKindMessage}},
        RefusalCase{"EmptyReturn", {"function", "Sum", "--return", ""}, {"--return"}},
        RefusalCase{"EmptyOwner", {"procedure", "P", "--owner", ""}, {"--owner"}},
        // Without the refusal the next argument became the owner: procedure --declaration.P;
        RefusalCase{
            "OwnerEqualsNothing", {"procedure", "P", "--owner=", "--declaration"}, {"--owner"}},
        RefusalCase{"ReturnEqualsNothing", {"function", "F", "--return=", "Integer"}, {"--return"}},
        RefusalCase{"ParameterWithoutColon",
                    {"procedure", "P", "--param", "A", "--param", "B:Byte"},
                    {"--param \"A\" needs NAME:TYPE"}},
        RefusalCase{"ParameterWithoutType", {"procedure", "P", "--param", "A:"}, {"\"A:\""}},
        RefusalCase{"ParameterWithoutName", {"procedure", "P", "--param", ":Byte"}, {"\":Byte\""}},
        RefusalCase{"BlankParameter",
                    {"procedure", "P", "--param", "X:Byte", "--param", ":"},
                    {"--param \":\""}},
        RefusalCase{"LineBreakInAName", {"procedure", "P\nbegin"}, {"\"P\\x0Abegin\""}},
        RefusalCase{"TabInAType", {"procedure", "P", "--param", "A:\tByte"}, {"\\x09"}},
        RefusalCase{"InvalidUtf8",
                    {"procedure", "P", "--param", "Raw\xff:Byte"},
                    {"\"Raw\\xFF:Byte\" is not valid UTF-8"}},
        RefusalCase{"OverlongUtf8", {"procedure", "P\xc0\xaf"}, {"P\\xC0\\xAF"}},
        RefusalCase{
            "EscapeSequenceShownEscaped", {"procedure", "P", "\x1b[31mred"}, {"\\x1B[31mred"}},
        RefusalCase{"EqualsSignInAParameterName",
                    {"function", "Sum", "--return", "Integer", "--param", "A:Integer", "--param",
                     "B=1:Integer"},
                    {std::string(InvalidName().what()) + "\n"}},
        RefusalCase{"NoArguments", {}, {"KIND"}},
        RefusalCase{"NoName", {"function", "--return", "Integer"}, {"NAME"}},
        RefusalCase{"ExtraArgument", {"function", "Sum", "extra"}, {"extra"}},
        RefusalCase{"UnknownOption", {"function", "Sum", "--frobnicate"}, {"--frobnicate"}},
        RefusalCase{"OwnerWithoutValue", {"function", "Sum", "--owner"}, {"--owner"}},
        RefusalCase{"ParamWithoutValue", {"procedure", "P", "--param"}, {"--param"}},
        RefusalCase{
            "OwnerTwice", {"procedure", "P", "--owner", "TA", "--owner", "TB"}, {"--owner"}},
        RefusalCase{"DeclarationAndSkeleton",
                    {"procedure", "P", "--declaration", "--skeleton"},
                    {"--declaration", "--skeleton"}}),
    Label<RefusalCase>);

TEST(Cli, VersionIsTheProjects) {
    const ProgramRun run = RunCli({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "stubwright-cli " STUBWRIGHT_VERSION "\n");
    EXPECT_EQ(run.err, "");
}

TEST(Cli, HelpShowsTheUsageWithAnExample) {
    const ProgramRun run = RunCli({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("stubwright-cli [OPTIONS] KIND NAME"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Example:\n  stubwright-cli function Sum"), std::string::npos)
        << run.out;
    EXPECT_EQ(run.err, "");
}

TEST(Cli, OutputThatCannotBeWrittenFails) {
    const ProgramRun run = RunCli({"procedure", "Reset"}, "/dev/full");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err, "");
}

}  // namespace
}  // namespace stubwright
