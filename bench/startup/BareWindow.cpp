// The floor of the start-up benchmark: a Qt Widgets window with nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare");
    window.resize(450, 280);
    window.show();
    return application.exec();
}
