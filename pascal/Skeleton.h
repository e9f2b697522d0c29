// The texts written for a read declaration: its declaration line in the generator's form, and
// the seven-line skeleton that implements it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Declarations.h"

namespace stubwright::pascal {

// The skeleton's locals: a counter for a body without result, the result's variable otherwise.
struct LocalNames {
    std::string counter = "i";
    std::string result = "Variable";
};

// "procedure", "class function", "generic function", "constructor", "class operator", ...
std::string KindWords(const MethodDeclaration& method);
// (A:Integer; const B:string; var C) or empty; default values as " = value" when asked.
std::string ParameterListText(const MethodDeclaration& method, bool withDefaults);
// The declaration rewritten: kind words, name, parameters with their defaults, return type, and
// every directive, each followed by a semicolon.
std::string DeclarationLine(const MethodDeclaration& method);
// The implementation heading: owner (when not empty) and name, parameters without defaults,
// return type, and only the directives the compiler wants repeated (the calling convention).
std::string HeadingLine(const MethodDeclaration& method, std::string_view owner);
bool ReturnsValue(const MethodDeclaration& method);
// Whether any word of the directive names a calling convention, so that one chosen by a
// condition counts too.
bool IsCallingConvention(const std::string& directive);
// The first of i, i1, i2, ... and Variable, Variable1, ... whose lower-case form is not in
// taken; the method's parameters, type parameters and name count as taken too.
LocalNames FreeLocalNames(const MethodDeclaration& method, std::vector<std::string> taken);
std::string SkeletonText(const MethodDeclaration& method, std::string_view owner,
                         const LocalNames& locals, std::string_view lineBreak);

}  // namespace stubwright::pascal
