// Completes a unit: every method declared without a body gets its skeleton, and nothing else in
// the text changes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BodyMatching.h"
#include "Declarations.h"
#include "IncludeFinder.h"
#include "MemberScope.h"
#include "ReadConfiguration.h"
#include "TokenStream.h"

namespace stubwright::pascal {

struct Insertion {
    size_t offset = 0;  // a line start in the unit, or its end
    std::string text;   // whole lines in the unit's own line ends
};

struct Completion {
    std::string text;                    // the unit with the insertions made
    std::vector<Insertion> insertions;   // by offset, in the order they were made
    std::vector<std::string> skeletons;  // each added body with its conditions around it
    std::vector<std::string> notes;      // as CompletionPlan::Notes
};

// One body that a unit lacks, and where it goes.
struct PlannedBody {
    const MethodDeclaration* method;
    Conditions conditions;  // those all its declarations share
    size_t place;           // a line start in the unit, or its end
};

// A unit read for completion: the bodies it lacks and their places, with the skeletons written
// only for the bodies asked for. The text must outlive the plan.
class CompletionPlan {
public:
    // Throws as CompleteUnit does.
    CompletionPlan(std::string_view text, const std::string& name, IncludeFinder* includes,
                   const ReadConfiguration& configuration = {});
    CompletionPlan(const CompletionPlan&) = delete;
    CompletionPlan& operator=(const CompletionPlan&) = delete;

    const UnitDeclarations& Unit() const { return unit_; }
    // The unit's tokens: the names and texts of the files its spans stand in.
    const TokenStream& Tokens() const { return *tokens_; }
    const std::vector<PlannedBody>& Bodies() const { return bodies_; }
    // What the reading passed over or could not decide, FILE:LINE:COLUMN: what, for a log.
    const std::vector<std::string>& Notes() const { return notes_; }
    // The skeleton of one body with its conditions around it.
    std::string SkeletonOf(const PlannedBody& body) const;
    // The insertions that add these bodies, given in declaration order, as CompleteUnit makes
    // them; a subset gets the same lines at the same places as in the whole.
    std::vector<Insertion> InsertionsFor(const std::vector<const PlannedBody*>& bodies) const;

private:
    std::string_view text_;
    std::string_view lineBreak_;
    std::unique_ptr<TokenStream> tokens_;
    UnitDeclarations unit_;
    std::vector<std::string> notes_;
    std::vector<PlannedBody> bodies_;
    std::optional<MemberScope> scope_;
};

// name is what messages call the unit; includes may be null when include files are not to be
// read. Throws ReadError when the text cannot be read as a unit, or a body cannot be placed, and
// IncludeUnreadable when an include file is found but cannot be read.
Completion CompleteUnit(std::string_view text, const std::string& name, IncludeFinder* includes,
                        const ReadConfiguration& configuration = {});

// The unit's first line break, CR LF, LF or CR; LF for a text without one.
std::string_view LineBreakOf(std::string_view text);

}  // namespace stubwright::pascal
