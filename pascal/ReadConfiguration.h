// What a unit is read for: the compiler and the symbols that decide which branch of each
// {$IF...} is taken.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CompilerSymbols.h"

namespace stubwright::pascal {

struct ReadConfiguration {
    Compiler compiler = Compiler::FreePascal;
    std::vector<std::string> defines;  // SYMBOL or SYMBOL=VALUE, in the order given
    std::vector<std::string> undefines;
};

// Taken: the branches the configuration takes, as the compiler reads them. All: every branch
// of every condition, one after the other, to find what is declared in the others.
// fpc or delphi, in any case.
std::optional<Compiler> CompilerNamed(std::string_view name);
// Why a symbol given to define (SYMBOL or SYMBOL=VALUE) or undefine (SYMBOL) is refused, or empty.
std::string RefusedSymbol(std::string_view symbol, bool valueAllowed);
CompilerSymbols SymbolsFor(const ReadConfiguration& configuration);

enum class BranchReading { Taken, All };

}  // namespace stubwright::pascal
