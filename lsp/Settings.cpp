#include "Settings.h"

namespace stubwright::lsp {

namespace {

using nlohmann::json;

// A list of symbols, each checked as the command line checks -D and -U.
std::string ReadSymbols(const json& settings, const char* key, bool valuesAllowed,
                        std::vector<std::string>& symbols) {
    if (!settings.contains(key)) {
        return {};
    }
    const json& list = settings.at(key);
    if (!list.is_array()) {
        return std::string("\"") + key + "\" is a list of symbols";
    }
    for (const json& symbol : list) {
        if (!symbol.is_string()) {
            return std::string("\"") + key + "\" is a list of symbols";
        }
        const std::string text = symbol.get<std::string>();
        if (std::string refused = pascal::RefusedSymbol(text, valuesAllowed); !refused.empty()) {
            return std::string("\"") + key + "\": " + refused;
        }
        symbols.push_back(text);
    }
    return {};
}

}  // namespace

std::string ReadSettings(const json& given, pascal::ReadConfiguration& configuration) {
    if (given.is_null()) {
        return {};
    }
    const json& settings =
        given.is_object() && given.contains("stubwright") ? given.at("stubwright") : given;
    if (!settings.is_object()) {
        return "the settings are not an object";
    }
    pascal::ReadConfiguration read;
    if (settings.contains("compiler")) {
        const json& name = settings.at("compiler");
        const std::optional<pascal::Compiler> compiler =
            name.is_string() ? pascal::CompilerNamed(name.get<std::string>()) : std::nullopt;
        if (!compiler) {
            return "\"compiler\" is \"fpc\" or \"delphi\"";
        }
        read.compiler = *compiler;
    }
    if (std::string error = ReadSymbols(settings, "define", true, read.defines); !error.empty()) {
        return error;
    }
    if (std::string error = ReadSymbols(settings, "undefine", false, read.undefines);
        !error.empty()) {
        return error;
    }
    configuration = std::move(read);
    return {};
}

}  // namespace stubwright::lsp
