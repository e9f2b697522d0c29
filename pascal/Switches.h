// The switches {$IFOPT} tests: {$R+}, {$R+,Q-}, {$RANGECHECKS ON} and their kind.
#pragma once

#include <optional>
#include <string_view>

#include "CompilerSymbols.h"

namespace stubwright::pascal {

// Sets the switches a whole directive names; others are left alone.
void ApplySwitches(std::string_view directive, CompilerSymbols& symbols);

// {$MACRO ON}, {$MACRO+}: whether it turns macros on or off, or empty for another directive.
std::optional<bool> MacroSwitch(std::string_view directive);

}  // namespace stubwright::pascal
