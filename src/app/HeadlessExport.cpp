#include "app/HeadlessExport.h"

#include <QGuiApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/StderrUi.h"
#include "model/CZentrovaDoc.h"
#include "model/Clipboard.h"
#include "platform/PageExporter.h"
#include "platform/QtProfileStore.h"
#include "tracker/Preferences.h"

namespace zentrova {

int exportDocument(const ExportArguments& args, const char* programName)
{
    const std::string& out = args.out;
    const std::string& in = args.in;
    const std::optional<ExportFormat> format = formatForPath(out);
    if (!format) {
        std::fprintf(stderr, "zentrova: %s: the picture's name must end in .bmp, .emf, .png, .svg or .pdf\n",
                     out.c_str());
        return 1;
    }

    // Fonts need a platform, not a window: without a display, draw offscreen.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    std::string name = programName ? programName : "zentrova";
    char* argv[] = {name.data(), nullptr};
    QGuiApplication app(argc, argv);
    // Qt has switched the C library to the user's locale; documents are read with a '.'.
    std::setlocale(LC_NUMERIC, "C");
    // Puzzles draw their solution as the user's preference says, as in the
    // window; the command line may override it for this export only.
    Preferences::installStore(std::make_unique<QtProfileStore>());
    if (args.solution)
        Preferences::instance().setShowSolution(*args.solution);

    StderrUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc(ui, clipboard);
    if (!doc.load(in))
        return 1;

    PageExporter exporter;
    std::string error;
    if (!exporter.exportToFile(doc.model(), out, *format, error)) {
        std::fprintf(stderr, "zentrova: the picture could not be written to %s.\n%s\n", out.c_str(), error.c_str());
        return 1;
    }
    return 0;
}

} // namespace zentrova
