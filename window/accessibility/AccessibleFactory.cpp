/*
 * Supplies accessible interfaces for widgets by way of a factory that Qt calls with a class name
 * and an object. Create first tries the table of widget kinds, then the page control's stack and
 * top-level windows. A null result leaves the object to Qt's other factories and its built-in
 * interfaces.
 */
#include "AccessibleFactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <array>

#include "Announcement.h"
#include "ComboBoxAccessible.h"
#include "ContainerAccessible.h"
#include "GridAccessible.h"
#include "LineEditAccessible.h"
#include "LinkAccessible.h"
#include "ListAccessible.h"
#include "TabBarAccessible.h"
#include "grid/ParameterGrid.h"
#include "platform/controls/LinkLabel.h"

namespace accessibility {

namespace {

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        // The message is given as the name; other texts stay empty.
        return t == QAccessible::Name ? static_cast<Announcer*>(widget())->Message() : QString();
    }
};

// Our own interface for each kind of widget where Qt's falls short.
template <typename Widget, typename Interface>
QAccessibleInterface* Own(QObject* object) {
    // The cast accepts subclasses too, so an entry for a base class also serves the classes
    // derived from it.
    auto* widget = qobject_cast<Widget*>(object);
    return widget ? new Interface(widget) : nullptr;
}

// Tried in order and the first match wins, so a derived class would have to stand before its base.
constexpr std::array kOwnInterfaces = {
    &Own<QLineEdit, LineEditAccessible>, &Own<QComboBox, ComboBoxAccessible>,
    &Own<LinkLabel, LinkAccessible>,     &Own<QTabBar, TabBarAccessible>,
    &Own<ParameterGrid, GridAccessible>, &Own<Announcer, AnnouncerAccessible>,
    &Own<QListView, ListAccessible>,     &Own<QTabWidget, ContainerAccessible>,
};

QAccessibleInterface* Create(const QString& className, QObject* object) {
    for (const auto own : kOwnInterfaces) {
        if (QAccessibleInterface* made = own(object)) {
            return made;
        }
    }
    // The pages' stack, like the page control, is no layer a user meets.
    if (auto* stack = qobject_cast<QStackedWidget*>(object);
        stack && qobject_cast<QTabWidget*>(stack->parentWidget())) {
        return new ContainerAccessible(stack);
    }
    // A top-level window of our own is a frame, as the desktop's windows are.
    if (auto* window = qobject_cast<QWidget*>(object);
        window && window->windowType() == Qt::Window && !qobject_cast<QDialog*>(object) &&
        QLatin1String(object->metaObject()->className()) == className) {
        // Qt repeats its question with the name of each base class; the comparison accepts just
        // the object's own class.
        return new QAccessibleWidget(window, QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleFactory() {
    QAccessible::installFactory(Create);
}

}  // namespace accessibility
