// Tells a screen reader which part of a widget has the focus: a grid's cell, a tab of the tab bar,
// rather than the widget as a whole.
#pragma once

#include <functional>

class QWidget;

namespace accessibility {

// CHILD is the index of the part among the widget's accessible children; nothing is told while the
// widget lacks the focus or CHILD is below 0.
void TellFocusedChild(QWidget* widget, int child);

// The same, once Qt's own focus event for the widget has gone, so that a reader takes this one as
// the last: for a widget that has just gained the focus. CHILD is asked for then.
void TellFocusedChildAfterQt(QWidget* widget, std::function<int()> child);

}  // namespace accessibility
