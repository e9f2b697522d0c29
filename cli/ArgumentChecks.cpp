#include "ArgumentChecks.h"

#include <cstdio>

#include "Utf8.h"

namespace stubwright::cli {

namespace {

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

std::string Hex(unsigned char c) {
    char text[5];
    std::snprintf(text, sizeof text, "\\x%02X", c);
    return text;
}

}  // namespace

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (size_t at = 0; at < text.size();) {
        const size_t length = Utf8Length(text, at);
        const auto c = static_cast<unsigned char>(text[at]);
        if (length == 0 || IsControl(c)) {
            escaped += Hex(c);
            ++at;
        } else {
            if (c == '\\') {
                escaped += '\\';
            }
            escaped.append(text.substr(at, length));
            at += length;
        }
    }
    return escaped;
}

std::optional<std::string> RefusalOf(std::string_view argument, bool allowBlanks) {
    for (size_t at = 0; at < argument.size();) {
        const size_t length = Utf8Length(argument, at);
        const auto c = static_cast<unsigned char>(argument[at]);
        if (length == 0) {
            return "argument \"" + Escaped(argument) + "\" is not valid UTF-8";
        }
        if (IsControl(c) && !(allowBlanks && (c == '\t' || c == '\n' || c == '\r'))) {
            return "argument \"" + Escaped(argument) + "\" holds a control character";
        }
        at += length;
    }
    return std::nullopt;
}

std::optional<std::string> EmptyValueRefusal(std::string_view argument) {
    if (argument.size() > 3 && argument.substr(0, 2) == "--" && argument.back() == '=' &&
        argument.find('=') == argument.size() - 1) {
        return "option " + std::string(argument.substr(0, argument.size() - 1)) +
               " needs a value after \"=\"";
    }
    return std::nullopt;
}

}  // namespace stubwright::cli
