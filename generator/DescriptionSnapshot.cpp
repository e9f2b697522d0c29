/*
 * Copies the Create page's controls into a value, compares such values and writes one back.
 * UndoStep::Undo takes a fresh snapshot and restores the earlier one only if the fresh one still
 * equals what the recorded change left.
 */
#include "DescriptionSnapshot.h"

#include "CreateAction.h"

namespace stubwright {

bool DescriptionSnapshot::SameDescription(const DescriptionSnapshot& other) const {
    return kindItem == other.kindItem && name == other.name && owner == other.owner &&
           returnText == other.returnText && returnEnabled == other.returnEnabled &&
           table.Entries() == other.table.Entries();
}

// The kind is stored as an item number, since PutBack can only select it by item.
DescriptionSnapshot TakeSnapshot(const Controls& controls) {
    return {KindItem(controls.Text(Control::MethodType)),
            controls.Text(Control::MethodName),
            controls.Text(Control::TForm),
            controls.Text(Control::MethodReturn),
            controls.ReturnEnabled(),
            controls.Parameters()};
}

void PutBack(Controls& controls, const DescriptionSnapshot& snapshot) {
    controls.Parameters() = snapshot.table;
    controls.SelectKind(snapshot.kindItem);
    controls.SetText(Control::MethodName, snapshot.name);
    controls.SetText(Control::TForm, snapshot.owner);
    controls.SetReturnEnabled(snapshot.returnEnabled);
    controls.SetText(Control::MethodReturn, snapshot.returnText);
}

// Works once per Record, as success clears both snapshots. A refusal keeps them, so Undo can still
// succeed after later edits are reversed by hand.
bool UndoStep::Undo(Controls& controls) {
    if (!before_ || !after_ || !TakeSnapshot(controls).SameDescription(*after_)) {
        return false;
    }
    PutBack(controls, *before_);
    before_.reset();
    after_.reset();
    return true;
}

}  // namespace stubwright
