#include <QApplication>

#include <clocale>

#include "app/CZentrovaApp.h"
#include "app/HeadlessCommands.h"
#include "platform/QtTranslations.h"

int main(int argc, char** argv)
{
    // The command line speaks the user's language as the window does.
    zentrova::installTranslations();
    // Headless commands run before any display is needed.
    if (const auto status = zentrova::runHeadlessCommand(argc, argv))
        return *status;

    QApplication app(argc, argv);
    zentrova::installQtTranslators(app);
    // Qt takes the user's locale for the C library too; numbers in files and
    // dialogs are written and read with a '.' whatever the language.
    std::setlocale(LC_NUMERIC, "C");

    zentrova::CZentrovaApp zentrova;
    if (const auto status = zentrova.start(app.arguments().mid(1)))
        return *status;
    return app.exec();
}
