// The accessible interfaces an object makes for its parts (cells, tabs, list items): each made when
// first asked for, registered with Qt, and deleted with the object.
#pragma once

#include <QAccessible>
#include <QHash>
#include <functional>

class ChildInterfaces {
public:
    ChildInterfaces() = default;
    ChildInterfaces(const ChildInterfaces&) = delete;
    ChildInterfaces& operator=(const ChildInterfaces&) = delete;
    ~ChildInterfaces();

    // The part at INDEX, made by MAKE the first time.
    QAccessibleInterface* Get(int index, const std::function<QAccessibleInterface*()>& make);
    // The index of a part made here, or -1.
    int IndexOf(const QAccessibleInterface* child) const;
    // Deletes every part made so far; they are made again as they are asked for.
    void Clear();

private:
    QHash<int, QAccessible::Id> ids_;
};
