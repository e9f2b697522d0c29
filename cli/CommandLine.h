// What the three commands of stubwright-cli share: the checks every argument passes first, and
// usage errors on one line.
#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <ostream>
#include <string>

namespace stubwright::cli {

inline constexpr int kUsageError = 2;

// The refusal of the first argument from first on that may not be read, or nothing. The
// argument at index blanksAllowed (when not negative) may hold tabs and line breaks.
std::optional<std::string> RefuseArguments(int argc, const char* const* argv, int first,
                                           int blanksAllowed = -1);

// Parses, answering help and version on out and errors on err in one line; returns the exit
// code when the run is over.
std::optional<int> Parse(CLI::App& app, int argc, const char* const* argv, std::ostream& out,
                         std::ostream& err);

// "stubwright-cli: what" on one line; returns kUsageError.
int Refuse(std::ostream& err, const std::string& what);

}  // namespace stubwright::cli
