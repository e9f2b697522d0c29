// The conditional symbols, macro values, constants, mode and switches of one compiler target.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stubwright::pascal {

enum class Compiler { FreePascal, Delphi };

// The system Free Pascal compiles for: by default the one this program runs on.
enum class TargetSystem { Linux, Windows };
#ifdef _WIN32
inline constexpr TargetSystem kThisSystem = TargetSystem::Windows;
#else
inline constexpr TargetSystem kThisSystem = TargetSystem::Linux;
#endif

// Names compare without regard to ASCII case.
class CompilerSymbols {
public:
    // FreePascal: fpc 3.2.2 for x86_64-linux with no options, in its default mode fpc, after the
    // system unit is loaded (its FPC_HAS_FEATURE_* symbols included). Delphi: Delphi 12 Athens
    // for 64-bit Windows, with its constants CompilerVersion and RTLVersion.
    // For Windows, Free Pascal's symbols are those of x86_64-win64.
    static CompilerSymbols For(Compiler compiler, TargetSystem system = kThisSystem);

    Compiler Target() const { return compiler_; }

    // value is what {$DEFINE NAME := VALUE} or -dNAME:=VALUE gives; a plain {$DEFINE NAME}
    // defines the symbol without one (and drops any it had).
    void Define(std::string_view name, std::optional<std::string_view> value = std::nullopt);
    void Undefine(std::string_view name);
    bool IsDefined(std::string_view name) const;
    // Empty when the symbol is not defined or has no value.
    std::optional<std::string> ValueOf(std::string_view name) const;
    // The defined symbols, in upper case and in order.
    std::vector<std::string> Names() const;

    // Declared constants that {$IF} reads and {$IFDEF} does not see, such as CompilerVersion.
    void SetConstant(std::string_view name, std::string_view value);
    std::optional<std::string> ConstantOf(std::string_view name) const;

    // {$MODE name} of Free Pascal: swaps the old mode's symbols for the new one's and resets the
    // switches that depend on the mode. False, changing nothing, for a name fpc does not know
    // or a Delphi target, which has no modes.
    bool SetMode(std::string_view mode);
    // In lower case ("objfpc"); empty for Delphi.
    const std::string& Mode() const { return mode_; }

    // The state {$IFOPT X+} tests, by letter (either case).
    void SetSwitch(char letter, bool on);
    // Empty for a letter whose state is not known, or for no letter.
    std::optional<bool> Switch(char letter) const;

private:
    explicit CompilerSymbols(Compiler compiler) : compiler_(compiler) {}

    Compiler compiler_;
    std::string mode_;
    std::map<std::string, std::optional<std::string>> symbols_;  // by upper-case name
    std::map<std::string, std::string> constants_;               // by upper-case name
    std::map<char, bool> switches_;                              // by upper-case letter
};

// What -D SYMBOL, -D SYMBOL=VALUE or -D SYMBOL:=VALUE asks for.
struct SymbolDefinition {
    std::string name;
    std::optional<std::string> value;
};

// text is what follows -D. Throws std::invalid_argument, with a message for the user, when the
// symbol is not a letter or _ followed by letters, digits and _.
SymbolDefinition ParseSymbolDefinition(std::string_view text);

// Applies {$DEFINE NAME}, {$DEFINE NAME := VALUE} or {$UNDEF NAME} (or the (*$...*) form) as
// the target's compiler does, recording a value whether or not macros are on. False, changing
// nothing, for any other directive.
bool ApplySymbolDirective(std::string_view directive, CompilerSymbols& symbols);

}  // namespace stubwright::pascal
