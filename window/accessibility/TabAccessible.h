// One page tab, for TabBarAccessible: pressing it shows its page.
#pragma once

#include <QAccessible>

#include <QPointer>

#include "LeafAccessible.h"

class QTabBar;

// The action base is no QAccessibleInterface, so Qt reaches it through interface_cast and not by a
// C++ cast.
class TabAccessible : public LeafAccessible, public QAccessibleActionInterface {
public:
    TabAccessible(QTabBar* tabs, int index);

    bool isValid() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Turns null by itself when the tab bar is destroyed, which may happen while a screen reader
    // still holds this interface.
    QPointer<QTabBar> tabs_;
    // Counted from zero, as TabBarAccessible::child passes it.
    int index_;
};
