#include "platform/controls/PageControl.h"

#include <QAccessible>
#include <QSignalBlocker>
#include <QTabBar>

#include "accessibility/FocusedChild.h"

namespace {

class FixedWidthTabBar : public QTabBar {
public:
    FixedWidthTabBar(int width, QWidget* parent) : QTabBar(parent), width_(width) {
        setExpanding(false);
        setUsesScrollButtons(false);
        setElideMode(Qt::ElideNone);
        // Qt tells a screen reader of the tab chosen, not of the one left; a selection event
        // carries the tab's selected state, now off.
        connect(this, &QTabBar::currentChanged, this, [this](int index) {
            if (QAccessible::isActive() && shown_ >= 0 && shown_ != index) {
                QAccessibleEvent left(this, QAccessible::Selection);
                left.setChild(shown_);
                QAccessible::updateAccessibility(&left);
            }
            shown_ = index;
        });
    }

protected:
    // The tab that has the focus, not the tab bar, is what a screen reader should say.
    void focusInEvent(QFocusEvent* event) override {
        QTabBar::focusInEvent(event);
        accessibility::TellFocusedChildAfterQt(this, [this] { return currentIndex(); });
    }
    QSize tabSizeHint(int index) const override {
        return {width_, QTabBar::tabSizeHint(index).height()};
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

private:
    int width_;
    int shown_ = -1;
};

}  // namespace

PageControl::PageControl(int tabWidth, QWidget* parent) : QTabWidget(parent) {
    setTabBar(new FixedWidthTabBar(tabWidth, this));
}

void PageControl::ShowPageQuietly(int index) {
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
}
