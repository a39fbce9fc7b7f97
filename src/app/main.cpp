#include <QApplication>
#include <QMainWindow>

#include "app/HeadlessCommands.h"

int main(int argc, char** argv)
{
    // Headless commands run before any display is needed.
    if (const auto status = zentrova::runHeadlessCommand(argc, argv))
        return *status;

    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Untitled - Zentrova");
    window.resize(1000, 800);
    window.show();
    return app.exec();
}
