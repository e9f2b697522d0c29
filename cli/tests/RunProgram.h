// Runs a program with its arguments, no shell in between, and collects what it writes.
#pragma once

#include <string>
#include <vector>

namespace stubwright::testing {

struct ProgramRun {
    int exitCode = 0;  // 128 plus the signal when a signal ended it
    std::string out, err;
};

// Standard input is empty, or the file inPath; standard output goes to outPath when one is
// given. Throws std::runtime_error when the program cannot be started.
ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& arguments,
                      const std::string& outPath = "", const std::string& inPath = "");

}  // namespace stubwright::testing
