#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentrova {

class DocumentModel;

// Sheets of word searches made from one word list, for the command line.
struct WordSearchBatchOptions {
    int size = 15;       // square grid, 1..50
    int difficulty = 1;  // 0 Easy, 1 Medium, 2 Hard
    bool lower = false;  // letters shown in lower case
    int count = 1;       // puzzles, each on its own page
    std::uint32_t seed = 1;
};

// A word list: one word a line (lines end in "\n", "\r\n" or "\r"), UTF-8,
// lines starting with '#' are comments. Blank lines are skipped and spaces
// around a word dropped. Fails, naming the line, on text that is not UTF-8, a
// control character (a tab inside a word included) or a word longer than
// kMaxGridCells.
std::optional<std::vector<std::string>> parseWordList(std::string_view text, std::string& error);

// Why the list cannot make puzzles of these options (no word, a word longer
// than the grid), or nothing when it can.
std::optional<std::string> checkWordSearchBatch(const std::vector<std::string>& words,
                                                const WordSearchBatchOptions& options);

struct WordSearchBatchMiss {
    int puzzle = 0; // counted from 1
    std::vector<std::string> words;
};

// Fills an empty model: A4 pages, puzzle k (with its heading and word list)
// on page k, then the solutions four to a page. The model's generator is
// seeded with options.seed, so a seed always gives the same document.
// progress(done, total) is called after each puzzle; laidOut(first) too,
// with the index of the puzzle's first item (its items are the model's last).
// Returns the puzzles whose layout left words without a place.
std::vector<WordSearchBatchMiss> buildWordSearchSheets(DocumentModel& model, const std::vector<std::string>& words,
                                                       const WordSearchBatchOptions& options,
                                                       const std::function<void(int, int)>& progress = {},
                                                       const std::function<void(int first)>& laidOut = {});

// Makes the same document as buildWordSearchSheets and saving it to path,
// byte for byte, but writes each puzzle as soon as it is laid out and lets it
// go: memory stays flat and stays warm whatever the count. The model is left
// without the puzzles. False with error set when the file could not be
// written; the target is then untouched.
bool writeWordSearchSheets(const std::string& path, DocumentModel& model, const std::vector<std::string>& words,
                           const WordSearchBatchOptions& options, const std::function<void(int, int)>& progress,
                           std::vector<WordSearchBatchMiss>& misses, std::string& error);

} // namespace zentrova
