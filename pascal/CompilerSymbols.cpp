#include "CompilerSymbols.h"
#include "Token.h"
namespace stubwright::pascal {
namespace {
std::string_view Arg(std::string_view d, std::string_view& name) {
    std::string_view body = d.front() == '{' ? d.substr(2, d.size() - 3) : d.substr(3, d.size() - 5);
    size_t e = 0; while (e < body.size() && body[e] != ' ') ++e;
    name = body.substr(0, e);
    std::string_view rest = body.substr(e);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
    return rest;
}
}
ConditionValue EvaluateCondition(std::string_view d, const CompilerSymbols& s) {
    std::string_view name; std::string_view a = Arg(d, name);
    if (SameWord(name, "ifdef")) return {true, s.IsDefined(a), ""};
    if (SameWord(name, "ifndef")) return {true, !s.IsDefined(a), ""};
    return {false, false, "stand-in"};
}
void ApplySymbolDirective(std::string_view d, CompilerSymbols& s) {
    std::string_view name; std::string_view a = Arg(d, name);
    if (SameWord(name, "define")) s.Define(a);
    if (SameWord(name, "undef")) s.Undefine(a);
}
}
