#pragma once

#include <optional>
#include <string>
#include <vector>

#include "crossword/CrosswordModel.h"
#include "wordsearch/PlacedWord.h"
#include "wordsearch/WordSearch.h"

namespace zentrova {

// A word search as another program's file describes it: the letters, the
// shape and where each word lies. Cells outside width x height are unused.
struct ImportedWordSearch {
    int width = 0;
    int height = 0;
    CellStore<char32_t> letters{};
    CellStore<bool> inPuzzle{};
    std::vector<PlacedWord> words;
};

// One puzzle read from an exchange file, ready to become a group on a page.
struct ImportedPuzzle {
    enum Kind { Crossword, WordSearch };
    Kind kind = Crossword;
    CrosswordModel crossword;
    ImportedWordSearch wordsearch;
    // Read, but the user should hear about something (e.g. a damaged checksum).
    std::string warning;
    // The file's own words about the puzzle, UTF-8; any may be empty.
    std::string title, author, copyright, notes;
};

// What reading an exchange file gives: the puzzle, or why there is none.
struct ImportOutcome {
    std::optional<ImportedPuzzle> puzzle;
    std::string error;

    static ImportOutcome failure(std::string message)
    {
        ImportOutcome o;
        o.error = std::move(message);
        return o;
    }
};

} // namespace zentrova
