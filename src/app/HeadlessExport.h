#pragma once

#include <string>

#include <optional>

namespace zentrova {

class DocumentModel;

// Switches of "--export".
struct ExportOptions {
    int dpi = 96;    // pixels per inch of PNG pages
    int puzzle = 1;  // which puzzle, in list order, for .ipuz and .puz
    // Whether puzzles show their solution; unset, the user's preference decides, as in the window.
    std::optional<bool> solution;
};

// "--export OUT IN": writes the document IN (a document or a puzzle file) in
// the format OUT's extension names, without a display: the first page for
// BMP and EMF, every page for PDF, one file per page for PNG and SVG, the
// chosen puzzle for ipuz and .puz. Returns the exit status; failures are
// told on stderr and leave OUT as it was.
int exportDocument(const std::string& out, const std::string& in, const char* programName,
                   const ExportOptions& options = {});

// The n-th puzzle of the model written to `out` as ipuz or .puz; the exit status.
int writeNthPuzzle(const DocumentModel& model, const std::string& out, int n);

} // namespace zentrova
