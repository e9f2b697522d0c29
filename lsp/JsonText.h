// JSON written straight into a message's text, where there is much of it, and JSON dumped as
// the protocol wants it.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "TextPositions.h"

namespace stubwright::lsp {

// As text, with bytes that are no UTF-8 replaced.
std::string Dumped(const nlohmann::json& value);

void AppendNumber(std::string& out, std::int64_t number);
// {"line":...,"character":...}
void AppendPosition(std::string& out, Position position);
// As a JSON string.
void AppendString(std::string& out, const std::string& text);

}  // namespace stubwright::lsp
