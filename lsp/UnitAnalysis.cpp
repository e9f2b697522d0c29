#include "UnitAnalysis.h"

#include "ReadError.h"

namespace stubwright::lsp {

UnitAnalysis::UnitAnalysis(std::string text, const std::string& path,
                           pascal::IncludeFinder* includes,
                           const pascal::ReadConfiguration& configuration)
    : text_(std::move(text)), lines_(text_) {
    try {
        plan_ = std::make_unique<pascal::CompletionPlan>(text_, path, includes, configuration);
    } catch (const pascal::ReadError& error) {
        error_ = error.Message();
        return;
    } catch (const pascal::IncludeUnreadable& error) {
        error_ = error.what();
        return;
    }
    const pascal::UnitDeclarations& unit = plan_->Unit();
    std::vector<int> typeSlots(unit.types.size(), -1);
    for (const pascal::PlannedBody& body : plan_->Bodies()) {
        const pascal::MethodDeclaration& method = *body.method;
        MissingMethod entry;
        entry.title = method.owner.empty() ? method.name : method.owner + "." + method.name;
        entry.inDocument = method.nameSpan.file == 0;
        entry.nameBegin = method.nameSpan.begin;
        entry.nameEnd = method.nameSpan.end;
        const bool headingRead = method.headingSpan.end != 0;
        entry.headingBegin = headingRead ? method.headingSpan.begin : method.nameSpan.begin;
        entry.headingEnd = headingRead ? method.headingSpan.end : method.nameSpan.end;
        entry.body = &body;
        const std::size_t index = missing_.size();
        missing_.push_back(std::move(entry));

        for (int type = method.ownerType; type >= 0;
             type = unit.types[static_cast<std::size_t>(type)].outer) {
            const pascal::TypeDeclaration& declaration = unit.types[static_cast<std::size_t>(type)];
            if (declaration.span.file != 0 || declaration.span.end == 0) {
                continue;
            }
            int& slot = typeSlots[static_cast<std::size_t>(type)];
            if (slot < 0) {
                slot = static_cast<int>(types_.size());
                types_.push_back(
                    {declaration.heading, declaration.span.begin, declaration.span.end, {}});
            }
            types_[static_cast<std::size_t>(slot)].methods.push_back(index);
        }
    }
}

const std::vector<std::string>& UnitAnalysis::Notes() const {
    static const std::vector<std::string> none;
    return plan_ ? plan_->Notes() : none;
}

const pascal::BodyLinks& UnitAnalysis::Links() const {
    if (!links_) {
        links_ = plan_ ? pascal::LinkBodies(plan_->Unit()) : pascal::BodyLinks();
    }
    return *links_;
}

std::vector<pascal::Insertion> UnitAnalysis::InsertionsFor(
    const std::vector<std::size_t>& methods) const {
    std::vector<const pascal::PlannedBody*> bodies;
    bodies.reserve(methods.size());
    for (const std::size_t index : methods) {
        bodies.push_back(missing_[index].body);
    }
    return plan_->InsertionsFor(bodies);
}

}  // namespace stubwright::lsp
