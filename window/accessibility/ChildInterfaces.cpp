/*
 * Keeps Qt's ids of the parts' interfaces by index; Get registers each new one, and Clear has Qt
 * delete them.
 */
#include "ChildInterfaces.h"

ChildInterfaces::~ChildInterfaces() {
    Clear();
}

void ChildInterfaces::Clear() {
    for (const QAccessible::Id id : std::as_const(ids_)) {
        QAccessible::deleteAccessibleInterface(id);
    }
    ids_.clear();
}

QAccessibleInterface* ChildInterfaces::Get(int index,
                                           const std::function<QAccessibleInterface*()>& make) {
    // Qt gives out no id of 0, so the 0 for an absent index means not made yet.
    if (const QAccessible::Id id = ids_.value(index)) {
        return QAccessible::accessibleInterface(id);
    }
    QAccessibleInterface* made = make();
    ids_.insert(index, QAccessible::registerAccessibleInterface(made));
    return made;
}

int ChildInterfaces::IndexOf(const QAccessibleInterface* child) const {
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    return ids_.key(id, -1);
}
