#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Untitled - Zentrova");
    window.resize(1000, 800);
    window.show();
    return app.exec();
}
