// Units completed by stubwright-cli and then compiled by Free Pascal: our own units, which hold
// every kind of declaration the reader knows, in objfpc and in delphi mode; and real units from
// Free Pascal's own sources, cut to their interface with an empty implementation.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Completion.h"
#include "RunProgram.h"
#include "TemporaryFolder.h"
#include "Tokenizer.h"

namespace stubwright {
namespace {

namespace fs = std::filesystem;
using testing::ProgramRun;
using testing::ReadText;
using testing::TemporaryFolder;

const fs::path kOwnUnits = STUBWRIGHT_TEST_UNITS;
const fs::path kFpcSources = STUBWRIGHT_FPC_SOURCES;

// Real units of many kinds: containers, generics, parsers, streams, test cases. The test cases
// and the expression parser declare members or parameters named i or Variable, which the
// skeleton's own locals must not clash with.
const char* const kFpcUnits[] = {
    "packages/fcl-base/src/contnrs.pp",          "packages/fcl-base/src/inifiles.pp",
    "packages/fcl-base/src/fpexprpars.pp",       "packages/fcl-base/src/avl_tree.pp",
    "packages/fcl-base/src/csvdocument.pp",      "packages/fcl-base/src/streamex.pp",
    "packages/fcl-base/src/base64.pp",           "packages/fcl-base/src/uriparser.pp",
    "packages/fcl-base/src/syncobjs.pp",         "packages/fcl-base/src/eventlog.pp",
    "packages/fcl-base/src/gettext.pp",          "packages/fcl-base/src/fptemplate.pp",
    "packages/fcl-base/src/maskutils.pp",        "packages/fcl-base/src/blowfish.pp",
    "packages/fcl-base/src/cachecls.pp",         "packages/fcl-base/src/pooledmm.pp",
    "packages/fcl-base/src/rtfpars.pp",          "packages/fcl-base/src/bufstream.pp",
    "packages/fcl-image/src/fpimage.pp",         "packages/fcl-json/src/jsonscanner.pp",
    "packages/fcl-base/tests/testexprpars.pp",   "packages/fcl-base/tests/tchashlist.pp",
    "packages/fcl-fpcunit/src/testdecorator.pp", "rtl/objpas/fgl.pp",
    "packages/fcl-stl/src/gvector.pp",           "packages/fcl-stl/src/gmap.pp",
    "packages/rtl-objpas/src/inc/strutils.pp",
};

// The unit up to its implementation section, which is left empty.
std::string InterfaceOnly(const std::string& text) {
    pascal::Tokenizer tokens(text, 0, "");
    for (pascal::Token token = tokens.Next(); token.kind != pascal::TokenKind::End;
         token = tokens.Next()) {
        if (pascal::IsWord(token, "implementation")) {
            return text.substr(0, token.offset) + "implementation\nend.\n";
        }
    }
    ADD_FAILURE() << "no implementation section";
    return text;
}

// Completes source into folder, and checks that a second run would add nothing.
void Complete(const fs::path& source, const std::string& text, const fs::path& folder,
              const std::string& includeFolder) {
    const TemporaryFolder scratch;
    const std::string input = scratch.Write(source.filename().string(), text);
    const ProgramRun run =
        testing::RunProgram(STUBWRIGHT_CLI, {"complete", input, "-I", includeFolder});
    ASSERT_EQ(run.exitCode, 0) << source << ": " << run.err;
    pascal::FileIncludeFinder includes(includeFolder, {});
    EXPECT_EQ(pascal::CompleteUnit(run.out, "again", &includes).text, run.out) << source;
    std::ofstream(folder / source.filename(), std::ios::binary) << run.out;
}

// One compiler run for all the units: a program that uses them.
void Compile(const fs::path& folder, const std::string& mode, const std::vector<std::string>& units,
             const std::vector<std::string>& includes) {
    std::string uses;
    for (const std::string& unit : units) {
        uses += (uses.empty() ? "" : ", ") + fs::path(unit).stem().string();
    }
    const fs::path program = folder / ("all_" + mode.substr(2) + ".pp");
    std::ofstream(program) << "program all_" << mode.substr(2) << ";\nuses " << uses
                           << ";\nbegin\nend.\n";
    const fs::path output = folder / ("out_" + mode.substr(2));
    fs::create_directories(output);
    std::vector<std::string> arguments{mode, "-Fu" + folder.string(), "-FU" + output.string(),
                                       "-FE" + output.string()};
    for (const std::string& include : includes) {
        arguments.push_back("-Fi" + include);
    }
    arguments.push_back(program.string());
    const ProgramRun run = testing::RunProgram(STUBWRIGHT_FPC, arguments);
    EXPECT_EQ(run.exitCode, 0) << mode << "\n" << run.out << run.err;
}

TEST(CompileWithFpc, OwnUnitsInObjfpcAndDelphiMode) {
    const TemporaryFolder objfpc;
    const TemporaryFolder delphi;
    for (const char* unit : {"ObjfpcUnit.pas", "NeutralUnit.pas"}) {
        Complete(kOwnUnits / unit, ReadText(kOwnUnits / unit), objfpc.Path(), kOwnUnits);
    }
    for (const char* unit : {"DelphiUnit.pas", "NeutralUnit.pas"}) {
        Complete(kOwnUnits / unit, ReadText(kOwnUnits / unit), delphi.Path(), kOwnUnits);
    }
    // The unit without a mode of its own takes the command line's.
    Compile(objfpc.Path(), "-Mobjfpc", {"ObjfpcUnit.pas", "NeutralUnit.pas"}, {kOwnUnits});
    Compile(delphi.Path(), "-Mdelphi", {"DelphiUnit.pas", "NeutralUnit.pas"}, {kOwnUnits});
}

TEST(CompileWithFpc, FreePascalsOwnUnitsCutToTheirInterface) {
    const TemporaryFolder folder;
    std::vector<std::string> units;
    std::vector<std::string> includes;
    for (const char* unit : kFpcUnits) {
        const fs::path source = kFpcSources / unit;
        Complete(source, InterfaceOnly(ReadText(source)), folder.Path(),
                 source.parent_path().string());
        units.push_back(source.filename().string());
        includes.push_back(source.parent_path().string());
    }
    Compile(folder.Path(), "-Mobjfpc", units, includes);
}

}  // namespace
}  // namespace stubwright
