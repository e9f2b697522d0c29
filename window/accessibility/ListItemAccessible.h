// One entry of a drop-down list, for ListAccessible.
#pragma once

#include <QAccessible>

#include <QPointer>

#include "LeafAccessible.h"

class QListView;

// Finds its entry by row alone, so after rows move it describes the one now at that row.
class ListItemAccessible : public LeafAccessible {
public:
    ListItemAccessible(QListView* list, int row);

    bool isValid() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    // Becomes null when the list is destroyed, which isValid() tests before reading further.
    QPointer<QListView> list_;
    int row_;
};
