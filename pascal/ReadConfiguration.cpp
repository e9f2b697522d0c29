#include "ReadConfiguration.h"

#include "AsciiCase.h"

namespace stubwright::pascal {

namespace {

bool IsNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsName(std::string_view text) {
    if (text.empty() || !IsNameStart(text.front())) {
        return false;
    }
    for (const char c : text) {
        if (!IsNameStart(c) && !(c >= '0' && c <= '9')) {
            return false;
        }
    }
    return true;
}

}  // namespace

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
    const size_t equals = symbol.find('=');
    const std::string_view name = symbol.substr(0, equals);
    if (!IsName(name)) {
        return "'" + std::string(symbol) + "' is not a symbol: a letter or _, then letters, "
               "digits or _" + (valueAllowed ? ", and =VALUE if it has one" : "");
    }
    if (equals != std::string_view::npos && !valueAllowed) {
        return "'" + std::string(symbol) + "' is not a symbol: it takes no value";
    }
    return {};
}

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
