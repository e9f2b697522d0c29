#include "AccessibleFactory.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>

#include "ComboBoxAccessible.h"
#include "GridAccessible.h"
#include "LineEditAccessible.h"
#include "LinkAccessible.h"
#include "TabBarAccessible.h"
#include "grid/ParameterGrid.h"
#include "platform/LinkLabel.h"

namespace accessibility {

namespace {

QAccessibleInterface* Create(const QString&, QObject* object) {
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
    return nullptr;
}

}  // namespace

void InstallAccessibleFactory() {
    QAccessible::installFactory(Create);
}

}  // namespace accessibility
