// What a unit is read for: the compiler and the symbols that decide which branch of each
// {$IF...} is taken.
#pragma once

#include <string>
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
CompilerSymbols SymbolsFor(const ReadConfiguration& configuration);

enum class BranchReading { Taken, All };

}  // namespace stubwright::pascal
