/*
 * Sets up the application. It loads resources, registers the page views and names the application,
 * then installs the preference store. It builds the UI, clipboard, recent-file list, document,
 * text measure and new-document wizard in dependency order: the document needs the UI and
 * clipboard, and the window, made last in start, needs all of them. start parses the command line.
 * Printing runs without any window and returns an exit status. Otherwise it creates the window,
 * opens, embeds or creates a document, shows the window and returns no value so the event loop can
 * run.
 */
#include "app/CZentrovaApp.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPrinter>
#include <QPrinterInfo>

#include <cstdio>

#include "app/CMainFrame.h"
#include "app/CommandLine.h"
#include "app/HeadlessCommands.h"
#include "app/Printing.h"
#include "app/PuzzlePageViews.h"
#include "app/RecentFileList.h"
#include "document/CZentrovaDoc.h"
#include "drawing/qt/FontMeasureContext.h"
#include "foundation/Translate.h"
#include "platform/QtClipboard.h"
#include "platform/QtProfileStore.h"
#include "platform/QtUi.h"
#include "settings/Preferences.h"
#include "wizard/DocumentWizard.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so this wrapper lives outside zentrova and
// initResources calls it.
static void initAppResources() { Q_INIT_RESOURCE(app); }

namespace zentrova {

void initResources() { initAppResources(); }

CZentrovaApp::CZentrovaApp()
{
    // Resources come first, so the ":/zentrova.svg" icon below can be found.
    initResources();
    registerPuzzlePageViews();
    QCoreApplication::setOrganizationName(QStringLiteral("Veltmark"));
    QCoreApplication::setApplicationName(QStringLiteral("Zentrova"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Zentrova"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/zentrova.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("zentrova"));

    // The store is installed before the recent-file list, which is built from
    // Preferences::store().
    Preferences::installStore(std::make_unique<QtProfileStore>());
    ui = std::make_unique<QtUi>();
    clipboard = std::make_unique<QtClipboard>();
    recent = std::make_unique<RecentFileList>(Preferences::store());
    // The document keeps the UI and clipboard it is given, so those are created first.
    doc = std::make_unique<CZentrovaDoc>(*ui, *clipboard);
    textMeasure = std::make_unique<FontMeasureContext>();
    // The document gets a text measure here as well, so a file printed from the command line with
    // no window still has one.
    doc->setTextMeasure(textMeasure.get());
    wizard = std::make_unique<DocumentWizard>();
    doc->setNewDocumentWizard(wizard.get());
}

CZentrovaApp::~CZentrovaApp()
{
    // The window goes first: it detaches itself from the document.
    frame.reset();
}

std::optional<int> CZentrovaApp::start(const QStringList& args)
{
    // Arguments are converted with the file system's encoding and decoded back with decodeName, so
    // file names survive the round trip.
    std::vector<std::string> list;
    for (const QString& a : args)
        list.push_back(QFile::encodeName(a).toStdString());
    const CommandLine command = parseCommandLine(list);

    switch (command.action) {
    // A malformed command line prints the usage and returns 2 without opening a window.
    case CommandLine::Invalid:
        std::fputs(usageText().c_str(), stderr);
        return 2;
    // Both print paths return before any window is made; an empty printer name means the default
    // printer.
    case CommandLine::Print:
        return printFile(QFile::decodeName(command.file.c_str()), QString());
    case CommandLine::PrintTo:
        return printFile(QFile::decodeName(command.file.c_str()), QString::fromStdString(command.printer));
    case CommandLine::NewDocument:
    case CommandLine::Open:
    case CommandLine::Embedding:
        break;
    }

    // The window is created only for new, open and embedding.
    frame = std::make_unique<CMainFrame>(*doc, *ui, *recent);
    ui->setWindow(frame.get());
    // If the file cannot be opened, start returns 1 and the window is never shown.
    if (command.action == CommandLine::Open) {
        if (!frame->openDocument(QFile::decodeName(command.file.c_str())))
            return 1;
    } else if (command.action == CommandLine::Embedding) {
        // Another program hands us its picture to edit; a picture that does
        // not exist yet becomes a new object.
        const QString picture = QFile::decodeName(command.file.c_str());
        // A picture that is named and exists opens as a document; an empty name or a missing file
        // becomes a new object.
        const bool opened = !picture.isEmpty() && QFileInfo::exists(picture) ? frame->openDocument(picture)
                                                                              : frame->newObject(picture);
        if (!opened)
            return 1;
    } else {
        frame->newDocument();
    }
    frame->show();
    // An empty result tells the caller to run the event loop instead of exiting.
    return std::nullopt;
}

int CZentrovaApp::printFile(const QString& file, const QString& printerName)
{
    // A file that cannot be loaded returns 1 before any printer is checked.
    if (!doc->load(QFile::encodeName(file).toStdString()))
        return 1;
    QPrinter printer(QPrinter::HighResolution);
    if (!printerName.isEmpty()) {
        // A named printer must exist; otherwise the user is told and the status is 1.
        if (QPrinterInfo::printerInfo(printerName).isNull()) {
            ui->messageBox(withArgs(ztr("CZentrovaApp", "There is no printer named %1."), {printerName.toStdString()}),
                           MessageIcon::Stop, MessageButtons::Ok);
            return 1;
        }
        printer.setPrinterName(printerName);
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        ui->messageBox(ztr("CZentrovaApp", "No printer is installed."), MessageIcon::Stop, MessageButtons::Ok);
        return 1;
    }
    // The paper size comes from the document, and pages 1 through the layout's page count are
    // printed; a failure shows a message and returns 1.
    usePageSizeOf(doc->model(), printer);
    if (!printPages(doc->model(), printer, 1, doc->model().pageLayout().getPageCount())) {
        ui->messageBox(ztr("Printing", "The document could not be printed."), MessageIcon::Stop, MessageButtons::Ok);
        return 1;
    }
    return 0;
}

} // namespace zentrova
