// A link as a screen reader expects one: the link role, and an action that opens it.
#pragma once

#include <QAccessibleWidget>

class LinkLabel;

class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkLabel* link);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};
