// Which body is written for which declaration, both ways: for jumping between them and for
// telling where they no longer agree. A body goes with the declarations of its key; failing
// that, with the only method of its owner and name, whatever its parameters.
#pragma once

#include <vector>

#include "Declarations.h"

namespace stubwright::pascal {

struct BodyLink {
    std::vector<size_t> declarations;  // indices into UnitDeclarations::methods
    // Linked by owner and name alone: its parameters or result differ from the declaration's.
    bool byNameOnly = false;
    // No declaration has its key, and several of its owner and name do (overloads).
    bool ambiguous = false;
};

struct BodyLinks {
    std::vector<BodyLink> ofBody;               // one per UnitDeclarations::bodies
    std::vector<std::vector<size_t>> ofMethod;  // bodies of each declared method
    // The methods of the owner and name of each body, when it has no declaration of its key.
    std::vector<std::vector<size_t>> candidatesOfBody;
};

BodyLinks LinkBodies(const UnitDeclarations& unit);

}  // namespace stubwright::pascal
