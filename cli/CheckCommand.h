// stubwright-cli check: where units' declarations and bodies are not in step, one line each in
// the form compilers write, for editors' problem matchers and CI logs.
#pragma once

#include <ostream>

namespace stubwright::cli {

inline constexpr int kFindings = 1;

// argv starts at "check".
int RunCheck(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace stubwright::cli
