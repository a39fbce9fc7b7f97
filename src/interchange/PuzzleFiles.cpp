#include "interchange/PuzzleFiles.h"

#include "crossword/XWord.h"
#include "foundation/AtomicFile.h"
#include "foundation/FileExtension.h"
#include "interchange/IpuzFormat.h"
#include "interchange/PuzFormat.h"
#include "model/DocumentModel.h"
#include "wordsearch/WordSearch.h"

namespace zentrova {

std::optional<PuzzleFormat> puzzleFormatForPath(std::string_view path)
{
    const std::string ext = lowerCaseExtension(path);
    if (ext == "ipuz")
        return PuzzleFormat::Ipuz;
    if (ext == "puz")
        return PuzzleFormat::Puz;
    return std::nullopt;
}

ImportOutcome readPuzzleBytes(std::string_view bytes, PuzzleFormat format)
{
    return format == PuzzleFormat::Ipuz ? readIpuz(bytes) : readPuz(bytes);
}

namespace {
bool isPuzzle(const PageItem* item)
{
    return dynamic_cast<const XWord*>(item) || dynamic_cast<const WordSearch*>(item);
}
} // namespace

PageItem* puzzleAt(const DocumentModel& model, int n)
{
    for (int i = 0; i < model.itemCount(); ++i)
        if (isPuzzle(model.itemAt(i)) && --n == 0)
            return model.itemAt(i);
    return nullptr;
}

PageItem* chosenPuzzle(const DocumentModel& model)
{
    if (PageItem* selected = model.selectedItem()) {
        if (isPuzzle(selected))
            return selected;
        if (PageItem* parent = selected->getParent(); isPuzzle(parent))
            return parent;
    }
    return puzzleAt(model, 1);
}

std::optional<std::string> puzzleFileBytes(const PageItem* puzzle, PuzzleFormat format, std::string& error)
{
    if (const auto* xword = dynamic_cast<const XWord*>(puzzle))
        return format == PuzzleFormat::Ipuz ? std::optional(writeIpuzCrossword(xword->model))
                                            : writePuz(xword->model, error);
    if (const auto* ws = dynamic_cast<const WordSearch*>(puzzle)) {
        if (format == PuzzleFormat::Ipuz)
            return writeIpuzWordSearch(*ws);
        error = "A .puz file holds crosswords only; export the word search as ipuz instead.";
        return std::nullopt;
    }
    error = kNoPuzzleMessage;
    return std::nullopt;
}

bool writePuzzleFile(const PageItem* puzzle, PuzzleFormat format, const std::string& path, std::string& error)
{
    const std::optional<std::string> bytes = puzzleFileBytes(puzzle, format, error);
    return bytes && writeFileAtomically(path, *bytes, error);
}

} // namespace zentrova
