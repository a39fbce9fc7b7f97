#pragma once

#include <string>

#include <memory>
#include <optional>

#include "output/ExportFormat.h"

class QGuiApplication;

namespace zentrova {

class DocumentModel;

// What drawing pages without a window needs while it lives: a Qt platform for
// the fonts (offscreen when there is no display), the C library reading
// numbers with a '.', and the user's preferences.
class HeadlessPlatform {
public:
    explicit HeadlessPlatform(const char* programName);
    ~HeadlessPlatform();

private:
    int argc = 1;
    std::string name;
    char* argv[2];
    std::unique_ptr<QGuiApplication> app;
};

// The model's pages written to `out` as pictures or a PDF (a HeadlessPlatform
// alive); the exit status.
int writePages(DocumentModel& model, const std::string& out, ExportFormat format, int dpi);

// Switches of "--export".
struct ExportOptions {
    int dpi = 96;    // pixels per inch of PNG pages
    // Which puzzle, in list order; unset, the first for .ipuz and .puz, every one for a web page.
    std::optional<int> puzzle;
    // Whether puzzles show their solution; unset, the user's preference decides, as in the window.
    std::optional<bool> solution;
};

// "--export OUT IN": writes the document IN (a document or a puzzle file) in
// the format OUT's extension names, without a display: the first page for
// BMP and EMF, every page for PDF, one file per page for PNG and SVG, the
// chosen puzzle for ipuz and .puz, the chosen puzzle or every one for .html. Returns the exit status; failures are
// told on stderr and leave OUT as it was.
int exportDocument(const std::string& out, const std::string& in, const char* programName,
                   const ExportOptions& options = {});

// The n-th puzzle of the model written to `out` as ipuz or .puz; the exit status.
int writeNthPuzzle(const DocumentModel& model, const std::string& out, int n);

} // namespace zentrova
