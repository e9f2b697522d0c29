/*
 * Describes one tab of a QTabBar by its index and lets a reader switch to it. Names, geometry and
 * state are read from the bar at each call, after isValid() has confirmed that the bar and the
 * index still exist.
 */
#include "TabAccessible.h"

#include <QTabBar>

TabAccessible::TabAccessible(QTabBar* tabs, int index) : tabs_(tabs), index_(index) {}

bool TabAccessible::isValid() const {
    return tabs_ && index_ < tabs_->count();
}

QAccessibleInterface* TabAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(tabs_.data());
}

QString TabAccessible::text(QAccessible::Text t) const {
    if (!isValid()) {
        return {};
    }
    switch (t) {
        case QAccessible::Name:
            // Without an accessible name the label serves, less its shortcut marks: "&File" is
            // read as "File". remove() works in place, hence the QString around the label.
            return tabs_->accessibleTabName(index_).isEmpty()
                       ? QString(tabs_->tabText(index_)).remove(QLatin1Char('&'))
                       : tabs_->accessibleTabName(index_);
        case QAccessible::Description:
            return tabs_->tabToolTip(index_);
        default:
            return {};
    }
}

QRect TabAccessible::rect() const {
    if (!isValid()) {
        return {};
    }
    const QRect tab = tabs_->tabRect(index_);
    return {tabs_->mapToGlobal(tab.topLeft()), tab.size()};
}

QAccessible::State TabAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    const bool current = tabs_->currentIndex() == index_;
    state.selectable = true;
    state.selected = current;
    state.focusable = true;
    // The bar has the keyboard focus as a whole; its current tab reports it.
    state.focused = current && tabs_->hasFocus();
    state.disabled = !tabs_->isTabEnabled(index_);
    // One tab can be hidden while the bar itself is shown.
    state.invisible = !tabs_->isVisible() || !tabs_->isTabVisible(index_);
    return state;
}

void* TabAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList TabAccessible::actionNames() const {
    return {pressAction()};
}

void TabAccessible::doAction(const QString& actionName) {
    // The tab may have gone since the reader fetched this object, so an outdated press does
    // nothing.
    if (isValid() && actionName == pressAction()) {
        tabs_->setCurrentIndex(index_);
    }
}
