// stubwright-cli complete: a unit with a skeleton added for every method that has no body.
#pragma once

#include <istream>
#include <ostream>

namespace stubwright::cli {

inline constexpr int kCannotReadOrWrite = 1;
inline constexpr int kNotAUnit = 3;

// argv starts at "complete". Reads standard input from in when no file is named.
int RunComplete(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                std::ostream& err);

}  // namespace stubwright::cli
