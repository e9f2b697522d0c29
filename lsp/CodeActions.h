// The actions that write missing bodies, offered for a range of an open document.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "UnitAnalysis.h"

namespace stubwright::lsp {

struct BodyAction {
    std::string title;
    std::string kind;                       // quickfix or source
    std::optional<std::size_t> diagnostic;  // the missing method it fixes, as an index
    std::vector<std::size_t> methods;       // indices into UnitAnalysis::Missing()
};

// For the byte range begin..end: the body of a method whose heading's lines it touches, the bodies
// of the types whose declaration it touches, and then all bodies the unit lacks.
std::vector<BodyAction> ActionsAt(const UnitAnalysis& unit, std::size_t begin, std::size_t end);

// Whether an action of kind is wanted when a client asks only for the kinds in only: a kind
// matches itself and the kinds below it, as source matches source.organizeImports.
bool KindWanted(const std::string& kind, const std::vector<std::string>& only);

}  // namespace stubwright::lsp
