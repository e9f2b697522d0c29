// The window's Create action on a parsed command line: the rules, then the generated texts.
#pragma once

#include <ostream>

#include "Arguments.h"

namespace stubwright::cli {

// Writes the texts to out and the rules' messages to err; returns the exit code.
int Create(const Arguments& arguments, std::ostream& out, std::ostream& err);

}  // namespace stubwright::cli
