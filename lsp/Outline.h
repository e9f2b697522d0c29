// The outline of a document: its types with their fields, properties and methods, nested types
// inside their types, the routines it declares, and the bodies it holds, as the protocol's
// DocumentSymbol tree.
#pragma once

#include <nlohmann/json.hpp>

#include "TextPositions.h"
#include "UnitAnalysis.h"

namespace stubwright::lsp {

// An empty array for a document that cannot be read.
nlohmann::json OutlineOf(const UnitAnalysis& unit, PositionEncoding encoding);

}  // namespace stubwright::lsp
