/*
 * Writes the document's chosen puzzle to a puzzle file. The export format is mapped onto the
 * puzzle library's own format.
 */
#include "interchange/PuzzleFiles.h"
#include "output/qt/PageExporter.h"

namespace zentrova {

bool PageExporter::writeChosenPuzzle(DocumentModel& model, const std::string& path, ExportFormat format,
                                     std::string& error)
{
    const PageItem* puzzle = chosenPuzzle(model);
    // With no puzzle chosen, nothing is written and the error holds the no-puzzle message.
    if (!puzzle) {
        error = kNoPuzzleMessage;
        return false;
    }
    // Every format other than Puz is written as Ipuz.
    return writePuzzleFile(puzzle, format == ExportFormat::Puz ? PuzzleFormat::Puz : PuzzleFormat::Ipuz, path, error);
}

} // namespace zentrova
