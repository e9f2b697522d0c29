// One open document read as a unit: the methods it declares without a body, where their names
// and their types' declarations stand, and the insertions that add their bodies.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BodyLinks.h"
#include "Completion.h"
#include "TextPositions.h"

namespace stubwright::lsp {

struct MissingMethod {
    std::string title;        // TMain.Sum, or Sum for a plain routine
    bool inDocument = false;  // declared in the document itself, not in an include file
    std::size_t nameBegin = 0;
    std::size_t nameEnd = 0;
    std::size_t headingBegin = 0;  // from class, procedure or function to the semicolon
    std::size_t headingEnd = 0;
    const pascal::PlannedBody* body = nullptr;
};

// A type declared in the document with methods that lack bodies, its nested types' included.
struct TypeWithMissing {
    std::string heading;
    std::size_t begin = 0;
    std::size_t end = 0;
    std::vector<std::size_t> methods;  // indices into Missing(), in declaration order
};

class UnitAnalysis {
public:
    // Never throws: a text that cannot be read has an error and nothing missing.
    UnitAnalysis(std::string text, const std::string& path, pascal::IncludeFinder* includes,
                 const pascal::ReadConfiguration& configuration = {});
    UnitAnalysis(const UnitAnalysis&) = delete;
    UnitAnalysis& operator=(const UnitAnalysis&) = delete;

    const std::string& Text() const { return text_; }
    const LineIndex& Lines() const { return lines_; }
    const std::string& Error() const { return error_; }
    // What the reading passed over or could not decide, for the log.
    const std::vector<std::string>& Notes() const;
    const std::vector<MissingMethod>& Missing() const { return missing_; }
    const std::vector<TypeWithMissing>& Types() const { return types_; }
    // methods are indices into Missing(), in declaration order.
    std::vector<pascal::Insertion> InsertionsFor(const std::vector<std::size_t>& methods) const;
    // The unit as read, or null when it could not be.
    const pascal::CompletionPlan* Plan() const { return plan_.get(); }
    // Which body goes with which declaration, worked out at the first asking.
    const pascal::BodyLinks& Links() const;

private:
    std::string text_;
    LineIndex lines_;
    std::string error_;
    std::unique_ptr<pascal::CompletionPlan> plan_;
    std::vector<MissingMethod> missing_;
    std::vector<TypeWithMissing> types_;
    mutable std::optional<pascal::BodyLinks> links_;
};

}  // namespace stubwright::lsp
