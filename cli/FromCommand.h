// stubwright-cli from: the declaration line and the skeleton of one declaration given as text.
#pragma once

#include <ostream>

namespace stubwright::cli {

// argv starts at "from".
int RunFrom(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace stubwright::cli
