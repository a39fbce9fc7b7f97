#pragma once

#include <QStringList>

#include <memory>
#include <optional>

namespace zentrova {

class CMainFrame;
class CZentrovaDoc;
class Clipboard;
class DrawingContext;
class NewDocumentWizard;
class QtUi;
class RecentFileList;

// The application: the profile, the clipboard, the one document and its main
// window, and what the command line asks for. Needs a QApplication.
class CZentrovaApp {
public:
    CZentrovaApp();
    ~CZentrovaApp();
    CZentrovaApp(const CZentrovaApp&) = delete;
    CZentrovaApp& operator=(const CZentrovaApp&) = delete;

    // Carries out the command line (the arguments after the program name).
    // Returns the exit status when the program should end now; nothing when
    // the main window is up and the event loop should run.
    std::optional<int> start(const QStringList& args);

    CMainFrame* mainFrame() const { return frame.get(); }
    CZentrovaDoc& document() { return *doc; }

private:
    int printFile(const QString& file, const QString& printerName);

    std::unique_ptr<QtUi> ui;
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<RecentFileList> recent;
    std::unique_ptr<NewDocumentWizard> wizard; // outlives the document that calls it
    std::unique_ptr<DrawingContext> textMeasure; // the document's, so it outlives it
    std::unique_ptr<CZentrovaDoc> doc;
    std::unique_ptr<CMainFrame> frame;
};

// Makes the application's resources (icons, cursor) available.
void initResources();

} // namespace zentrova
