// Small units, one idiom of real-world Object Pascal each, completed by stubwright-cli and then
// compiled by Free Pascal in every configuration the unit names, or compared with the expected
// text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "TemporaryFolder.h"

namespace stubwright {
namespace {

namespace fs = std::filesystem;
using testing::ProgramRun;
using testing::ReadText;
using testing::TemporaryFolder;
using Words = std::vector<std::string>;

const fs::path kIdioms = STUBWRIGHT_IDIOMS;
const std::string kFpc = STUBWRIGHT_FPC;  // empty when Free Pascal was not found
const std::string kExpected = ".expected.pas";

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

Words Split(const std::string& text) {
    std::istringstream in(text);
    Words words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// What the comment opening a unit asks of it, one "key: value" a line after the first.
struct Fixture {
    std::string name;
    std::vector<Words> configurations{{}};  // the default one, then each "also:"
    Words completeArguments;
    std::string errorAt;  // "LINE:COLUMN", when complete must refuse the unit
    bool compiles = true;
};

Fixture ReadFixture(const std::string& name) {
    Fixture fixture;
    fixture.name = name;
    const std::string text = ReadText(kIdioms / (name + ".pas"));
    if (text.empty() || text[0] != '{' || text.find('}') == std::string::npos) {
        ADD_FAILURE() << name << ": does not open with a { comment }";
        return fixture;
    }
    std::istringstream lines(text.substr(1, text.find('}') - 1));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        const size_t colon = line.find(':');
        const Words key = Split(line.substr(0, colon));
        const std::string value = colon == std::string::npos ? "" : line.substr(colon + 1);
        if (key == Words{"also"}) {
            fixture.configurations.push_back(Split(value));
        } else if (key == Words{"complete"}) {
            fixture.completeArguments = Split(value);
        } else if (key == Words{"error"} && Split(value).size() == 1) {
            fixture.errorAt = Split(value)[0];
        } else if (key == Words{"fpc"} && Split(value) == Words{"no"}) {
            fixture.compiles = false;
        } else if (!key.empty()) {
            ADD_FAILURE() << name << ": cannot read the line \"" << line << "\"";
        }
    }
    return fixture;
}

std::vector<std::string> FixtureNames() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(kIdioms)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() == ".pas" && !EndsWith(file, kExpected)) {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

ProgramRun Complete(const fs::path& unit, const Words& extra) {
    Words arguments{"complete", unit.string(), "-I", kIdioms.string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return testing::RunProgram(STUBWRIGHT_CLI, arguments);
}

std::string Joined(const Words& words) {
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text.empty() ? "the default configuration" : text;
}

class Idiom : public ::testing::TestWithParam<std::string> {};

TEST_P(Idiom, CompletesToAUnitThatCompiles) {
    const Fixture fixture = ReadFixture(GetParam());
    const fs::path source = kIdioms / (fixture.name + ".pas");
    const ProgramRun run = Complete(source, fixture.completeArguments);

    if (!fixture.errorAt.empty()) {
        EXPECT_EQ(run.exitCode, 3) << run.err;
        const std::string where = source.string() + ":" + fixture.errorAt + ":";
        EXPECT_EQ(run.err.substr(0, where.size()), where) << run.err;
        EXPECT_EQ(run.out, ReadText(source)) << "the unit is not given back unchanged";
        return;
    }
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const TemporaryFolder folder;
    const fs::path completed = folder.Write(fixture.name + ".pas", run.out);
    const ProgramRun again = Complete(completed, fixture.completeArguments);
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out, run.out) << "a second run adds to\n" << run.out;

    const fs::path expected = kIdioms / (fixture.name + kExpected);
    if (!fixture.compiles) {
        ASSERT_TRUE(fs::exists(expected)) << expected << " must give the completed text";
        EXPECT_EQ(run.out, ReadText(expected));
        return;
    }
    EXPECT_FALSE(fs::exists(expected)) << expected << " is for a unit marked fpc: no";
    if (kFpc.empty()) {
        GTEST_SKIP() << "fpc not found: the completed unit is not compiled";
    }
    for (size_t index = 0; index < fixture.configurations.size(); ++index) {
        const Words& configuration = fixture.configurations[index];
        const fs::path output = folder.Path() / ("out" + std::to_string(index));
        fs::create_directories(output);
        Words arguments{"-Fi" + kIdioms.string(), "-FU" + output.string(), "-FE" + output.string()};
        arguments.insert(arguments.end(), configuration.begin(), configuration.end());
        arguments.push_back(completed.string());
        const ProgramRun fpc = testing::RunProgram(kFpc, arguments);
        EXPECT_EQ(fpc.exitCode, 0) << "fpc in " << Joined(configuration) << ":\n"
                                   << fpc.out << fpc.err << "on the completed unit:\n"
                                   << run.out;
    }
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Units, Idiom, ::testing::ValuesIn(FixtureNames()), TestName);

}  // namespace
}  // namespace stubwright
