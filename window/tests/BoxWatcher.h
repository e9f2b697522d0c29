// Closes every message box that opens while it lives, noting what each one said.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace testsupport {

struct SeenBox {
    QString text, caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

class BoxWatcher {
public:
    BoxWatcher() {
        // Runs inside the box's own event loop, which a modal box starts.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen.append({box->text(), box->windowTitle(), box->icon()});
                box->accept();
            }
        });
        timer_.start(5);
    }

    QList<SeenBox> seen;

private:
    QTimer timer_;
};

}  // namespace testsupport
