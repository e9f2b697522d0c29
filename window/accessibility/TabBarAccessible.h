// The page tabs as a screen reader expects them: a list named "Pages" whose tabs are selectable,
// the current one selected, and focused only while the tabs have the keyboard. Qt 6.4 named the
// list after the current tab, never marked a tab selected, called the current tab focused
// wherever the focus was, and listed the tab bar's hidden scroll buttons.
#pragma once

#include <QAccessibleWidget>

#include "ChildInterfaces.h"

class QTabBar;

class TabBarAccessible : public QAccessibleWidget {
public:
    explicit TabBarAccessible(QTabBar* tabs);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    QTabBar* Tabs() const;

    mutable ChildInterfaces tabs_;
};
