/*
 * A tab widget whose tabs all take one width given at construction, and which can change page
 * without announcing it.
 */
#include "PageControl.h"

#include <QSignalBlocker>
#include <QTabBar>

namespace {

class FixedWidthTabBar : public QTabBar {
public:
    FixedWidthTabBar(int width, QWidget* parent) : QTabBar(parent), width_(width) {
        setExpanding(false);
        setUsesScrollButtons(false);
        setElideMode(Qt::ElideNone);
    }

protected:
    QSize tabSizeHint(int index) const override {
        return {width_, QTabBar::tabSizeHint(index).height()};
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

private:
    int width_;
};

}  // namespace

PageControl::PageControl(int tabWidth, QWidget* parent) : QTabWidget(parent) {
    // Qt requires the tab bar to be replaced before the first page is added.
    setTabBar(new FixedWidthTabBar(tabWidth, this));
}

void PageControl::ShowPageQuietly(int index) {
    // Blocks only this widget's own signals, until the function returns. The tab bar still
    // signals, so the page does change.
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
}
