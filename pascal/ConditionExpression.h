// Whether a conditional directive holds, as the target's compiler decides, or why it cannot be
// known: {$IFDEF}, {$IFNDEF}, {$IFOPT}, and the expressions of {$IF} and {$ELSEIF}.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "CompilerSymbols.h"

namespace stubwright::pascal {

struct ConditionResult {
    std::optional<bool> holds;  // empty when it cannot be known
    std::string reason;         // why it cannot be known, in a few words; empty otherwise
};

// Whether the unit declares name at this point (a constant, type, variable or routine): true,
// false, or empty when the caller cannot tell. The types of the system unit that sizeof knows
// are answered without asking.
using DeclaredLookup = std::function<std::optional<bool>(std::string_view name)>;

// expression is the text of {$IF expression} or {$ELSEIF expression}. Where the compiler would
// stop with an error, or a value depends on what cannot be known here, the result is empty.
// Throws nothing of its own, nests no deeper than a fixed bound, and takes time in proportion
// to the text.
ConditionResult EvaluateCondition(std::string_view expression, const CompilerSymbols& symbols,
                                  const DeclaredLookup& declared = {});

// text is a whole directive, {$...} or (*$...*): IFDEF, IFNDEF, IFOPT, IF or ELSEIF. Any other
// directive cannot be known.
ConditionResult EvaluateConditionalDirective(std::string_view text, const CompilerSymbols& symbols,
                                             const DeclaredLookup& declared = {});

}  // namespace stubwright::pascal
