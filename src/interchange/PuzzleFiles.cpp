#include "interchange/PuzzleFiles.h"

#include "foundation/AtomicFile.h"
#include "foundation/FileExtension.h"
#include "foundation/Translate.h"
#include "model/DocumentModel.h"
#include "model/PageItem.h"

namespace zentrova {

std::optional<PuzzleFormat> puzzleFormatForPath(std::string_view path)
{
    const std::string ext = lowerCaseExtension(path);
    for (const PuzzleFormatRow& row : kPuzzleFormats)
        if (ext == row.extension)
            return row;
    return std::nullopt;
}

ImportOutcome readPuzzleBytes(std::string_view bytes, PuzzleFormat format) { return format->read(bytes); }

namespace {
bool isPuzzle(const PageItem* item) { return item && item->isPuzzle(); }
} // namespace

PageItem* puzzleAt(const DocumentModel& model, int n)
{
    for (int i = 0; i < model.itemCount(); ++i)
        if (isPuzzle(model.itemAt(i)) && --n == 0)
            return model.itemAt(i);
    return nullptr;
}

PageItem* selectedPuzzle(const DocumentModel& model)
{
    if (PageItem* selected = model.selectedItem()) {
        if (isPuzzle(selected))
            return selected;
        if (PageItem* parent = selected->getParent(); isPuzzle(parent))
            return parent;
    }
    return nullptr;
}

PageItem* chosenPuzzle(const DocumentModel& model)
{
    if (PageItem* selected = selectedPuzzle(model))
        return selected;
    return puzzleAt(model, 1);
}

std::optional<std::string> puzzleFileBytes(const PageItem* puzzle, PuzzleFormat format, std::string& error)
{
    if (!isPuzzle(puzzle)) {
        error = ztr("PuzzleFiles", kNoPuzzleMessage);
        return std::nullopt;
    }
    const std::string kind = puzzle->typeName();
    for (const PuzzleKindWriter& writer : format->writers)
        if (writer.kind == kind)
            return writer.write(*puzzle, error);
    error = ztr("PuzzleFormat", std::string(format->refusal).c_str());
    return std::nullopt;
}

bool writePuzzleFile(const PageItem* puzzle, PuzzleFormat format, const std::string& path, std::string& error)
{
    const std::optional<std::string> bytes = puzzleFileBytes(puzzle, format, error);
    return bytes && writeFileAtomically(path, *bytes, error);
}

} // namespace zentrova
