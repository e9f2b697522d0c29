// The whole description on the Create page taken as it stands, and a step back over a change
// that replaced all of it.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Controls.h"
#include "ParameterTable.h"

namespace stubwright {

struct DescriptionSnapshot {
    int kindItem = kNoKind;
    std::string name, owner, returnText;
    bool returnEnabled = true;
    ParameterTable table;  // the entries and the current cell

    // The same description; where the cursor stands does not count.
    bool SameDescription(const DescriptionSnapshot& other) const;
};

DescriptionSnapshot TakeSnapshot(const Controls& controls);
// Puts every control back as the snapshot has it; no rule runs.
void PutBack(Controls& controls, const DescriptionSnapshot& snapshot);

// Taken before and after a change of the whole description (a paste); Undo puts back what was
// there before while the controls still hold what the change left, and only then.
class UndoStep {
public:
    // The change is made: before is what it replaced, the controls hold what it left.
    void Record(DescriptionSnapshot before, const Controls& after) {
        before_ = std::move(before);
        after_ = TakeSnapshot(after);
    }
    // True when it put the description back.
    bool Undo(Controls& controls);

private:
    std::optional<DescriptionSnapshot> before_, after_;
};

}  // namespace stubwright
