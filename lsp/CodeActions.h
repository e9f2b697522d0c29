// The actions that write missing bodies, offered for a range of an open document.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "UnitAnalysis.h"

namespace stubwright::lsp {

// What an action covers: one method, a type's methods, or all that the unit lacks.
enum class ActionScope { Method, Type, All };

struct BodyAction {
    std::string title;
    std::string kind;  // quickfix or source
    ActionScope scope = ActionScope::All;
    std::size_t index = 0;                  // the method's in Missing(), or the type's in Types()
    std::optional<std::size_t> diagnostic;  // the missing method it fixes, as an index
    std::vector<std::size_t> methods;       // indices into UnitAnalysis::Missing()
};

// For the byte range begin..end: the body of a method whose heading's lines it touches, the bodies
// of the types whose declaration it touches, and then all bodies the unit lacks.
std::vector<BodyAction> ActionsAt(const UnitAnalysis& unit, std::size_t begin, std::size_t end);

// The action of that scope and index as ActionsAt offers it, for the same reading of the unit;
// none where the index is out of range.
std::optional<BodyAction> ActionOf(const UnitAnalysis& unit, ActionScope scope, std::size_t index);

// The scope's name in an action's data, and the scope of a name, if it is one.
const char* ScopeName(ActionScope scope);
std::optional<ActionScope> ScopeNamed(std::string_view name);

// Whether an action of kind is wanted when a client asks only for the kinds in only: a kind
// matches itself and the kinds below it, as source matches source.organizeImports.
bool KindWanted(const std::string& kind, const std::vector<std::string>& only);

}  // namespace stubwright::lsp
