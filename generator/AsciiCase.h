// Case folding of A to Z only: every other byte, UTF-8 included, passes through untouched.
#pragma once

#include <algorithm>
#include <string>

namespace stubwright {

inline std::string AsciiLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return text;
}

}  // namespace stubwright
