#pragma once

#include <optional>
#include <string>

#include "document/PlacementRequest.h"

namespace zentrova {

class CZentrovaDoc;

// How a menu entry or toolbar button shows a command right now.
struct CommandState {
    bool enabled = true;
    bool checked = false;
    std::optional<std::string> text; // replaces the entry's text when set
};

// What the document commands need besides the document: repainting, the
// settings dialogs and the desktop's file opener.
class CommandHost {
public:
    virtual ~CommandHost() = default;
    // New scroll sizes and a full repaint of every view.
    virtual void updateAllViews() = 0;
    // Runs the grid settings dialog with the value in the named unit; true on OK.
    virtual bool runGridSettings(float& value, const std::string& unitName) = 0;
    // Runs the page setup dialog (lengths in the user's unit, the document's
    // language as a code such as "de"); true on OK.
    virtual bool runPageSetup(std::string& sizeName, float& width, float& height, int& pages,
                              std::string& language) = 0;
    // Runs the units dialog (0 mm, 1 inches); true on OK.
    virtual bool runUnits(int& unitIndex) = 0;
    // Asks the desktop to open a file with its registered application.
    // NoLauncher: the desktop has no program that opens files at all.
    enum class OpenResult { Opened, NoApplication, NoLauncher, Failed };
    virtual OpenResult openWithDesktop(const std::string& file) = 0;
    // Where the user manual is; by default the name alone, looked up in the working directory.
    virtual std::string helpFilePath() { return "zentrova.pdf"; }
    // Export and Copy Image live with the exporter.
    virtual void exportPages() = 0;
    virtual void copyImage() = 0;
};

// The document's command handlers and their update handlers, by command id.
class DocumentCommands {
public:
    // Installs the host's repaint as the document's view updater.
    DocumentCommands(CZentrovaDoc& doc, CommandHost& host);

    // Whether this object handles the command.
    static bool handles(int id);
    // Carries out the command; returns false when it is not one of these.
    bool execute(int id);
    CommandState state(int id) const;
    // Moves the selection by whole grid steps (a millimetre without a grid), as one undo step.
    void nudge(int dx, int dy);

private:
    void itemCommand(int id);
    void arm(PlacementRequest request);
    // A registered kind's insert command; false when `id` is none.
    bool insert(int id);
    void gridSettings();
    void pageSetup();
    void units();
    void help();

    CZentrovaDoc& doc;
    CommandHost& host;
};

} // namespace zentrova
