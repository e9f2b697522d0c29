#include "Navigation.h"

#include "Uri.h"

namespace stubwright::lsp {

std::vector<Location> JumpTargets(const UnitAnalysis& unit, const std::string& uri,
                                  Position position, PositionEncoding encoding, pascal::JumpTo to) {
    const pascal::CompletionPlan* plan = unit.Plan();
    if (plan == nullptr) {
        return {};
    }
    const std::size_t offset = unit.Lines().OffsetOf(position, encoding);
    std::vector<Location> locations;
    for (const pascal::SourceSpan& span :
         pascal::JumpFrom(plan->Unit(), unit.Links(), 0, offset, to)) {
        if (span.file == 0) {
            locations.push_back({uri,
                                 {unit.Lines().PositionOf(span.begin, encoding),
                                  unit.Lines().PositionOf(span.end, encoding)}});
            continue;
        }
        const pascal::TokenStream& tokens = plan->Tokens();
        const LineIndex lines(tokens.SourceText(span.file));
        locations.push_back(
            {UriOfPath(tokens.FileName(span.file)),
             {lines.PositionOf(span.begin, encoding), lines.PositionOf(span.end, encoding)}});
    }
    return locations;
}

}  // namespace stubwright::lsp
