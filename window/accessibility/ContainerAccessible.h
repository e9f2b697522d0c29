// A plain container a screen reader passes over: never the focused object, even when it hands
// the focus on to a control inside it (the page control to its tabs).
#pragma once

#include <QAccessibleWidget>

class ContainerAccessible : public QAccessibleWidget {
public:
    explicit ContainerAccessible(QWidget* container)
        : QAccessibleWidget(container, QAccessible::Client) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
        return state;
    }
};
