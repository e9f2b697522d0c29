/*
 * Decides whether a name is a reserved word by a binary search over a sorted table fixed at
 * compile time, so a word added out of order fails the static_assert instead of being missed at
 * run time.
 */
#include "RandomParameter.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "AsciiCase.h"

namespace stubwright {

namespace {

// Lower case, sorted for binary search; six to a row, by hand.
// clang-format off
constexpr std::array<std::string_view, 66> kReserved = {
    "and",       "array",          "as",       "asm",          "begin",     "case",
    "class",     "const",          "constructor", "destructor", "dispinterface", "div",
    "do",        "downto",         "else",     "end",          "except",    "exports",
    "file",      "finalization",   "finally",  "for",          "function",  "goto",
    "if",        "implementation", "in",       "inherited",    "initialization", "inline",
    "interface", "is",             "label",    "library",      "mod",       "nil",
    "not",       "object",         "of",       "or",           "out",       "packed",
    "procedure", "program",        "property", "raise",        "record",    "repeat",
    "resourcestring", "result",    "set",      "shl",          "shr",       "string",
    "then",      "threadvar",      "to",       "try",          "type",      "unit",
    "until",     "uses",           "var",      "while",        "with",      "xor",
};
// clang-format on
static_assert(std::is_sorted(kReserved.begin(), kReserved.end()));

}  // namespace

bool IsReservedName(const std::string& name) {
    // The table holds small letters, so the name is folded first: "BEGIN" becomes "begin" and is
    // found, while "Begins" is not, since whole words are compared. The folded copy must outlive
    // the view that the search takes of it.
    const std::string lower = AsciiLower(name);
    return std::binary_search(kReserved.begin(), kReserved.end(), std::string_view(lower));
}

}  // namespace stubwright
