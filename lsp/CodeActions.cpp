#include "CodeActions.h"

namespace stubwright::lsp {

namespace {

bool Touches(std::size_t begin, std::size_t end, std::size_t from, std::size_t to) {
    return begin <= to && end >= from;
}

BodyAction MethodAction(const UnitAnalysis& unit, std::size_t index) {
    return {"Create body of " + unit.Missing()[index].title,
            "quickfix",
            ActionScope::Method,
            index,
            index,
            {index}};
}

BodyAction TypeAction(const UnitAnalysis& unit, std::size_t index) {
    const TypeWithMissing& type = unit.Types()[index];
    return {"Create missing bodies of " + type.heading,
            "quickfix",
            ActionScope::Type,
            index,
            std::nullopt,
            type.methods};
}

BodyAction AllAction(const UnitAnalysis& unit) {
    BodyAction all{"Create all missing bodies", "source", ActionScope::All, 0, std::nullopt, {}};
    for (std::size_t i = 0; i < unit.Missing().size(); ++i) {
        all.methods.push_back(i);
    }
    return all;
}

}  // namespace

std::vector<BodyAction> ActionsAt(const UnitAnalysis& unit, std::size_t begin, std::size_t end) {
    std::vector<BodyAction> actions;
    const std::vector<MissingMethod>& missing = unit.Missing();
    if (missing.empty()) {
        return actions;
    }
    for (std::size_t i = 0; i < missing.size(); ++i) {
        const MissingMethod& method = missing[i];
        if (!method.inDocument) {
            continue;
        }
        const Position first = unit.Lines().PositionOf(method.headingBegin, PositionEncoding::Utf8);
        const Position last = unit.Lines().PositionOf(method.headingEnd, PositionEncoding::Utf8);
        const std::size_t lineStart =
            unit.Lines().OffsetOf({first.line, 0}, PositionEncoding::Utf8);
        const std::size_t lineEnd =
            unit.Lines().OffsetOf({last.line, INT64_MAX}, PositionEncoding::Utf8);
        if (Touches(begin, end, lineStart, lineEnd)) {
            actions.push_back(MethodAction(unit, i));
        }
    }
    for (std::size_t i = 0; i < unit.Types().size(); ++i) {
        const TypeWithMissing& type = unit.Types()[i];
        if (Touches(begin, end, type.begin, type.end)) {
            actions.push_back(TypeAction(unit, i));
        }
    }
    actions.push_back(AllAction(unit));
    return actions;
}

std::optional<BodyAction> ActionOf(const UnitAnalysis& unit, ActionScope scope, std::size_t index) {
    switch (scope) {
        case ActionScope::Method:
            if (index < unit.Missing().size()) {
                return MethodAction(unit, index);
            }
            break;
        case ActionScope::Type:
            if (index < unit.Types().size()) {
                return TypeAction(unit, index);
            }
            break;
        case ActionScope::All:
            if (!unit.Missing().empty()) {
                return AllAction(unit);
            }
            break;
    }
    return std::nullopt;
}

const char* ScopeName(ActionScope scope) {
    switch (scope) {
        case ActionScope::Method:
            return "method";
        case ActionScope::Type:
            return "type";
        case ActionScope::All:
            break;
    }
    return "all";
}

std::optional<ActionScope> ScopeNamed(std::string_view name) {
    for (const ActionScope scope : {ActionScope::Method, ActionScope::Type, ActionScope::All}) {
        if (name == ScopeName(scope)) {
            return scope;
        }
    }
    return std::nullopt;
}

bool KindWanted(const std::string& kind, const std::vector<std::string>& only) {
    if (only.empty()) {
        return true;
    }
    for (const std::string& wanted : only) {
        if (kind == wanted || kind.starts_with(wanted + ".")) {
            return true;
        }
    }
    return false;
}

}  // namespace stubwright::lsp
