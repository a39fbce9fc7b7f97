#include "interchange/PuzzleImport.h"

#include <optional>

#include "foundation/Translate.h"
#include "foundation/WholeFile.h"
#include "interchange/PuzzlePlacement.h"
#include "document/CZentrovaDoc.h"
#include "model/Clipboard.h"
#include "dialogs/Ui.h"

namespace zentrova {

namespace {
// The puzzle of a file, or nothing after telling the user why.
std::optional<ImportedPuzzle> readForImport(CZentrovaDoc& doc, const std::string& path)
{
    const std::optional<PuzzleFormat> format = puzzleFormatForPath(path);
    std::string bytes, reason;
    if (!format)
        reason = ztr("PuzzleImport", "Its name ends in neither .ipuz nor .puz.");
    else if (readWholeFile(path, bytes, reason, kMaxDocumentBytes)) {
        ImportOutcome outcome = readPuzzleBytes(bytes, *format);
        if (outcome.puzzle)
            return std::move(outcome.puzzle);
        reason = outcome.error;
    }
    doc.ui().messageBox(withArgs(ztr("PuzzleImport", "The puzzle file %1 could not be opened.\n%2"), {path, reason}),
                        MessageIcon::Stop, MessageButtons::Ok);
    return std::nullopt;
}

void warnIfNeeded(CZentrovaDoc& doc, const ImportedPuzzle& puzzle)
{
    if (!puzzle.warning.empty())
        doc.ui().messageBox(puzzle.warning, MessageIcon::Warning, MessageButtons::Ok);
}

bool insert(CZentrovaDoc& doc, const ImportedPuzzle& puzzle)
{
    warnIfNeeded(doc, puzzle);
    doc.tracker().reset();
    placeImportedPuzzle(doc.model(), puzzle, doc.textMeasure());
    doc.commit(ZT_NOOP("UndoHistory", "Add Item"));
    return true;
}
} // namespace

bool openPuzzleDocument(CZentrovaDoc& doc, const std::string& path)
{
    const std::optional<ImportedPuzzle> puzzle = readForImport(doc, path);
    if (!puzzle)
        return false;
    warnIfNeeded(doc, *puzzle);
    doc.tracker().reset();
    doc.model().reset();
    placeImportedPuzzle(doc.model(), *puzzle, doc.textMeasure());
    doc.history().reset();
    // Untitled and unsaved: saving asks for a name rather than overwriting the exchange file.
    doc.setModifiedFlag(true);
    doc.updateAllViews();
    return true;
}

bool openAnyDocument(CZentrovaDoc& doc, const std::string& path)
{
    return puzzleFormatForPath(path) ? openPuzzleDocument(doc, path) : doc.load(path);
}

bool insertPuzzleFile(CZentrovaDoc& doc, const std::string& path)
{
    const std::optional<ImportedPuzzle> puzzle = readForImport(doc, path);
    return puzzle && insert(doc, *puzzle);
}

bool insertPuzzleBytes(CZentrovaDoc& doc, std::string_view bytes, PuzzleFormat format)
{
    ImportOutcome outcome = readPuzzleBytes(bytes, format);
    if (!outcome.puzzle) {
        doc.ui().messageBox(withArgs(ztr("PuzzleImport", "The pasted text could not be read as a puzzle.\n%1"),
                                     {outcome.error}),
                            MessageIcon::Stop, MessageButtons::Ok);
        return false;
    }
    return insert(doc, *outcome.puzzle);
}

bool looksLikeIpuz(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos)
        return false;
    text.remove_prefix(start);
    return (text.starts_with("{") || text.starts_with("ipuz(")) && text.find("ipuz.org") != std::string_view::npos;
}

bool clipboardHoldsIpuz(Clipboard& clipboard)
{
    if (clipboard.has(kItemClipboardFormat) || !clipboard.has(kPlainTextClipboardFormat))
        return false;
    const std::optional<std::string> text = clipboard.get(kPlainTextClipboardFormat);
    return text && looksLikeIpuz(*text);
}

bool pasteIpuz(CZentrovaDoc& doc)
{
    if (!clipboardHoldsIpuz(doc.clipboard()))
        return false;
    insertPuzzleBytes(doc, doc.clipboard().get(kPlainTextClipboardFormat).value_or(""), PuzzleFormat::Ipuz);
    return true;
}

} // namespace zentrova
