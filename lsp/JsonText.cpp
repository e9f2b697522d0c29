#include "JsonText.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace stubwright::lsp {

using nlohmann::json;

std::string Dumped(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

void AppendNumber(std::string& out, std::int64_t number) {
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), number);
    out.append(digits, written.ptr);
}

void AppendPosition(std::string& out, Position position) {
    out += R"({"line":)";
    AppendNumber(out, position.line);
    out += R"(,"character":)";
    AppendNumber(out, position.character);
    out += '}';
}

// Text of ASCII alone, as most names are, is escaped here; any other goes through the JSON
// library, which also replaces bytes that are no UTF-8.
void AppendString(std::string& out, const std::string& text) {
    if (std::any_of(text.begin(), text.end(),
                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        out += Dumped(text);
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[(c >> 4) & 0xF];
            out += kHex[c & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace stubwright::lsp
