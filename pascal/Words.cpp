#include "Words.h"

#include <array>
#include <vector>

namespace stubwright::pascal {

namespace {

constexpr size_t kLongest = 16;

// The reserved words by their length, so that a name is compared with few of them.
const std::array<std::vector<std::string_view>, kLongest + 1>& ReservedByLength() {
    static const auto table = [] {
        std::array<std::vector<std::string_view>, kLongest + 1> byLength;
        for (const std::string_view word : kReserved) {
            byLength[word.size()].push_back(word);
        }
        return byLength;
    }();
    return table;
}

}  // namespace

bool IsReserved(const Token& token) {
    if (token.kind != TokenKind::Word || token.text.size() > kLongest) {
        return false;
    }
    for (const std::string_view word : ReservedByLength()[token.text.size()]) {
        if (SameWord(token.text, word)) {
            return true;
        }
    }
    return false;
}

}  // namespace stubwright::pascal
