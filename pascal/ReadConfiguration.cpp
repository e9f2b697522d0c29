#include "ReadConfiguration.h"

#include <stdexcept>

#include "AsciiCase.h"
#include "Token.h"

namespace stubwright::pascal {

std::optional<Compiler> CompilerNamed(std::string_view name) {
    const std::string lower = AsciiLower(std::string(name));
    if (lower == "fpc") {
        return Compiler::FreePascal;
    }
    if (lower == "delphi") {
        return Compiler::Delphi;
    }
    return std::nullopt;
}

std::string RefusedSymbol(std::string_view symbol, bool valueAllowed) {
    try {
        if (ParseSymbolDefinition(symbol).value && !valueAllowed) {
            return Quoted(symbol) + " is a symbol with a value; give the symbol alone";
        }
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return {};
}

CompilerSymbols SymbolsFor(const ReadConfiguration& configuration) {
    CompilerSymbols symbols = CompilerSymbols::For(configuration.compiler);
    for (const std::string& symbol : configuration.defines) {
        const SymbolDefinition definition = ParseSymbolDefinition(symbol);
        symbols.Define(definition.name, definition.value);
    }
    for (const std::string& symbol : configuration.undefines) {
        symbols.Undefine(symbol);
    }
    return symbols;
}

}  // namespace stubwright::pascal
