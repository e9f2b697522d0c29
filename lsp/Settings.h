// The server's settings: what units are read for, from initializationOptions and from
// workspace/didChangeConfiguration.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "ReadConfiguration.h"

namespace stubwright::lsp {

// settings is {"compiler": "fpc" or "delphi", "define": ["SYMBOL", "SYMBOL=VALUE"],
// "undefine": ["SYMBOL"]}, or an object holding it as "stubwright"; what it leaves out takes
// its default. Gives why it cannot be taken, and then leaves configuration as it was.
std::string ReadSettings(const nlohmann::json& settings, pascal::ReadConfiguration& configuration);

}  // namespace stubwright::lsp
