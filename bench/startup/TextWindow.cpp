// The text floor of the start-up benchmark: the bare window with one label, so that it sets up
// fonts (fontconfig, FreeType, HarfBuzz) before it maps, as any window with text must.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare");
    window.resize(450, 280);
    QLabel label("Text", &window);
    label.move(8, 8);
    window.show();
    return application.exec();
}
