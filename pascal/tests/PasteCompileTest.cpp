// Pastes filled into the page, created, and compiled by Free Pascal against the class that
// declares the method as it was pasted: each compiles, or the paste said what it left out.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "CreateAction.h"
#include "FakeControls.h"
#include "PasteDeclaration.h"

namespace stubwright::pascal {
namespace {

namespace fs = std::filesystem;
using testing::FakeControls;

struct Pasted {
    const char* text;
    const char* member;  // the declaration as the class holds it
};

// GoogleTest finds this by the type's namespace, so it has to stay beside Pasted. Without it a
// failing case would be printed as the raw bytes of two pointers.
void PrintTo(const Pasted& c, std::ostream* out) {
    *out << c.text;
}

class PasteCompiles : public ::testing::TestWithParam<Pasted> {};

// The class takes its name from the page's control and its member from the case, while the body is
// the skeleton created from the filled page. The compiler thus judges whether the two agree.
TEST_P(PasteCompiles, OrSaysWhatItLeftOut) {
    const Pasted& c = GetParam();
    FakeControls controls;
    ASSERT_TRUE(PasteDeclaration(controls, c.text));
    const bool noticed = !controls.messages.empty();
    const std::optional<CreatedTexts> texts = CreateTexts(controls);
    ASSERT_TRUE(texts);

    // The parameters are separate objects, so the address of c gives each case of a run its own
    // folder.
    const fs::path folder =
        fs::temp_directory_path() /
        ("paste-compile-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + std::to_string(reinterpret_cast<std::uintptr_t>(&c)));
    fs::create_directories(folder);
    // The stream is a temporary, closed at the end of this statement, so the source is fully
    // written before the compiler starts. Classes is used for TStream in one of the cases.
    std::ofstream(folder / "pasted.pas")
        << "unit Pasted;\n{$mode objfpc}{$H+}\ninterface\nuses Classes;\ntype\n  "
        << controls.Text(Control::TForm) << " = class\n    " << c.member
        << "\n  end;\nimplementation\n"
        << texts->skeleton << "\nend.\n";
    // -FU sends the compiled unit into the same folder, so removing that folder clears it away
    // too.
    const std::string command = std::string(STUBWRIGHT_FPC) + " -Mobjfpc -FU" + folder.string() +
                                " " + (folder / "pasted.pas").string() + " >" +
                                (folder / "log").string() + " 2>&1";
    const bool compiled = std::system(command.c_str()) == 0;
    std::stringstream log;
    // The log has to be read before the folder goes, since the failure message below prints it.
    log << std::ifstream(folder / "log").rdbuf();
    fs::remove_all(folder);
    // This holds both ways: a paste without a notice must compile, and one with a notice must not.
    // A notice about something the compiler does not miss therefore fails as well.
    EXPECT_EQ(compiled, !noticed) << texts->skeleton << log.str();
}

// The members are written with plain spaces and without the attribute, as the class needs them,
// even where the pasted text has no-break spaces or [Test]. The stdcall and cdecl cases are the
// ones meant to take the path with a notice.
INSTANTIATE_TEST_SUITE_P(
    Declarations, PasteCompiles,
    ::testing::Values(
        Pasted{"function TMain.Sum(const A, B: Integer; C: Double = 1.5): Int64; overload;",
               "function Sum(const A, B: Integer; C: Double = 1.5): Int64; overload;"},
        Pasted{"procedure TMain.Load(var S: TStream; out N: Integer); virtual;",
               "procedure Load(var S: TStream; out N: Integer); virtual;"},
        Pasted{"[Test] procedure TTests.Check;", "procedure Check;"},
        Pasted{"procedure\u00A0TMain.Go(A:\u00A0Integer;\u00A0S:\u00A0string\u00A0=\u00A0'x');",
               "procedure Go(A: Integer; S: string = 'x');"},
        Pasted{"function TMain.Cb(P: Pointer): LongInt; stdcall;",
               "function Cb(P: Pointer): LongInt; stdcall;"},
        Pasted{"function Run(P: Pointer): LongInt; cdecl; overload;",
               "function Run(P: Pointer): LongInt; cdecl; overload;"}));

}  // namespace
}  // namespace stubwright::pascal
