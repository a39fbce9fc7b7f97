#include "wordsearch/SearchLayout.h"

#include "foundation/UnicodeLetters.h"
#include "foundation/Utf8.h"
#include "wordsearch/FreeLetters.h"
#include "wordsearch/WordPacker.h"
#include "wordsearch/WordSearch.h"

namespace zentrova {

std::vector<std::string> layOutBySearch(WordSearch& puzzle)
{
    const int columns = puzzle.charWidth(), rows = puzzle.charHeight();
    PackRequest request;
    request.columns = columns;
    request.rows = rows;
    request.shape.reserve(static_cast<std::size_t>(columns * rows));
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y)
            request.shape.push_back(puzzle.inPuzzle[x][y]);
    for (int d = 0; d < directionCount(puzzle.difficulty); ++d)
        request.directions.push_back(kDirections[d]);
    for (const PlacedWord& word : puzzle.words)
        request.words.push_back(upperCase(decodeUtf8(std::string_view(word.text.c_str()))));
    const FreeLetters free(request.words);

    // Two draws of the document's generator: the same document seed gives the same layout.
    const std::uint64_t seed = static_cast<std::uint64_t>(puzzle.randomInt(0, 32767)) << 15 |
                               static_cast<std::uint64_t>(puzzle.randomInt(0, 32767));
    const PackResult packed = packWords(request, seed);

    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y)
            puzzle.letters[x][y] = packed.cells[static_cast<std::size_t>(x * rows + y)];
    puzzle.placeMessage();
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y)
            if (puzzle.letters[x][y] == U' ')
                puzzle.letters[x][y] = free.letter(puzzle.randomInt(0, free.size() - 1));

    std::vector<std::string> unplaced;
    for (std::size_t i = 0; i < puzzle.words.size(); ++i) {
        PlacedWord& word = puzzle.words[i];
        if (const auto& at = packed.placements[i]) {
            word.x = at->x;
            word.y = at->y;
            word.xdir = at->direction.xdir;
            word.ydir = at->direction.ydir;
        } else {
            word.x = word.y = word.xdir = word.ydir = 0;
            unplaced.push_back(word.text.c_str());
        }
    }
    return unplaced;
}

} // namespace zentrova
