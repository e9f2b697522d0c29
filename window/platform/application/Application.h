// The application object: a QApplication that shows an error raised while an event is handled
// in the error box and carries on, since Qt lets no exception through its event loop.
#pragma once

#include <QApplication>

namespace platform {

class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform
