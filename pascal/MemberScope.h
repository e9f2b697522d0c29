// The member names a skeleton's locals must not take: those of a type, its ancestors and its
// outer types that the unit declares. Only names a local could be given (i, i1, Variable,
// Variable2, ...) are kept, so a type of thousands of members costs nothing per body.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Declarations.h"

namespace stubwright::pascal {

class MemberScope {
public:
    explicit MemberScope(const std::vector<TypeDeclaration>& types);

    // Lower case; empty for -1, a routine of no type.
    const std::vector<std::string>& ClashingNamesOf(int type) const;

private:
    const std::vector<TypeDeclaration>& types_;
    std::unordered_map<std::string, std::vector<size_t>> byName_;
    std::vector<std::vector<std::string>> ownClashing_;  // each type's own, by index
    mutable std::unordered_map<int, std::vector<std::string>> inScope_;
};

}  // namespace stubwright::pascal
