#include "CodeActions.h"

namespace stubwright::lsp {

namespace {

bool Touches(std::size_t begin, std::size_t end, std::size_t from, std::size_t to) {
    return begin <= to && end >= from;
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
            actions.push_back({"Create body of " + method.title, "quickfix", i, {i}});
        }
    }
    for (const TypeWithMissing& type : unit.Types()) {
        if (Touches(begin, end, type.begin, type.end)) {
            actions.push_back({"Create missing bodies of " + type.heading, "quickfix", std::nullopt,
                               type.methods});
        }
    }
    BodyAction all{"Create all missing bodies", "source", std::nullopt, {}};
    for (std::size_t i = 0; i < missing.size(); ++i) {
        all.methods.push_back(i);
    }
    actions.push_back(std::move(all));
    return actions;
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
