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

// A word list: one word a line, UTF-8, lines starting with '#' are comments.
// Blank lines are skipped and spaces around a word dropped. On failure the
// error names the line.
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
// progress(done, total) is called after each puzzle. Returns the puzzles
// whose layout left words without a place.
std::vector<WordSearchBatchMiss> buildWordSearchSheets(DocumentModel& model, const std::vector<std::string>& words,
                                                       const WordSearchBatchOptions& options,
                                                       const std::function<void(int, int)>& progress = {});

} // namespace zentrova
