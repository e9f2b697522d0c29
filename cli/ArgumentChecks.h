// What every argument of stubwright-cli must be before it is read: valid UTF-8 without control
// characters. Refused arguments are shown escaped, so nothing in them reaches the terminal raw.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace stubwright::cli {

// Control characters and bytes that are no part of valid UTF-8 as \xHH, a backslash doubled.
std::string Escaped(std::string_view text);

// The one-line refusal of an argument, or nothing when it may be read. Blanks (tab, line feed,
// carriage return) pass when allowBlanks is set, for a text the reader takes as code.
std::optional<std::string> RefusalOf(std::string_view argument, bool allowBlanks = false);

// --owner= and the like: an option written with "=" and nothing after it.
std::optional<std::string> EmptyValueRefusal(std::string_view argument);

}  // namespace stubwright::cli
