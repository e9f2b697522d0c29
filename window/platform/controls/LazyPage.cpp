#include "platform/controls/LazyPage.h"

#include <utility>

LazyPage::LazyPage(Maker make, QWidget* parent) : QWidget(parent), make_(std::move(make)) {}

void LazyPage::Make() {
    if (!make_) {
        return;
    }
    const Maker make = std::exchange(make_, nullptr);
    make(this);
    // Controls made on a page that already shows must be shown by hand.
    if (isVisible()) {
        for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
                control->show();
            }
        }
    }
}

void LazyPage::showEvent(QShowEvent* event) {
    Make();
    QWidget::showEvent(event);
}
