#include "LinkAccessible.h"

#include "platform/controls/LinkLabel.h"

LinkAccessible::LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

QStringList LinkAccessible::actionNames() const {
    return {QAccessibleActionInterface::pressAction(),
            QAccessibleActionInterface::setFocusAction()};
}

void LinkAccessible::doAction(const QString& actionName) {
    if (actionName == QAccessibleActionInterface::pressAction()) {
        // After the answer: the site's notice is a modal box, which would hold the answer back.
        auto* link = static_cast<LinkLabel*>(widget());
        QMetaObject::invokeMethod(link, &LinkLabel::clicked, Qt::QueuedConnection);
        return;
    }
    QAccessibleWidget::doAction(actionName);
}
