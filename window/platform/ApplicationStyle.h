// The window's style: Fusion, with the hint delay and drop-down lists below their box.
#pragma once

#include <QProxyStyle>

namespace platform {

class ApplicationStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override;
};

}  // namespace platform
