// From a method's heading to the heading that goes with it: from a declaration to its bodies,
// from a body to its declarations.
#pragma once

#include <vector>

#include "BodyLinks.h"
#include "Declarations.h"

namespace stubwright::pascal {

enum class JumpTo { Other, Declaration, Body };

// The names of the headings to go to from offset in file, when it stands in a heading: with
// JumpTo::Other from either kind of heading to the other, else only to that kind. Empty when
// offset stands in no method's heading, or its other side is not written.
std::vector<SourceSpan> JumpFrom(const UnitDeclarations& unit, const BodyLinks& links, int file,
                                 size_t offset, JumpTo to);

// Where a heading stands: from its first word to the semicolon before its directives, or its name
// alone where that was not read.
SourceSpan HeadingSpanOf(const MethodDeclaration& heading);

}  // namespace stubwright::pascal
