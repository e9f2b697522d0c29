/*
 * Checks UTF-8 one character at a time and shortens text without splitting one. Utf8Length decodes
 * a single sequence, and IsValidUtf8 steps through the text by the lengths it returns.
 * CutAtCharacter looks only at byte patterns, so it relies on text that is already valid.
 */
#include "Utf8.h"

namespace stubwright {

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
    // The lead byte alone does not rule out overlong forms or surrogates: E0 80 80 gives 0, below
    // the minimum 0x800, and ED A0 80 gives 0xD800.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    return length;
}

bool IsValidUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const size_t length = Utf8Length(text, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

std::string_view CutAtCharacter(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    // The text is longer than maxBytes here, so text[end] exists. With E2 82 AC and maxBytes 2,
    // end falls to 0.
    size_t end = maxBytes;
    // Back over the continuation bytes of the character the cut would split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80) {
        --end;
    }
    return text.substr(0, end);
}

}  // namespace stubwright
