// STAND-IN until the real one lands.
#pragma once
#include <set>
#include <string>
#include <string_view>
namespace stubwright::pascal {
enum class Compiler { FreePascal, Delphi };
class CompilerSymbols {
public:
    static CompilerSymbols For(Compiler) {
        CompilerSymbols s;
        for (const char* n : {"fpc", "linux", "unix", "cpux86_64", "cpu64", "fpc_objfpc"}) s.names_.insert(n);
        return s;
    }
    void Define(std::string_view name) { names_.insert(Lower(name)); }
    void Undefine(std::string_view name) { names_.erase(Lower(name)); }
    bool IsDefined(std::string_view name) const { return names_.count(Lower(name)) != 0; }
    void SetMode(std::string_view) {}
    static std::string Lower(std::string_view t) { std::string s(t); for (char& c : s) if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a'); return s; }
private:
    std::set<std::string> names_;
};
struct ConditionValue { bool known = true; bool holds = false; std::string reason; };
ConditionValue EvaluateCondition(std::string_view directive, const CompilerSymbols& symbols);
void ApplySymbolDirective(std::string_view directive, CompilerSymbols& symbols);
}
