// Where a jump from a method's heading lands: the name of its body or of its declaration, in the
// document or in an include file.
#pragma once

#include <string>
#include <vector>

#include "Jumps.h"
#include "TextPositions.h"
#include "UnitAnalysis.h"

namespace stubwright::lsp {

struct Location {
    std::string uri;
    Range range;
};

// From position in the document at uri, analysed as unit.
std::vector<Location> JumpTargets(const UnitAnalysis& unit, const std::string& uri,
                                  Position position, PositionEncoding encoding, pascal::JumpTo to);

}  // namespace stubwright::lsp
