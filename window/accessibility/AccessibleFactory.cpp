#include "AccessibleFactory.h"

#include <QAccessible>
#include <QLineEdit>

#include "LineEditAccessible.h"

namespace accessibility {

namespace {

QAccessibleInterface* Create(const QString&, QObject* object) {
    if (auto* field = qobject_cast<QLineEdit*>(object)) {
        return new LineEditAccessible(field);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleFactory() {
    QAccessible::installFactory(Create);
}

}  // namespace accessibility
