#include "CompilerSymbols.h"

#include <stdexcept>
#include <utility>

#include "Token.h"

namespace stubwright::pascal {

namespace {

constexpr std::string_view kFreePascalLinuxOnly[] = {
    "LINUX", "UNIX", "HASUNIX", "FPC_HAS_TYPE_EXTENDED", "FPC_WIDESTRING_EQUAL_UNICODESTRING"};
constexpr std::string_view kFreePascalWindowsOnly[] = {"MSWINDOWS",
                                                       "WINDOWS",
                                                       "WIN64",
                                                       "FPC_COMP_IS_INT64",
                                                       "FPC_CURRENCY_IS_INT64",
                                                       "FPC_HAS_INDIRECT_VAR_ACCESS",
                                                       "FPC_NO_GENERIC_STACK_CHECK",
                                                       "FPC_USE_TLS_DIRECTORY",
                                                       "FPC_USE_WIN64_SEH",
                                                       "FPC_WINLIKEWIDESTRING"};

// What fpc -va reports as defined for a unit after its system unit is loaded, without options
// and with Debian's fpc.cfg, which defines nothing.
constexpr std::string_view kFreePascalSymbols[] = {
    "LINUX",
    "UNIX",
    "HASUNIX",
    "FPC_HAS_WINLIKERESOURCES",
    "CONSOLE",
    "FPC",
    "VER3",
    "VER3_2",
    "VER3_2_2",
    "FPC_HAS_OPERATOR_ENUMERATOR",
    "FPC_HAS_CONSTREF",
    "FPC_STATICRIPFIXED",
    "FPC_VARIANTCOPY_FIXED",
    "FPC_DYNARRAYCOPY_FIXED",
    "FPC_HAS_MEMBAR",
    "FPC_SETBASE_USED",
    "FPC_HAS_FEATURE_SUPPORT",
    "CPUX86_64",
    "CPUAMD64",
    "CPU64",
    "CPUX64",
    "CPUINT64",
    "FPC_HAS_INTERNAL_ABS_LONG",
    "FPC_HAS_INTERNAL_ABS_INT64",
    "FPC_HAS_UNICODESTRING",
    "FPC_RTTI_PACKSET1",
    "FPC_HAS_CPSTRING",
    "FPC_HAS_RIP_RELATIVE",
    "FPC_HAS_CEXTENDED",
    "FPC_HAS_RESSTRINITS",
    "FPC_HAS_INTERNAL_ROX",
    "FPC_HAS_INTERNAL_SAR",
    "INTERNAL_BACKTRACE",
    "STR_CONCAT_PROCS",
    "REGCALL",
    "ENDIAN_LITTLE",
    "FPC_LITTLE_ENDIAN",
    "CPUATHLON64",
    "FPUSSE64",
    "FPC_ABI_DEFAULT",
    "CPUX86_HAS_CMOV",
    "CPUX86_HAS_SSEUNIT",
    "CPUX86_HAS_SSE2",
    "FPC_HAS_TYPE_SINGLE",
    "FPC_HAS_TYPE_DOUBLE",
    "FPC_HAS_TYPE_EXTENDED",
    "FPC_HAS_INTERNAL_BSF",
    "FPC_HAS_INTERNAL_BSR",
    "FPC_LINK_STATIC",
    "FPC_HAS_INDIRECT_ENTRY_INFORMATION",
    "FPC_WIDESTRING_EQUAL_UNICODESTRING",
    "FPC_HAS_FEATURE_HEAP",
    "FPC_HAS_FEATURE_INITFINAL",
    "FPC_HAS_FEATURE_RTTI",
    "FPC_HAS_FEATURE_CLASSES",
    "FPC_HAS_FEATURE_EXCEPTIONS",
    "FPC_HAS_FEATURE_EXITCODE",
    "FPC_HAS_FEATURE_ANSISTRINGS",
    "FPC_HAS_FEATURE_WIDESTRINGS",
    "FPC_HAS_FEATURE_TEXTIO",
    "FPC_HAS_FEATURE_CONSOLEIO",
    "FPC_HAS_FEATURE_FILEIO",
    "FPC_HAS_FEATURE_RANDOM",
    "FPC_HAS_FEATURE_VARIANTS",
    "FPC_HAS_FEATURE_OBJECTS",
    "FPC_HAS_FEATURE_DYNARRAYS",
    "FPC_HAS_FEATURE_THREADING",
    "FPC_HAS_FEATURE_COMMANDARGS",
    "FPC_HAS_FEATURE_PROCESSES",
    "FPC_HAS_FEATURE_STACKCHECK",
    "FPC_HAS_FEATURE_DYNLIBS",
    "FPC_HAS_FEATURE_SOFTFPU",
    "FPC_HAS_FEATURE_OBJECTIVEC1",
    "FPC_HAS_FEATURE_RESOURCES",
    "FPC_HAS_FEATURE_UNICODESTRINGS",
};

constexpr std::pair<std::string_view, std::string_view> kFreePascalMacros[] = {
    {"FPC_VERSION", "3"},         {"FPC_RELEASE", "2"},         {"FPC_PATCH", "2"},
    {"FPC_FULLVERSION", "30202"}, {"FPC_STACKALIGNMENT", "16"},
};

// Embarcadero's predefined conditionals for RAD Studio 12 Athens that DCC64 defines, less
// CONSOLE, which only a console application has.
constexpr std::string_view kDelphiSymbols[] = {
    "DCC",       "VER360",      "MSWINDOWS",
    "WIN64",     "NATIVECODE",  "CPUX64",
    "CPU64BITS", "ASSEMBLER",   "CONDITIONALEXPRESSIONS",
    "UNICODE",   "WEAKINTFREF",
};

// What {$IFOPT} answers in fpc 3.2.2's default mode: these letters on, the rest of A to Z off.
constexpr std::string_view kFreePascalSwitchesOn = "GIJXZ";
constexpr std::string_view kFreePascalSwitchesOff = "ABCDEFHKLMNOPQRSTUVWY";
// The defaults of Delphi's switch directives; E, F, K, N and S are not Delphi switches.
constexpr std::string_view kDelphiSwitchesOn = "ACDGHILOPVXY";
constexpr std::string_view kDelphiSwitchesOff = "BJMQRTUWZ";

struct ModeRules {
    std::string_view name;
    std::string_view symbol;  // empty for fpc, which defines none
    bool longStrings;         // {$H+}
    bool packedEnums;         // {$IFOPT Z+} answers false: enumerations take one byte
    bool strictVarStrings;    // {$V+}, which a later mode never turns off
};

constexpr ModeRules kModes[] = {
    {"fpc", "", false, false, false},
    {"objfpc", "FPC_OBJFPC", false, false, false},
    {"delphi", "FPC_DELPHI", true, true, true},
    {"delphiunicode", "FPC_DELPHI", true, true, true},
    {"tp", "FPC_TP", false, true, true},
    {"macpas", "FPC_MACPAS", false, false, false},
    {"iso", "FPC_ISO", false, false, false},
    {"extendedpascal", "FPC_EXTENDEDPASCAL", false, false, false},
};

const ModeRules* FindMode(std::string_view name) {
    for (const ModeRules& mode : kModes) {
        if (SameWord(mode.name, name)) {
            return &mode;
        }
    }
    return nullptr;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

std::string Key(std::string_view name) {
    std::string key(name);
    for (char& c : key) {
        c = Upper(c);
    }
    return key;
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsNameChar(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9');
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsName(std::string_view text) {
    if (text.empty() || !IsLetter(text.front())) {
        return false;
    }
    for (char c : text) {
        if (!IsNameChar(c)) {
            return false;
        }
    }
    return true;
}

void SetSwitches(CompilerSymbols& symbols, std::string_view on, std::string_view off) {
    for (char letter : on) {
        symbols.SetSwitch(letter, true);
    }
    for (char letter : off) {
        symbols.SetSwitch(letter, false);
    }
}

}  // namespace

CompilerSymbols CompilerSymbols::For(Compiler compiler, TargetSystem system) {
    CompilerSymbols symbols(compiler);
    if (compiler == Compiler::FreePascal) {
        for (std::string_view name : kFreePascalSymbols) {
            symbols.Define(name);
        }
        if (system == TargetSystem::Windows) {
            // What fpc -Twin64 -va defines apart from the Linux target.
            for (std::string_view name : kFreePascalLinuxOnly) {
                symbols.Undefine(name);
            }
            for (std::string_view name : kFreePascalWindowsOnly) {
                symbols.Define(name);
            }
        }
        for (const auto& [name, value] : kFreePascalMacros) {
            symbols.Define(name, value);
        }
        SetSwitches(symbols, kFreePascalSwitchesOn, kFreePascalSwitchesOff);
        symbols.mode_ = "fpc";
    } else {
        for (std::string_view name : kDelphiSymbols) {
            symbols.Define(name);
        }
        symbols.SetConstant("CompilerVersion", "36.0");
        symbols.SetConstant("RTLVersion", "36.0");
        SetSwitches(symbols, kDelphiSwitchesOn, kDelphiSwitchesOff);
    }
    return symbols;
}

void CompilerSymbols::Define(std::string_view name, std::optional<std::string_view> value) {
    symbols_[Key(name)] = value ? std::optional<std::string>(std::string(*value)) : std::nullopt;
}

void CompilerSymbols::Undefine(std::string_view name) {
    symbols_.erase(Key(name));
}

bool CompilerSymbols::IsDefined(std::string_view name) const {
    return symbols_.count(Key(name)) > 0;
}

std::optional<std::string> CompilerSymbols::ValueOf(std::string_view name) const {
    const auto found = symbols_.find(Key(name));
    return found == symbols_.end() ? std::nullopt : found->second;
}

std::vector<std::string> CompilerSymbols::Names() const {
    std::vector<std::string> names;
    names.reserve(symbols_.size());
    for (const auto& entry : symbols_) {
        names.push_back(entry.first);
    }
    return names;
}

void CompilerSymbols::SetConstant(std::string_view name, std::string_view value) {
    constants_[Key(name)] = std::string(value);
}

std::optional<std::string> CompilerSymbols::ConstantOf(std::string_view name) const {
    const auto found = constants_.find(Key(name));
    return found == constants_.end() ? std::nullopt : std::optional<std::string>(found->second);
}

bool CompilerSymbols::SetMode(std::string_view name) {
    const ModeRules* mode = FindMode(name);
    if (compiler_ != Compiler::FreePascal || mode == nullptr) {
        return false;
    }
    if (const ModeRules* old = FindMode(mode_); old != nullptr && !old->symbol.empty()) {
        Undefine(old->symbol);
    }
    // fpc drops UNICODE and FPC_UNICODESTRINGS, even ones given with -d, on entering any mode
    // but the two Delphi ones; delphi keeps them and delphiunicode defines them.
    if (mode->name == "delphiunicode") {
        Define("FPC_UNICODESTRINGS");
        Define("UNICODE");
    } else if (mode->name != "delphi") {
        Undefine("FPC_UNICODESTRINGS");
        Undefine("UNICODE");
    }
    if (!mode->symbol.empty()) {
        Define(mode->symbol);
    }
    SetSwitch('H', mode->longStrings);
    SetSwitch('Z', !mode->packedEnums);
    if (mode->strictVarStrings) {
        SetSwitch('V', true);
    }
    mode_ = std::string(mode->name);
    return true;
}

void CompilerSymbols::SetSwitch(char letter, bool on) {
    switches_[Upper(letter)] = on;
}

std::optional<bool> CompilerSymbols::Switch(char letter) const {
    const auto found = switches_.find(Upper(letter));
    return found == switches_.end() ? std::nullopt : std::optional<bool>(found->second);
}

SymbolDefinition ParseSymbolDefinition(std::string_view text) {
    SymbolDefinition definition;
    const size_t equals = text.find('=');
    std::string_view name = text.substr(0, equals);
    if (equals != std::string_view::npos) {
        definition.value = std::string(text.substr(equals + 1));
        if (!name.empty() && name.back() == ':') {
            name.remove_suffix(1);
        }
    }
    if (name.empty()) {
        throw std::invalid_argument("-D needs a symbol name before any value");
    }
    if (!IsName(name)) {
        throw std::invalid_argument(
            "a symbol name is a letter or _ followed by letters, digits and _ only");
    }
    definition.name = std::string(name);
    return definition;
}

bool ApplySymbolDirective(std::string_view directive, CompilerSymbols& symbols) {
    std::string_view body;
    if (directive.size() >= 3 && directive.substr(0, 2) == "{$" && directive.back() == '}') {
        body = directive.substr(2, directive.size() - 3);
    } else if (directive.size() >= 5 && directive.substr(0, 3) == "(*$" &&
               directive.substr(directive.size() - 2) == "*)") {
        body = directive.substr(3, directive.size() - 5);
    } else {
        return false;
    }
    size_t at = 0;
    while (at < body.size() && IsLetter(body[at])) {
        ++at;
    }
    const std::string_view kind = body.substr(0, at);
    const bool define = SameWord(kind, "define");
    if (!define && !SameWord(kind, "undef")) {
        return false;
    }
    while (at < body.size() && IsBlank(body[at])) {
        ++at;
    }
    const size_t nameStart = at;
    while (at < body.size() && IsNameChar(body[at])) {
        ++at;
    }
    const std::string_view name = body.substr(nameStart, at - nameStart);
    if (!IsName(name)) {
        // fpc passes over {$DEFINE} and {$DEFINE 1X} without a word.
        return true;
    }
    if (!define) {
        symbols.Undefine(name);
        return true;
    }
    while (at < body.size() && IsBlank(body[at])) {
        ++at;
    }
    if (symbols.Target() == Compiler::FreePascal && body.substr(at, 2) == ":=") {
        at += 2;
        while (at < body.size() && IsBlank(body[at])) {
            ++at;
        }
        // Blanks before the closing brace stay: fpc reads {$DEFINE N := 5 } as the text "5 ".
        symbols.Define(name, body.substr(at));
    } else {
        symbols.Define(name);
    }
    return true;
}

}  // namespace stubwright::pascal
