// The options that set what a unit is read for: the compiler and the symbols defined or not.
#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

#include "ReadConfiguration.h"

namespace stubwright::cli {

struct ReadOptions {
    std::string compiler = "fpc";
    pascal::ReadConfiguration configuration;

    void AddTo(CLI::App& app);
    // After parsing: the refusal of a bad compiler or symbol, or nothing.
    std::optional<std::string> Check();
};

}  // namespace stubwright::cli
