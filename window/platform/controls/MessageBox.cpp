#include "platform/controls/MessageBox.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <algorithm>

namespace platform {

namespace {

// A box as wide as its caption needs in a title bar that also holds the window manager's icon
// and buttons; sized by its text alone, a box with a short text had its caption cut.
class CaptionedBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    // Qt sizes the box to its text as it shows and at every layout request.
    bool event(QEvent* event) override {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest) {
            const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
            int wide = title.horizontalAdvance(windowTitle()) + kTitleBarRoom * title.height();
            if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
                wide = std::max(wide, WideForQtsTitleBar());
            }
            if (width() < wide) {
                setFixedWidth(wide);
            }
        }
        return handled;
    }

private:
    // Where the compositor draws no title bars (weston, GNOME), Qt 6.4 draws its own: it centres
    // the title as measured in the application font across the whole bar, draws it 14 pixels high,
    // and cuts it at the window's icon on the left and at its three buttons on the right, which
    // take about 80 pixels. A box sized for a window manager's bar showed only the start of its
    // caption.
    int WideForQtsTitleBar() const {
        QFont drawn = QApplication::font();
        drawn.setPixelSize(14);
        const int measured = QFontMetrics(QApplication::font()).horizontalAdvance(windowTitle());
        const int shown = QFontMetrics(drawn).horizontalAdvance(windowTitle());
        return 2 * (shown + kQtsButtonsRoom) - measured;
    }

    // The title bar's icon and its buttons, in text heights.
    static constexpr int kTitleBarRoom = 6;
    // Qt's own title bar: its three buttons and their spacing, with a few pixels to spare.
    static constexpr int kQtsButtonsRoom = 86;
};

}  // namespace

void ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, BoxIcon icon) {
    const QPointer<QWidget> focused = QApplication::focusWidget();
    const QPointer<QWidget> active = QApplication::activeWindow();

    CaptionedBox box(owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(caption);
    box.setText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    box.setIcon(icon == BoxIcon::Warning       ? QMessageBox::Warning
                : icon == BoxIcon::Information ? QMessageBox::Information
                                               : QMessageBox::Critical);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();

    if (active) {
        active->activateWindow();
    }
    if (focused) {
        focused->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace platform
