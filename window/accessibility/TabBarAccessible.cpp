/*
 * Presents a tab bar to accessibility clients, asking the live QTabBar on each call for its count,
 * its current tab and its focus. childAt and focusChild find an index and hand it to child, the
 * one place that checks the range and asks tabs_ for the tab's interface.
 */
#include "TabBarAccessible.h"

#include <QTabBar>

#include "TabAccessible.h"

TabBarAccessible::TabBarAccessible(QTabBar* tabs)
    : QAccessibleWidget(tabs, QAccessible::PageTabList) {}

QTabBar* TabBarAccessible::Tabs() const {
    return static_cast<QTabBar*>(widget());
}

QString TabBarAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        return QStringLiteral("Pages");
    }
    return QAccessibleWidget::text(t);
}

// The current tab holds the focus while the tabs have it.
QAccessible::State TabBarAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.focused = false;
    return state;
}

int TabBarAccessible::childCount() const {
    return Tabs()->count();
}

QAccessibleInterface* TabBarAccessible::child(int index) const {
    if (index < 0 || index >= Tabs()->count()) {
        return nullptr;
    }
    return tabs_.Get(index, [&] { return new TabAccessible(Tabs(), index); });
}

int TabBarAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return tabs_.IndexOf(child);
}

QAccessibleInterface* TabBarAccessible::childAt(int x, int y) const {
    // Clients ask in screen coordinates, while tabAt wants the bar's own and gives -1 where no tab
    // lies.
    const int index = Tabs()->tabAt(Tabs()->mapFromGlobal(QPoint(x, y)));
    return index < 0 ? nullptr : child(index);
}

QAccessibleInterface* TabBarAccessible::focusChild() const {
    // A bar without tabs has the current index -1, which child answers with null.
    return Tabs()->hasFocus() ? child(Tabs()->currentIndex()) : nullptr;
}
