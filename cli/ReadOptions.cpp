#include "ReadOptions.h"

namespace stubwright::cli {

void ReadOptions::AddTo(CLI::App& app) {
    app.add_option("-D", configuration.defines,
                   "Define SYMBOL, or give it a VALUE for {$IF}, as the compiler's -d does; "
                   "repeat it")
        ->type_name("SYMBOL[=VALUE]")
        ->allow_extra_args(false);
    app.add_option("-U", configuration.undefines,
                   "Undefine SYMBOL, one the compiler defines by itself too; repeat it")
        ->type_name("SYMBOL")
        ->allow_extra_args(false);
    app.add_option("--compiler", compiler,
                   "Whose symbols decide the conditions: fpc (Free Pascal 3.2.2 on this "
                   "machine's system, the default) or delphi (Delphi 12 for 64-bit Windows)")
        ->type_name("NAME");
}

std::optional<std::string> ReadOptions::Check() {
    const std::optional<pascal::Compiler> named = pascal::CompilerNamed(compiler);
    if (!named) {
        return "option --compiler takes fpc or delphi, not '" + compiler + "'";
    }
    configuration.compiler = *named;
    for (const std::string& symbol : configuration.defines) {
        if (std::string refused = pascal::RefusedSymbol(symbol, true); !refused.empty()) {
            return "option -D: " + refused;
        }
    }
    for (const std::string& symbol : configuration.undefines) {
        if (std::string refused = pascal::RefusedSymbol(symbol, false); !refused.empty()) {
            return "option -U: " + refused;
        }
    }
    return std::nullopt;
}

}  // namespace stubwright::cli
