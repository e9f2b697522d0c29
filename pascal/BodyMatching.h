// Which declared methods have no body yet. A body is matched to its declaration by owner, name
// and parameter types; when types differ only by an alias, by owner, name and the count and
// modifiers of its parameters, if no other method or body has the same.
#pragma once

#include <vector>

#include "Declarations.h"

namespace stubwright::pascal {

struct MissingBody {
    const MethodDeclaration* method;
    Conditions conditions;  // those all its declarations share
};

// In declaration order; a method declared under several conditions is there once. When the unit
// was read in every branch (seesEveryBody), a method with bodies only in some branches of a
// condition is there too, for the branches that lack one.
std::vector<MissingBody> MissingBodies(const UnitDeclarations& unit, bool seesEveryBody = false);

}  // namespace stubwright::pascal
