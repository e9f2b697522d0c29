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

#include "Announcement.h"
#include "ComboBoxAccessible.h"
#include "ContainerAccessible.h"
#include "GridAccessible.h"
#include "LineEditAccessible.h"
#include "LinkAccessible.h"
#include "ListAccessible.h"
#include "TabBarAccessible.h"
#include "grid/ParameterGrid.h"
#include "platform/LinkLabel.h"

namespace accessibility {

namespace {

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<Announcer*>(widget())->Message() : QString();
    }
};

QAccessibleInterface* Create(const QString& className, QObject* object) {
    if (auto* field = qobject_cast<QLineEdit*>(object)) {
        return new LineEditAccessible(field);
    }
    if (auto* box = qobject_cast<QComboBox*>(object)) {
        return new ComboBoxAccessible(box);
    }
    if (auto* link = qobject_cast<LinkLabel*>(object)) {
        return new LinkAccessible(link);
    }
    if (auto* tabs = qobject_cast<QTabBar*>(object)) {
        return new TabBarAccessible(tabs);
    }
    if (auto* grid = qobject_cast<ParameterGrid*>(object)) {
        return new GridAccessible(grid);
    }
    if (auto* announcer = qobject_cast<Announcer*>(object)) {
        return new AnnouncerAccessible(announcer);
    }
    if (auto* list = qobject_cast<QListView*>(object)) {
        return new ListAccessible(list);
    }
    // The page control and the pages' stack are no layers a user meets.
    if (auto* pages = qobject_cast<QTabWidget*>(object)) {
        return new ContainerAccessible(pages);
    }
    if (auto* stack = qobject_cast<QStackedWidget*>(object);
        stack && qobject_cast<QTabWidget*>(stack->parentWidget())) {
        return new ContainerAccessible(stack);
    }
    // A top-level window of our own is a frame, as the desktop's windows are.
    if (auto* window = qobject_cast<QWidget*>(object);
        window && window->windowType() == Qt::Window && !qobject_cast<QDialog*>(object) &&
        QLatin1String(object->metaObject()->className()) == className) {
        return new QAccessibleWidget(window, QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleFactory() {
    QAccessible::installFactory(Create);
}

}  // namespace accessibility
