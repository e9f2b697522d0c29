#include "ReadConfiguration.h"

namespace stubwright::pascal {

CompilerSymbols SymbolsFor(const ReadConfiguration& configuration) {
    CompilerSymbols symbols = CompilerSymbols::For(configuration.compiler);
    for (const std::string& symbol : configuration.defines) {
        symbols.Define(symbol.substr(0, symbol.find('=')));
    }
    for (const std::string& symbol : configuration.undefines) {
        symbols.Undefine(symbol);
    }
    return symbols;
}

}  // namespace stubwright::pascal
