// The command line of stubwright-cli, read into one request; usage errors are answered here.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "CommandLine.h"

namespace stubwright::cli {

enum class Output { DeclarationAndSkeleton, Declaration, Skeleton };

struct Arguments {
    std::string kind;
    std::string name;
    std::optional<std::string> owner;
    std::optional<std::string> returnType;
    std::vector<std::string> parameters;  // NAME:TYPE, in the order given
    Output output = Output::DeclarationAndSkeleton;
    bool lineFeeds = false;
};

struct ParseOutcome {
    std::optional<Arguments> arguments;  // empty when the run is over: help, version or an error
    int exitCode = 0;
};

// Help and version go to out, usage errors to err, each refusal on one line.
ParseOutcome ParseArguments(int argc, const char* const* argv, std::ostream& out,
                            std::ostream& err);

}  // namespace stubwright::cli
