#include "ArgumentChecks.h"

#include <cstdio>

namespace stubwright::cli {

namespace {

// The length of the valid UTF-8 sequence at text[at], or 0.
size_t Utf8Length(std::string_view text, size_t at) {
    const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length = 0;
    unsigned minimum = 0;
    unsigned value = 0;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0u) != 0x80) {
            return 0;
        }
        value = (value << 6) | (byte(at + i) & 0x3Fu);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    return length;
}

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
