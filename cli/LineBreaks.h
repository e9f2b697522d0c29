// The generated line break, CR LF, swapped for another text.
#pragma once

#include <string>
#include <string_view>

#include "Generate.h"

namespace stubwright::cli {

inline std::string ReplaceLineBreaks(std::string_view text, std::string_view replacement) {
    const std::string_view lineBreak = kLineBreak;
    std::string result;
    result.reserve(text.size());
    size_t start = 0;
    for (size_t at = text.find(lineBreak); at != std::string_view::npos;
         at = text.find(lineBreak, start)) {
        result.append(text.substr(start, at - start));
        result.append(replacement);
        start = at + lineBreak.size();
    }
    result.append(text.substr(start));
    return result;
}

}  // namespace stubwright::cli
