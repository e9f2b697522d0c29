// stubwright-cli complete, check and from run as processes: as an editor's filter, on a file in
// place, and what they refuse.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Completion.h"
#include "RunProgram.h"
#include "TemporaryFolder.h"

namespace stubwright {
namespace {

using testing::ProgramRun;
using testing::ReadText;
using testing::TemporaryFolder;
using Words = std::vector<std::string>;

ProgramRun RunCli(const Words& arguments, const std::string& inPath = "") {
    return testing::RunProgram(STUBWRIGHT_CLI, arguments, "", inPath);
}

bool OneLine(const std::string& text) {
    return std::count(text.begin(), text.end(), '\n') == 1 && text.back() == '\n';
}

const std::string kUnit =
    "unit Shapes;\r\n"
    "{$mode objfpc}\r\n"
    "interface\r\n"
    "type\r\n"
    "  TShape = class\r\n"
    "    function Area(Scale: Double): Double;\r\n"
    "    procedure Draw; {$I draw.inc}\r\n"
    "  end;\r\n"
    "implementation\r\n"
    "end.\r\n";
const std::string kSkeletons =
    "function TShape.Area(Scale:Double):Double;\r\n"
    "var Variable:Double;\r\n"
    "begin\r\n"
    "    // TODO add your handling code here:\r\n"
    "    \r\n"
    "    Result:=Variable;\r\n"
    "end;\r\n"
    "\r\n"
    "procedure TShape.Draw;\r\n"
    "var i:Integer;\r\n"
    "begin\r\n"
    "    // TODO add your handling code here:\r\n"
    "    \r\n"
    "    \r\n"
    "end;\r\n"
    "\r\n";
const std::string kCompleted = kUnit.substr(0, kUnit.size() - 6) + "\r\n" + kSkeletons + "end.\r\n";

class Complete : public ::testing::Test {
protected:
    TemporaryFolder folder_;
    std::string includes_ = folder_.Write("inc/draw.inc", "{ nothing to declare }");
    std::string unit_ = folder_.Write("Shapes.pas", kUnit);
    std::string include_ = "-I" + (folder_.Path() / "inc").string();
};

TEST_F(Complete, FiltersStandardInputToStandardOutput) {
    for (const Words& arguments :
         {Words{"complete", include_}, Words{"complete", "-", "-I", include_.substr(2)}}) {
        const ProgramRun run = RunCli(arguments, unit_);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, kCompleted);
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(Complete, ASecondRunChangesNothing) {
    const std::string completed = folder_.Write("Completed.pas", kCompleted);
    const ProgramRun run = RunCli({"complete", completed, include_});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, kCompleted);
}

TEST_F(Complete, WritesOnlyTheMissingSkeletons) {
    const ProgramRun run = RunCli({"complete", unit_, include_, "--missing"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, kSkeletons);
}

TEST_F(Complete, RewritesTheFileInPlaceOnlyWhenSomethingIsAdded) {
    chmod(unit_.c_str(), 0640);
    ProgramRun run = RunCli({"complete", unit_, include_, "--in-place"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadText(unit_), kCompleted);
    struct stat first {};
    stat(unit_.c_str(), &first);
    EXPECT_EQ(first.st_mode & 0777, 0640u);

    run = RunCli({"complete", unit_, include_, "--in-place"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    struct stat second {};
    stat(unit_.c_str(), &second);
    EXPECT_EQ(second.st_ino, first.st_ino) << "rewritten with nothing to add";
    // Nothing of the temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()),
                            std::filesystem::directory_iterator()),
              2);
}

TEST_F(Complete, GivesTheUnchangedInputBackWhenItCannotReadIt) {
    std::string broken = kUnit;
    broken.replace(broken.find("Draw;"), 5, "(;");
    const std::string file = folder_.Write("Broken.pas", broken);

    ProgramRun run = RunCli({"complete", include_}, file);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.out, broken);
    EXPECT_EQ(run.err, "<stdin>:7:15: expected a name, found '('\n");

    run = RunCli({"complete", file, include_, "--in-place"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, file + ":7:15: expected a name, found '('\n");
    EXPECT_EQ(ReadText(file), broken);

    run = RunCli({"complete", file, include_, "--missing"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.out, "");
}

TEST_F(Complete, StopsAtAnIncludeFileItCannotFind) {
    const ProgramRun run = RunCli({"complete", unit_, "--in-place"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err, unit_ + ":7:21: cannot find include file draw.inc\n");
    EXPECT_EQ(ReadText(unit_), kUnit);
}

TEST_F(Complete, FailsOnAFileItCannotReadOrWrite) {
    ProgramRun run = RunCli({"complete", (folder_.Path() / "Missing.pas").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(OneLine(run.err)) << run.err;
    EXPECT_EQ(run.out, "");

    // An include file that is there but cannot be read, even by root: a process's own memory
    // fails to read at offset 0. The unit comes back as it was.
    std::string unreadable = kUnit;
    unreadable.replace(unreadable.find("draw.inc"), 8, "/proc/self/mem");
    const std::string file = folder_.Write("Unreadable.pas", unreadable);
    run = RunCli({"complete"}, file);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out, unreadable);
    EXPECT_EQ(run.err, "<stdin>:7:21: cannot read include file /proc/self/mem\n");

    if (geteuid() != 0) {
        chmod(folder_.Path().c_str(), 0500);
        run = RunCli({"complete", unit_, include_, "--in-place"});
        chmod(folder_.Path().c_str(), 0700);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(ReadText(unit_), kUnit);
    }
}

TEST_F(Complete, RefusesWrongUsage) {
    for (const Words& arguments : {
             Words{"complete", "--in-place"},
             Words{"complete", "-", "--in-place"},
             Words{"complete", unit_, "--in-place", "--missing"},
             Words{"complete", unit_, "-I", ""},
             Words{"complete", unit_, "--frobnicate"},
             Words{"complete", unit_, unit_},
             Words{"complete", "Shapes\x1b[2J.pas"},
         }) {
        const ProgramRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.back();
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(OneLine(run.err)) << run.err;
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
    }
}

TEST(Check, ReportsEachFindingAsCompilersDoWithItsStatus) {
    TemporaryFolder folder;
    folder.Write("inc/bodies.inc", "procedure TMain.Run(Fast: Boolean);\nbegin\nend;\n");
    const std::string unit = folder.Write(
        "Main.pas",
        "unit Main;\n{$mode objfpc}\ninterface\ntype\n  TMain = class\n    procedure Run;\n"
        "    function Sum(A: Integer): Integer;\n  end;\nimplementation\n{$I bodies.inc}\nend.\n");
    const std::string clean =
        folder.Write("Clean.pas",
                     "unit Clean;\ninterface\nprocedure P;\nimplementation\nprocedure P;\n"
                     "begin\nend;\nend.\n");
    const std::string broken = folder.Write("Broken.pas", "unit Broken;\ninterface\n");
    const std::string include = "-I" + (folder.Path() / "inc").string();

    ProgramRun run = RunCli({"check", unit, clean, include});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out, unit + ":7:14: warning: No body for TMain.Sum [no-body]\n" +
                           (folder.Path() / "inc/bodies.inc").string() +
                           ":1:17: warning: Heading of TMain.Run differs from its declaration: "
                           "Fast: Boolean here, no parameter 1 there [heading-differs]\n");
    EXPECT_EQ(run.err, "");

    run = RunCli({"check", clean});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");

    // An unreadable unit stops only itself.
    run = RunCli({"check", broken, unit, include});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.err.find(broken + ":"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("[no-body]"), std::string::npos);

    EXPECT_EQ(RunCli({"check"}).exitCode, 2);
}

TEST(From, WritesTheDeclarationAndTheSkeleton) {
    const ProgramRun run = RunCli({"from", "function Sum(A, B: Integer): Integer; overload;"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out,
              "function Sum(A:Integer; B:Integer):Integer; overload;\r\n"
              "function TForm1.Sum(A:Integer; B:Integer):Integer;\r\n"
              "var Variable:Integer;\r\n"
              "begin\r\n"
              "    // TODO add your handling code here:\r\n"
              "    \r\n"
              "    Result:=Variable;\r\n"
              "end;\r\n");
    EXPECT_EQ(run.err, "");
}

TEST(From, TakesTheOwnerFromTheNameThenFromTheOption) {
    struct Case {
        Words arguments;
        std::string out;
    };
    for (const Case& c : {
             Case{{"from", "procedure TMain.Reset;", "--owner", "TOther", "--skeleton", "--lf"},
                  "procedure TMain.Reset;\nvar i:Integer;\nbegin\n"
                  "    // TODO add your handling code here:\n    \n    \nend;\n"},
             Case{{"from", "procedure Reset(i: Byte = 1);", "--owner", "TOther", "--skeleton"},
                  "procedure TOther.Reset(i:Byte);\r\nvar i1:Integer;\r\nbegin\r\n"
                  "    // TODO add your handling code here:\r\n    \r\n    \r\nend;\r\n"},
             Case{{"from", "constructor Create(\n  AOwner: TComponent); override;", "--declaration",
                   "--lf"},
                  "constructor Create(AOwner:TComponent); override;\n"},
         }) {
        const ProgramRun run = RunCli(c.arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
}

TEST(From, RefusesWhatIsNoDeclaration) {
    for (const char* text : {"Sum(A: Integer)", "function Sum(A: Integer)", "procedure P(;"}) {
        const ProgramRun run = RunCli({"from", text});
        EXPECT_EQ(run.exitCode, 3) << text;
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(OneLine(run.err)) << run.err;
    }
    for (const Words& arguments : {
             Words{"from"},
             Words{"from", "procedure P;", "--owner="},
             Words{"from", "procedure P;", "--owner", ""},
             Words{"from", "procedure P;", "--owner", "T\nX"},
             Words{"from", "procedure P;\x07"},
             Words{"from", "procedure P;", "--declaration", "--skeleton"},
         }) {
        const ProgramRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(OneLine(run.err)) << run.err;
    }
}

}  // namespace
}  // namespace stubwright
