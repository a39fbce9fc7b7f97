#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/Translate.h"
#include "interchange/ImportedPuzzle.h"
#include "interchange/PuzzleFormat.h"

namespace zentrova {

class DocumentModel;
class PageItem;

// The exchange format a file name's extension stands for, in any letter case.
std::optional<PuzzleFormat> puzzleFormatForPath(std::string_view path);

ImportOutcome readPuzzleBytes(std::string_view bytes, PuzzleFormat format);

// The n-th crossword or word search of the document in list order, from 1.
PageItem* puzzleAt(const DocumentModel& model, int n);
// The puzzle of the selected item (a companion stands for its puzzle); none when no puzzle is selected.
PageItem* selectedPuzzle(const DocumentModel& model);
// The selected puzzle, else the first puzzle.
PageItem* chosenPuzzle(const DocumentModel& model);

// The file's bytes for a crossword or a word search; nothing, with the
// reason, when the format cannot hold the puzzle.
std::optional<std::string> puzzleFileBytes(const PageItem* puzzle, PuzzleFormat format, std::string& error);
// The same written atomically to `path`; a failure leaves the file as it was.
bool writePuzzleFile(const PageItem* puzzle, PuzzleFormat format, const std::string& path, std::string& error);

inline constexpr const char* kNoPuzzleMessage =
    ZT_NOOP("PuzzleFiles", "The document holds no crossword or word search to export.");

} // namespace zentrova
