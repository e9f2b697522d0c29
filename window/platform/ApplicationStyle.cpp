/*
 * Answers two style hints itself, the tool tip delay and the combo box popup, and leaves every
 * other hint to the base class.
 */
#include "ApplicationStyle.h"

#include "ApplicationSetup.h"

namespace platform {

int ApplicationStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                QStyleHintReturn* returned) const {
    if (hint == SH_ToolTip_WakeUpDelay) {
        return kHintDelayMs;
    }
    if (hint == SH_ComboBox_Popup) {
        return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returned);
}

}  // namespace platform
