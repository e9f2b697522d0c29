// Conditional directives hold or not as fpc 3.2.2 and Delphi 12 decide, or cannot be known, and
// the compilers' symbols are what they define; where fpc is installed, it checks the fpc rows.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "CompilerSymbols.h"
#include "ConditionExpression.h"
#include "Token.h"

namespace stubwright::pascal {
namespace {

// What the compiler does with a directive. Refused: it stops with an error, so the reader
// cannot know. NotRead: it answers from something this reader does not evaluate.
enum class Answer { True, False, Refused, NotRead };

void PrintTo(Answer answer, std::ostream* out) {
    constexpr const char* kNames[] = {"True", "False", "Refused", "NotRead"};
    *out << kNames[int(answer)];
}

struct Row {
    const char* directive;
    Answer answer;
    const char* mode = "fpc";
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.directive << " (" << row.mode << ")";
}

// The unit's own declarations, for declared() and names.
const DeclaredLookup kDeclared = [](std::string_view name) -> std::optional<bool> {
    return SameWord(name, "Ready") || SameWord(name, "TShape");
};

// Given to both this reader and fpc before the unit's first line.
constexpr const char* kPrelude[] = {
    "{$macro on}",
    "{$define Five := 5}",
    "{$define Hex := $10}",
    "{$define Half := 0.5}",
    "{$define Negative := -5}",
    "{$define Padded := 5 }",
    "{$define Letters := abc}",
    "{$define Plain}",
    "{$define Empty :=}",
    "{$undef UNIX}",
};

CompilerSymbols FreePascalIn(const std::string& mode) {
    CompilerSymbols symbols = CompilerSymbols::For(Compiler::FreePascal, TargetSystem::Linux);
    EXPECT_TRUE(symbols.SetMode(mode));
    for (const char* directive : kPrelude) {
        ApplySymbolDirective(directive, symbols);
    }
    return symbols;
}

void ExpectAnswer(const ConditionResult& result, Answer answer) {
    switch (answer) {
        case Answer::True:
        case Answer::False:
            EXPECT_EQ(result.holds, answer == Answer::True) << result.reason;
            EXPECT_EQ(result.reason, "");
            break;
        case Answer::Refused:
        case Answer::NotRead:
            EXPECT_EQ(result.holds, std::nullopt);
            EXPECT_NE(result.reason, "");
            break;
    }
}

TEST(CompilerSymbols, FreePascalForWindowsHasItsSystemsSymbols) {
    const CompilerSymbols windows =
        CompilerSymbols::For(Compiler::FreePascal, TargetSystem::Windows);
    EXPECT_TRUE(windows.IsDefined("MSWINDOWS"));
    EXPECT_TRUE(windows.IsDefined("WIN64"));
    EXPECT_TRUE(windows.IsDefined("CPUX86_64"));
    EXPECT_FALSE(windows.IsDefined("UNIX"));
    EXPECT_FALSE(windows.IsDefined("LINUX"));
}

const Row kFreePascalRows[] = {
    // {$IFDEF} reads one name of letters, digits and _, and passes over what follows it.
    {"{$IFDEF FPC}", Answer::True},
    {"{$ifdef fpc}", Answer::True},
    {"{$IFNDEF FPC}", Answer::False},
    {"{$IFDEF LINUX}", Answer::True},
    {"{$IFDEF CPUX86_64}", Answer::True},
    {"{$IFDEF MSWINDOWS}", Answer::False},
    {"{$IFDEF FPC_FULLVERSION}", Answer::True},
    {"{$IFDEF FPC_HAS_FEATURE_CLASSES}", Answer::True},
    {"{$IFDEF FPC_OBJFPC}", Answer::False},
    {"{$IFDEF UNIX}", Answer::False},
    {"{$IFDEF Plain}", Answer::True},
    {"{$IFDEF Empty}", Answer::True},
    {"{$IFDEF FPC LINUX}", Answer::True},
    {"{$IFDEF NOPE FPC}", Answer::False},
    {"{$IFDEF FPC.X}", Answer::True},
    {"{$IFDEF 1}", Answer::False},
    {"{$IFDEF}", Answer::Refused},
    // {$IFOPT} wants a letter and its + or - right after it.
    {"{$IFOPT H-}", Answer::True},
    {"{$IFOPT h-}", Answer::True},
    {"{$IFOPT I+}", Answer::True},
    {"{$IFOPT R+}", Answer::False},
    {"{$IFOPT Q-}", Answer::True},
    {"{$IFOPT J+}", Answer::True},
    {"{$IFOPT X+}", Answer::True},
    {"{$IFOPT Z+}", Answer::True},
    {"{$IFOPT I+,R+}", Answer::True},
    {"{$IFOPT HH+}", Answer::False},
    {"{$IFOPT 1+}", Answer::False},
    {"{$IFOPT H +}", Answer::Refused},
    {"{$IFOPT H}", Answer::Refused},
    {"{$IFOPT}", Answer::Refused},
    // defined, declared.
    {"{$IF defined(FPC)}", Answer::True},
    {"{$IF Defined ( fpc )}", Answer::True},
    {"{$IF defined(NOPE)}", Answer::False},
    {"{$IF not defined(FPC) or defined(LINUX)}", Answer::True},
    {"{$IF defined(FPC) and not defined(NOPE)}", Answer::True},
    {"{$IF defined FPC}", Answer::Refused},
    {"{$IF defined(FPC, LINUX)}", Answer::Refused},
    {"{$IF defined()}", Answer::Refused},
    {"{$IF defined(1)}", Answer::Refused},
    {"{$IF undefined(NOPE)}", Answer::Refused},
    {"{$IF declared(Ready)}", Answer::True},
    {"{$IF declared(TShape)}", Answer::True},
    {"{$IF declared(Nope)}", Answer::False},
    {"{$IF declared(Integer)}", Answer::True},
    {"{$IF declared(System.Integer)}", Answer::Refused},
    // Macros stand for their values: a number when the whole value is one, else its text in
    // capitals; a symbol without a value is an error.
    {"{$IF FPC_FULLVERSION >= 30200}", Answer::True},
    {"{$IF FPC_FULLVERSION = 30202}", Answer::True},
    {"{$IF FPC_FULLVERSION > 30300}", Answer::False},
    {"{$IF FPC_VERSION = 3}", Answer::True},
    {"{$IF FPC_RELEASE + FPC_PATCH = 4}", Answer::True},
    {"{$IF Five = 5}", Answer::True},
    {"{$IF Five + 1 = 6}", Answer::True},
    {"{$IF Hex = 16}", Answer::True},
    {"{$IF Half < 1}", Answer::True},
    {"{$IF Negative < 0}", Answer::True},
    {"{$IF Padded = 5}", Answer::Refused},
    {"{$IF Letters = abc}", Answer::True},
    {"{$IF Empty = Empty}", Answer::True},
    {"{$IF FPC}", Answer::Refused},
    {"{$IF FPC = FPC}", Answer::Refused},
    {"{$IF Plain = 1}", Answer::Refused},
    // A name that is neither a macro nor a constant is its own text in capitals.
    {"{$IF Foo = Foo}", Answer::True},
    {"{$IF Foo = Bar}", Answer::False},
    {"{$IF Bar < Foo}", Answer::True},
    {"{$IF Foo + Bar = FOOBAR}", Answer::True},
    {"{$IF Foo}", Answer::Refused},
    {"{$IF Foo = 0}", Answer::Refused},
    {"{$IF CompilerVersion >= 20}", Answer::Refused},
    {"{$IF defined(DCC) or (CompilerVersion >= 20)}", Answer::Refused},
    {"{$IF defined(FPC) or (CompilerVersion >= 20)}", Answer::True},
    {"{$IF (CompilerVersion > 27.0) or defined(FPC)}", Answer::Refused},
    {"{$IF Ready = 1}", Answer::NotRead},
    // fpc 3.2.2 reads every quoted string in a condition as the empty string.
    {"{$IF 'A' = 'B'}", Answer::True},
    {"{$IF 'a' < 'b'}", Answer::False},
    {"{$IF Foo = 'FOO'}", Answer::False},
    {"{$IF Foo > ''}", Answer::True},
    // Numbers; what follows a whole expression is passed over, once fpc can read it.
    {"{$IF $ff = 255}", Answer::True},
    {"{$IF %101 = 5}", Answer::True},
    {"{$IF &17 = 15}", Answer::True},
    {"{$IF 1E3 = 1000}", Answer::True},
    {"{$IF 1.5e-1 < 1}", Answer::True},
    {"{$IF 5 = 5.0}", Answer::True},
    {"{$IF $FFFFFFFFFFFFFFFF < 0}", Answer::True},
    {"{$IF 9223372036854775807 > 0}", Answer::True},
    {"{$IF 9223372036854775808 > 0}", Answer::NotRead},
    {"{$IF $1g = 1}", Answer::True},
    {"{$IF 1_000 = 7}", Answer::True},
    {"{$IF 0x10 = 16}", Answer::False},
    {"{$IF 1. = 1}", Answer::Refused},
    {"{$IF $ = 0}", Answer::Refused},
    // Arithmetic; there is no sign before an operand.
    {"{$IF 2 + 3 * 4 = 14}", Answer::True},
    {"{$IF (2 + 3) * 4 = 20}", Answer::True},
    {"{$IF 10 - 2 - 3 = 5}", Answer::True},
    {"{$IF 7 / 2 = 3.5}", Answer::True},
    {"{$IF 7 div 2 = 3}", Answer::True},
    {"{$IF (0 - 7) div 2 = 0 - 3}", Answer::True},
    {"{$IF (0 - 7) mod 2 = 0 - 1}", Answer::True},
    {"{$IF 1 shl 4 = 16}", Answer::True},
    {"{$IF 1 shl 64 = 1}", Answer::True},
    {"{$IF 1 shl 63 < 0}", Answer::True},
    {"{$IF (0 - 16) shr 2 > 0}", Answer::True},
    {"{$IF 2 - 3 = -1}", Answer::Refused},
    {"{$IF -1 < 0}", Answer::Refused},
    {"{$IF 2.5 div 1 = 2}", Answer::Refused},
    {"{$IF 10 div 0 = 0}", Answer::NotRead},
    {"{$IF 9223372036854775807 + 1 > 0}", Answer::NotRead},
    // Booleans count as 0 and 1, and 0 and 1 as booleans.
    {"{$IF true}", Answer::True},
    {"{$IF False}", Answer::False},
    {"{$IF 1}", Answer::True},
    {"{$IF 0}", Answer::False},
    {"{$IF 5}", Answer::Refused},
    {"{$IF true = 1}", Answer::True},
    {"{$IF true + true = 2}", Answer::True},
    {"{$IF 1.5 = true}", Answer::False},
    {"{$IF false < true}", Answer::True},
    {"{$IF 1 < 2 = true}", Answer::True},
    {"{$IF 3 > 2 > 1}", Answer::False},
    // not, and, or, xor: logical between truth values, the right operand left out once the
    // left decides; bitwise from an integer other than 0 and 1.
    {"{$IF not 0}", Answer::True},
    {"{$IF not 1}", Answer::False},
    {"{$IF not 2}", Answer::Refused},
    {"{$IF not Foo}", Answer::Refused},
    {"{$IF (5 and true) = 1}", Answer::True},
    {"{$IF (2 and true) = 0}", Answer::True},
    {"{$IF (2 or 1) = 3}", Answer::True},
    {"{$IF (1 or 2) = 1}", Answer::True},
    {"{$IF (0 or 2) = 2}", Answer::Refused},
    {"{$IF (2 xor true) = 3}", Answer::True},
    {"{$IF (true xor 1) = 0}", Answer::True},
    {"{$IF true and 5}", Answer::Refused},
    {"{$IF false and 5}", Answer::False},
    {"{$IF true or 5}", Answer::True},
    {"{$IF 0 and Foo}", Answer::False},
    {"{$IF 1 or Foo}", Answer::True},
    {"{$IF true xor Foo}", Answer::Refused},
    {"{$IF 2 > 1 and 3 > 2}", Answer::Refused},
    {"{$IF (2 > 1) and (3 > 2)}", Answer::True},
    // Sets of numbers and names, without ranges.
    {"{$IF 5 in [1, 5]}", Answer::True},
    {"{$IF 7 in [1, 5]}", Answer::False},
    {"{$IF 1 in []}", Answer::False},
    {"{$IF 3 in [FPC_VERSION]}", Answer::True},
    {"{$IF 2 in [1, Foo]}", Answer::False},
    {"{$IF true in [1]}", Answer::True},
    {"{$IF 5 in [1..6]}", Answer::Refused},
    {"{$IF 2 in [1 + 1, 3]}", Answer::Refused},
    {"{$IF Foo in [Foo, Bar]}", Answer::Refused},
    {"{$IF [1] = [1]}", Answer::Refused},
    // sizeof of the system unit's types, ord.
    {"{$IF sizeof(Integer) = 2}", Answer::True},
    {"{$IF sizeof(Pointer) = 8}", Answer::True},
    {"{$IF sizeof(Extended) = 10}", Answer::True},
    {"{$IF sizeof(Char) = 1}", Answer::True},
    {"{$IF sizeof(TShape) = 0}", Answer::NotRead},
    {"{$IF sizeof(Nope) = 4}", Answer::Refused},
    {"{$IF sizeof(string) = 8}", Answer::Refused},
    {"{$IF ord(true) = 1}", Answer::True},
    {"{$IF ord(FPC_VERSION) = 3}", Answer::True},
    {"{$IF ord(2 + 3) = 5}", Answer::Refused},
    {"{$IF high(Byte) = 255}", Answer::NotRead},
    // What fpc cannot read.
    {"{$IF}", Answer::Refused},
    {"{$IF (1 = 1}", Answer::Refused},
    {"{$IF 1 = 1)}", Answer::True},
    {"{$IF defined(FPC) && defined(NOPE)}", Answer::True},
    {"{$IF defined(NOPE) || defined(FPC)}", Answer::Refused},
    {"{$IF 1 == 1}", Answer::Refused},
    {"{$IF 1 >< 2}", Answer::Refused},
    {"{$IF defined(FPC) or}", Answer::Refused},
    {"{$IF defined(FPC) or )}", Answer::Refused},
    {"{$IF not}", Answer::Refused},
    {"{$IF ()}", Answer::Refused},
    // Modes.
    {"{$IFDEF FPC_OBJFPC}", Answer::True, "objfpc"},
    {"{$IFOPT H-}", Answer::True, "objfpc"},
    {"{$IFOPT Z+}", Answer::True, "objfpc"},
    {"{$IF sizeof(Integer) = 4}", Answer::True, "objfpc"},
    {"{$IFDEF FPC_DELPHI}", Answer::True, "delphi"},
    {"{$IFDEF UNICODE}", Answer::False, "delphi"},
    {"{$IFOPT H+}", Answer::True, "delphi"},
    {"{$IFOPT V+}", Answer::True, "delphi"},
    {"{$IFOPT Z-}", Answer::True, "delphi"},
    {"{$IFDEF UNICODE}", Answer::True, "delphiunicode"},
    {"{$IFDEF FPC_UNICODESTRINGS}", Answer::True, "delphiunicode"},
    {"{$IF sizeof(Char) = 2}", Answer::True, "delphiunicode"},
    {"{$IFDEF FPC_TP}", Answer::True, "tp"},
    {"{$IFOPT V+}", Answer::True, "tp"},
    {"{$IF sizeof(Integer) = 2}", Answer::True, "tp"},
    {"{$IFDEF FPC_ISO}", Answer::True, "iso"},
    {"{$IF sizeof(Integer) = 4}", Answer::True, "iso"},
    {"{$IFDEF FPC_MACPAS}", Answer::True, "macpas"},
    {"{$IF defined FPC}", Answer::True, "macpas"},
    {"{$IF undefined NOPE}", Answer::True, "macpas"},
    {"{$IF undefined FPC}", Answer::False, "macpas"},
    {"{$IF undefined(NOPE)}", Answer::Refused, "macpas"},
    {"{$IFOPT H-}", Answer::Refused, "macpas"},
};

class FreePascalCondition : public ::testing::TestWithParam<Row> {};

TEST_P(FreePascalCondition, IsAnsweredAsFpcAnswers) {
    const Row& row = GetParam();
    ExpectAnswer(EvaluateConditionalDirective(row.directive, FreePascalIn(row.mode), kDeclared),
                 row.answer);
}

INSTANTIATE_TEST_SUITE_P(Rows, FreePascalCondition, ::testing::ValuesIn(kFreePascalRows));

// The fpc installed here, run on one program per mode with every row of that mode in it.
class Fpc {
public:
    // In a folder of its own, removed afterwards, so that test runs side by side do not meet.
    Fpc()
        : folder_(std::filesystem::path(::testing::TempDir()) /
                  ("stubwright-conditions-" + std::to_string(std::random_device()()))) {
        std::filesystem::create_directories(folder_);
    }
    ~Fpc() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    Fpc(const Fpc&) = delete;
    Fpc& operator=(const Fpc&) = delete;

    bool Is322() { return Run("fpc -iV") && Output().rfind("3.2.2", 0) == 0; }

    // A program, not a unit, for iso mode has no units; {$mode} comes first, as fpc wants.
    void WriteProgram(const std::string& mode, const std::vector<std::string>& rows) {
        std::ofstream program(folder_ / "conditions.pas");
        program << "{$mode " << mode << "}\n";
        for (const char* directive : kPrelude) {
            program << directive << "\n";
        }
        program << "program conditions;\nconst Ready = 1;\ntype TShape = record end;\n";
        program << "{$info first}\n";
        for (size_t i = 0; i < rows.size(); ++i) {
            program << rows[i] << "{$info R" << i << "=1}{$else}{$info R" << i << "=0}{$endif}\n";
        }
        program << "begin\nend.\n";
    }

    static int FirstRowLine() { return int(std::size(kPrelude)) + 6; }

    bool Run(const std::string& arguments) {
        const std::string command =
            "cd \"" + folder_.string() + "\" && " + arguments + " > output.txt 2>&1";
        return std::system(command.c_str()) == 0;
    }

    std::string Output() const {
        std::ifstream file(folder_ / "output.txt");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path folder_;
};

// fpc's answer for each row: true, false, or refused; a fatal error stops fpc, so the rows
// after it go to another run.
std::vector<Answer> FpcAnswers(Fpc& fpc, const std::string& mode,
                               const std::vector<std::string>& rows) {
    std::vector<Answer> answers(rows.size(), Answer::NotRead);
    const std::regex problem(R"(conditions\.pas\((\d+),\d+\) (Error|Fatal):)");
    const std::regex info(R"(User defined: R(\d+)=([01]))");
    size_t first = 0;
    while (first < rows.size()) {
        fpc.WriteProgram(mode, std::vector<std::string>(rows.begin() + first, rows.end()));
        fpc.Run("fpc -Cn -vewni conditions.pas");
        std::istringstream output(fpc.Output());
        std::string line;
        size_t next = rows.size();
        while (std::getline(output, line)) {
            std::smatch match;
            if (std::regex_search(line, match, info)) {
                // An error on the row's line, before or after its {$info}, decides.
                Answer& answer = answers[first + std::stoul(match[1])];
                if (answer != Answer::Refused) {
                    answer = match[2] == "1" ? Answer::True : Answer::False;
                }
            } else if (std::regex_search(line, match, problem)) {
                const int row = std::stoi(match[1]) - Fpc::FirstRowLine();
                if (row >= 0 && size_t(row) < rows.size() - first) {
                    answers[first + row] = Answer::Refused;
                    if (match[2] == "Fatal") {
                        next = first + row + 1;
                    }
                }
            }
        }
        first = next;
    }
    return answers;
}

TEST(FreePascalRows, AreWhatFpc322Answers) {
    Fpc fpc;
    if (!fpc.Is322()) {
        GTEST_SKIP() << "fpc 3.2.2 is not installed";
    }
    std::map<std::string, std::vector<const Row*>> byMode;
    for (const Row& row : kFreePascalRows) {
        byMode[row.mode].push_back(&row);
    }
    for (const auto& [mode, rows] : byMode) {
        std::vector<std::string> directives;
        for (const Row* row : rows) {
            directives.push_back(row->directive);
        }
        const std::vector<Answer> answers = FpcAnswers(fpc, mode, directives);
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(std::string(rows[i]->directive) + " in mode " + mode);
            if (rows[i]->answer == Answer::NotRead) {
                EXPECT_TRUE(answers[i] == Answer::True || answers[i] == Answer::False);
            } else {
                EXPECT_EQ(answers[i], rows[i]->answer);
            }
        }
    }
}

TEST(FreePascalRows, StartFromTheSymbolsFpcDefines) {
    Fpc fpc;
    if (!fpc.Is322()) {
        GTEST_SKIP() << "fpc 3.2.2 is not installed";
    }
    fpc.WriteProgram("fpc", {});
    ASSERT_TRUE(fpc.Run("fpc -Cn -va conditions.pas"));
    // Each definition in order, up to the first row.
    std::map<std::string, std::optional<std::string>> defined;
    const std::regex change(R"(Macro (defined: (\w+)|undefined: (\w+)|(\w+) set to (.*))$)");
    std::istringstream output(fpc.Output());
    std::string line;
    while (std::getline(output, line) && line.find("User defined: first") == std::string::npos) {
        std::smatch match;
        if (!std::regex_search(line, match, change)) {
            continue;
        }
        if (match[2].matched) {
            defined.emplace(match[2], std::nullopt);
        } else if (match[3].matched) {
            defined.erase(match[3]);
        } else {
            defined[match[4]] = match[5];
        }
    }
    const CompilerSymbols symbols = FreePascalIn("fpc");
    std::vector<std::string> names;
    for (const auto& [name, value] : defined) {
        names.push_back(name);
        if (value) {
            EXPECT_EQ(symbols.ValueOf(name), value) << name;
        }
    }
    EXPECT_EQ(symbols.Names(), names);
}

struct DelphiRow {
    const char* directive;
    Answer answer;
};

void PrintTo(const DelphiRow& row, std::ostream* out) {
    *out << row.directive;
}

// From Embarcadero's documentation of Delphi 12: there is no Delphi here to ask.
const DelphiRow kDelphiRows[] = {
    {"{$IFDEF VER360}", Answer::True},
    {"{$IFDEF DCC}", Answer::True},
    {"{$IFDEF WIN64}", Answer::True},
    {"{$IFDEF MSWINDOWS}", Answer::True},
    {"{$IFDEF CPUX64}", Answer::True},
    {"{$IFDEF CPU64BITS}", Answer::True},
    {"{$IFDEF CONDITIONALEXPRESSIONS}", Answer::True},
    {"{$IFDEF UNICODE}", Answer::True},
    {"{$IFDEF WIN32}", Answer::False},
    {"{$IFDEF FPC}", Answer::False},
    {"{$IFDEF CompilerVersion}", Answer::False},
    {"{$IF CompilerVersion >= 24.0}", Answer::True},
    {"{$IF CompilerVersion = 36}", Answer::True},
    {"{$IF RTLVersion < 36}", Answer::False},
    {"{$IF Defined(MSWINDOWS) and (CompilerVersion > 35.0)}", Answer::True},
    {"{$IF 'abc' = 'ABC'}", Answer::False},
    {"{$IF 'abc' < 'abd'}", Answer::True},
    {"{$IF 'it''s' + '!' = 'it''s!'}", Answer::True},
    {"{$IF -1 < 0}", Answer::True},
    {"{$IF (not 0) = -1}", Answer::True},
    {"{$IF 3 in [1..5]}", Answer::True},
    {"{$IF 6 in [1..5, 7]}", Answer::False},
    {"{$IF SizeOf(Pointer) = 8}", Answer::True},
    {"{$IF SizeOf(Extended) = 8}", Answer::True},
    {"{$IF SizeOf(Char) = 2}", Answer::True},
    {"{$IF Declared(TShape)}", Answer::True},
    {"{$IF Declared(Nope)}", Answer::False},
    // An identifier declared nowhere makes the whole condition false.
    {"{$IF NoSuchConstant > 5}", Answer::False},
    {"{$IF not (NoSuchConstant > 5)}", Answer::False},
    {"{$IF Ready > 0}", Answer::NotRead},
    {"{$IF High(Integer) > 0}", Answer::NotRead},
    {"{$IF True = 1}", Answer::Refused},
    {"{$IF 1}", Answer::Refused},
    {"{$IF Defined(MSWINDOWS) junk}", Answer::Refused},
    {"{$IFOPT R-}", Answer::True},
    {"{$IFOPT H+}", Answer::True},
    {"{$IFOPT J+}", Answer::False},
    {"{$IFOPT S+}", Answer::NotRead},
};

class DelphiCondition : public ::testing::TestWithParam<DelphiRow> {};

TEST_P(DelphiCondition, IsAnsweredAsDelphiDocumentsIt) {
    const DelphiRow& row = GetParam();
    ExpectAnswer(EvaluateConditionalDirective(row.directive, CompilerSymbols::For(Compiler::Delphi),
                                              kDeclared),
                 row.answer);
}

INSTANTIATE_TEST_SUITE_P(Rows, DelphiCondition, ::testing::ValuesIn(kDelphiRows));

TEST(ConditionalDirective, TakesBothCommentFormsAndElseIf) {
    const CompilerSymbols symbols = CompilerSymbols::For(Compiler::FreePascal, TargetSystem::Linux);
    EXPECT_EQ(EvaluateConditionalDirective("(*$IFDEF FPC*)", symbols).holds, true);
    EXPECT_EQ(EvaluateConditionalDirective("{$ELSEIF defined(NOPE)}", symbols).holds, false);
    EXPECT_EQ(EvaluateConditionalDirective("{$elseif 1 = 1}", symbols).holds, true);
    for (const char* other : {"{$ENDIF}", "{$ELSE}", "{$DEFINE X}", "{$IFEND}", "IFDEF FPC",
                              "{$IFDEF FPC", "", "{$", "(*$*)"}) {
        const ConditionResult result = EvaluateConditionalDirective(other, symbols);
        EXPECT_EQ(result.holds, std::nullopt) << other;
        EXPECT_NE(result.reason, "") << other;
    }
}

TEST(ConditionalDirective, AsksNothingWhereNoLookupIsGiven) {
    const CompilerSymbols symbols = CompilerSymbols::For(Compiler::FreePascal, TargetSystem::Linux);
    for (const char* expression : {"Foo = Bar", "declared(Ready)", "Ready > 1"}) {
        const ConditionResult result = EvaluateCondition(expression, symbols);
        EXPECT_EQ(result.holds, std::nullopt) << expression;
        EXPECT_NE(result.reason, "") << expression;
    }
    EXPECT_EQ(EvaluateCondition("sizeof(Pointer) = 8", symbols).holds, true);
    EXPECT_EQ(EvaluateCondition("declared(Pointer)", symbols).holds, true);
}

TEST(ConditionalDirective, LeavesOutWhatTheLeftSideDecides) {
    const CompilerSymbols symbols = CompilerSymbols::For(Compiler::FreePascal, TargetSystem::Linux);
    std::vector<std::string> asked;
    const DeclaredLookup recording = [&asked](std::string_view name) -> std::optional<bool> {
        asked.emplace_back(name);
        return std::nullopt;
    };
    EXPECT_EQ(EvaluateCondition("defined(FPC) or declared(A) or (B = C)", symbols, recording).holds,
              true);
    EXPECT_EQ(EvaluateCondition("defined(NOPE) and (D > 1)", symbols, recording).holds, false);
    EXPECT_TRUE(asked.empty());
}

TEST(ConditionalDirective, NeverLoopsNorRecursesWithoutBound) {
    const CompilerSymbols symbols = CompilerSymbols::For(Compiler::FreePascal, TargetSystem::Linux);
    const std::string deep = std::string(100000, '(') + "1" + std::string(100000, ')');
    EXPECT_EQ(EvaluateCondition(deep, symbols).holds, std::nullopt);
    std::string nots;
    for (int i = 0; i < 100000; ++i) {
        nots += "not ";
    }
    EXPECT_EQ(EvaluateCondition(nots + "true", symbols).holds, std::nullopt);
    std::string sum = "0";
    for (int i = 0; i < 100000; ++i) {
        sum += " + 1";
    }
    EXPECT_EQ(EvaluateCondition(sum + " = 100000", symbols).holds, true);
    EXPECT_EQ(EvaluateCondition("(((((1)))))", symbols).holds, true);
}

TEST(ConditionalDirective, AnswersAnyTextWithoutFailing) {
    constexpr std::string_view kPieces[] = {
        "(",         ")",        "[",
        "]",         ",",        "..",
        "=",         "<>",       "<",
        ">=",        "+",        "-",
        "*",         "/",        "not",
        "and",       "or",       "xor",
        "div",       "mod",      "shl",
        "shr",       "in",       "1",
        "0",         "63",       "$",
        "$FFFFFFFF", "%",        "&",
        "1.5",       "1e",       "1.",
        "'",         "'a'",      "''",
        "#",         "FPC",      "Five",
        "Letters",   "Foo",      "true",
        "defined",   "declared", "sizeof",
        "ord",       "high",     "undefined",
        "Ready",     "Integer",  " ",
        "\t",        "|",        "\xC3\xA9",
        "\x01",      "}",        "9223372036854775807",
        ".",
    };
    std::mt19937 random(20240611);
    std::uniform_int_distribution<size_t> piece(0, std::size(kPieces) - 1);
    std::uniform_int_distribution<int> length(0, 24);
    const CompilerSymbols fpc = FreePascalIn("fpc");
    const CompilerSymbols delphi = CompilerSymbols::For(Compiler::Delphi);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n) {
            text += kPieces[piece(random)];
            text += ' ';
        }
        for (const CompilerSymbols* symbols : {&fpc, &delphi}) {
            const ConditionResult result = EvaluateCondition(text, *symbols, kDeclared);
            EXPECT_EQ(result.holds.has_value(), result.reason.empty()) << text;
        }
    }
}

struct ModeChange {
    const char* from;
    const char* to;
    std::vector<const char*> defined;
    std::vector<const char*> undefined;
    const char* switches;  // H, V and Z after the change
};

void PrintTo(const ModeChange& change, std::ostream* out) {
    *out << change.from << " -> " << change.to;
}

class ModeSwitch : public ::testing::TestWithParam<ModeChange> {};

// As fpc -Mfrom changes on {$mode to}, with UNICODE and FPC_UNICODESTRINGS given with -d.
TEST_P(ModeSwitch, ChangesSymbolsAndSwitchesAsFpcDoes) {
    const ModeChange& change = GetParam();
    CompilerSymbols symbols = CompilerSymbols::For(Compiler::FreePascal, TargetSystem::Linux);
    ASSERT_TRUE(symbols.SetMode(change.from));
    symbols.Define("UNICODE");
    symbols.Define("FPC_UNICODESTRINGS");
    ASSERT_TRUE(symbols.SetMode(change.to));
    EXPECT_TRUE(SameWord(symbols.Mode(), change.to)) << symbols.Mode();
    for (const char* name : change.defined) {
        EXPECT_TRUE(symbols.IsDefined(name)) << name;
    }
    for (const char* name : change.undefined) {
        EXPECT_FALSE(symbols.IsDefined(name)) << name;
    }
    const std::string switches = {*symbols.Switch('H') ? '+' : '-',
                                  *symbols.Switch('V') ? '+' : '-',
                                  *symbols.Switch('Z') ? '+' : '-'};
    EXPECT_EQ(switches, change.switches);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ModeSwitch,
    ::testing::Values(
        ModeChange{"fpc", "objfpc", {"FPC_OBJFPC"}, {"UNICODE", "FPC_UNICODESTRINGS"}, "--+"},
        ModeChange{"fpc", "delphi", {"FPC_DELPHI", "UNICODE", "FPC_UNICODESTRINGS"}, {}, "++-"},
        ModeChange{"objfpc", "fpc", {}, {"FPC_OBJFPC", "UNICODE"}, "--+"},
        ModeChange{"delphiunicode", "objfpc", {"FPC_OBJFPC"}, {"FPC_DELPHI", "UNICODE"}, "-++"},
        ModeChange{"tp", "iso", {"FPC_ISO"}, {"FPC_TP"}, "-++"},
        ModeChange{"delphi", "ExtendedPascal", {"FPC_EXTENDEDPASCAL"}, {"FPC_DELPHI"}, "-++"},
        ModeChange{"iso", "DelphiUnicode", {"FPC_DELPHI", "UNICODE"}, {"FPC_ISO"}, "++-"}));

TEST(CompilerSymbols, RefuseModesFpcDoesNotKnowAndDelphi) {
    CompilerSymbols fpc = CompilerSymbols::For(Compiler::FreePascal, TargetSystem::Linux);
    EXPECT_FALSE(fpc.SetMode("turbo"));
    EXPECT_FALSE(fpc.SetMode(""));
    EXPECT_EQ(fpc.Mode(), "fpc");
    EXPECT_EQ(fpc.Switch('H'), false);
    CompilerSymbols delphi = CompilerSymbols::For(Compiler::Delphi);
    EXPECT_FALSE(delphi.SetMode("objfpc"));
    EXPECT_FALSE(delphi.IsDefined("FPC_OBJFPC"));
    EXPECT_EQ(delphi.Mode(), "");
}

TEST(CompilerSymbols, CompareNamesWithoutCaseAndKeepValues) {
    CompilerSymbols symbols = CompilerSymbols::For(Compiler::FreePascal, TargetSystem::Linux);
    EXPECT_EQ(symbols.ValueOf("fpc_fullversion"), "30202");
    EXPECT_EQ(symbols.ValueOf("FPC"), std::nullopt);
    symbols.Define("Debug", "2");
    EXPECT_TRUE(symbols.IsDefined("DEBUG"));
    EXPECT_EQ(symbols.ValueOf("debug"), "2");
    symbols.Define("DEBUG");
    EXPECT_EQ(symbols.ValueOf("Debug"), std::nullopt);
    symbols.Undefine("dEbUg");
    EXPECT_FALSE(symbols.IsDefined("Debug"));
    symbols.SetSwitch('r', true);
    EXPECT_EQ(symbols.Switch('R'), true);
    EXPECT_EQ(symbols.Switch('!'), std::nullopt);
    const CompilerSymbols delphi = CompilerSymbols::For(Compiler::Delphi);
    EXPECT_EQ(delphi.ConstantOf("compilerversion"), "36.0");
    EXPECT_EQ(delphi.ConstantOf("RTLVersion"), "36.0");
    EXPECT_EQ(symbols.ConstantOf("CompilerVersion"), std::nullopt);
}

struct Applied {
    const char* directive;
    Compiler compiler;
    bool applies;
    const char* name;                  // the symbol to look at afterwards
    bool defined;                      // whether it is defined then
    std::optional<std::string> value;  // and its value
};

void PrintTo(const Applied& c, std::ostream* out) {
    *out << c.directive;
}

class SymbolDirective : public ::testing::TestWithParam<Applied> {};

TEST_P(SymbolDirective, ChangesTheSymbolAsTheCompilerDoes) {
    const Applied& c = GetParam();
    CompilerSymbols symbols = CompilerSymbols::For(c.compiler);
    symbols.Define("OLD", "1");
    EXPECT_EQ(ApplySymbolDirective(c.directive, symbols), c.applies);
    EXPECT_EQ(symbols.IsDefined(c.name), c.defined);
    EXPECT_EQ(symbols.ValueOf(c.name), c.value);
}

constexpr Compiler kFpc = Compiler::FreePascal;

INSTANTIATE_TEST_SUITE_P(
    Directives, SymbolDirective,
    ::testing::Values(Applied{"{$DEFINE Debug}", kFpc, true, "DEBUG", true, std::nullopt},
                      Applied{"{$define X := 5 }", kFpc, true, "X", true, "5 "},
                      Applied{"{$DEFINE X:=a b}", kFpc, true, "x", true, "a b"},
                      Applied{"{$DEFINE X :=}", kFpc, true, "X", true, ""},
                      Applied{"(*$DEFINE X := 1*)", kFpc, true, "X", true, "1"},
                      Applied{"{$DEFINE X = 5}", kFpc, true, "X", true, std::nullopt},
                      Applied{"{$DEFINE A B}", kFpc, true, "B", false, std::nullopt},
                      Applied{"{$DEFINE OLD}", kFpc, true, "OLD", true, std::nullopt},
                      Applied{"{$UNDEF old}", kFpc, true, "OLD", false, std::nullopt},
                      Applied{"{$UNDEF FPC}", kFpc, true, "FPC", false, std::nullopt},
                      Applied{"{$DEFINE}", kFpc, true, "OLD", true, "1"},
                      Applied{"{$DEFINE 1X}", kFpc, true, "1X", false, std::nullopt},
                      Applied{"{$DEFINEX}", kFpc, false, "OLD", true, "1"},
                      Applied{"{$IFDEF X}", kFpc, false, "X", false, std::nullopt},
                      Applied{"{$DEFINE X := 5}", Compiler::Delphi, true, "X", true,
                              std::nullopt}));

struct Definition {
    const char* text;
    const char* name;  // empty when refused
    std::optional<std::string> value;
};

void PrintTo(const Definition& c, std::ostream* out) {
    *out << c.text;
}

class CommandLineDefinition : public ::testing::TestWithParam<Definition> {};

TEST_P(CommandLineDefinition, IsReadOrRefused) {
    const Definition& c = GetParam();
    if (std::string_view(c.name).empty()) {
        try {
            ParseSymbolDefinition(c.text);
            ADD_FAILURE() << "not refused";
        } catch (const std::invalid_argument& refusal) {
            EXPECT_NE(std::string_view(refusal.what()).find("symbol name"), std::string_view::npos);
        }
        return;
    }
    const SymbolDefinition definition = ParseSymbolDefinition(c.text);
    EXPECT_EQ(definition.name, c.name);
    EXPECT_EQ(definition.value, c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CommandLineDefinition,
    ::testing::Values(Definition{"DEBUG", "DEBUG", std::nullopt},
                      Definition{"_Level2", "_Level2", std::nullopt},
                      Definition{"LEVEL=2", "LEVEL", "2"}, Definition{"LEVEL:=2", "LEVEL", "2"},
                      Definition{"LEVEL=", "LEVEL", ""}, Definition{"A=b=c", "A", "b=c"},
                      Definition{"", "", std::nullopt}, Definition{"=2", "", std::nullopt},
                      Definition{"2X", "", std::nullopt}, Definition{"A B", "", std::nullopt},
                      Definition{"A:", "", std::nullopt}, Definition{"A-B=1", "", std::nullopt},
                      Definition{"\xC3\xA9t\xC3\xA9", "", std::nullopt}));

}  // namespace
}  // namespace stubwright::pascal
