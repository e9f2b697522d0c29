// A combo box's drop-down list: one item per entry, named by its text, the current one selected,
// and focused only while the open list has the keyboard. Qt 6.4 called the current entry of a
// closed, hidden list focused, and complained "Fix my children" as it listed the entries.
#pragma once

#include <QAccessibleWidget>

#include "ChildInterfaces.h"

class QListView;

class ListAccessible : public QAccessibleWidget {
public:
    explicit ListAccessible(QListView* list);

    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    QListView* List() const;

    mutable ChildInterfaces items_;
};
