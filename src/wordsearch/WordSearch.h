#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "model/PageItem.h"
#include "wordsearch/Directions.h"
#include "wordsearch/GridStyle.h"
#include "wordsearch/PlacedWord.h"

namespace zentrova {

class FreeLetters;
class Random;

// A store of 50 x 50 cells indexed [column][row]; only the size in use is
// shown, the rest keeps its content for when the grid grows again.
inline constexpr int kMaxGridCells = 50;
template <class T>
using CellStore = std::array<std::array<T, kMaxGridCells>, kMaxGridCells>;

// Difficulty levels; any other stored value lays out as Easy.
enum Difficulty : int { Easy = 0, Medium = 1, Hard = 2 };


// The word search puzzle: the letter grid, its shape, the hidden words and
// their layout. Its word list and solution (children 0 and 1) read all of
// this from here whenever they draw.
class WordSearch : public PageItem {
public:
    WordSearch(DocumentModel* owner, int id);

    void setDefaults() override;
    void draw(DrawingContext& dc, const ViewTransform& transform) override;
    void writeTo(XmlOut& out) override;
    void readXml(xmlDocPtr doc, xmlNodePtr element) override;
    // The Words dialog, the Properties tree and the shape designer; true when
    // the user confirmed a change.
    bool edit() override;
    bool properties() override;
    bool design() override;
    bool recalc() override;
    bool supportsCommand(int command) const override;
    std::string typeName() const override { return "WordSearch"; }
    bool isPuzzle() const override { return true; }

    // A batch makes them by the thousand; most of each is its grids.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    // Lays the words out afresh and fills the rest with random letters; true
    // when every word found a place. Tells the user when it cannot.
    bool generate();
    // One layout attempt of the words that fit the grid.
    bool tryLayout();
    bool tooLongForGrid(const PlacedWord& word) const;
    // Whether a placed word runs through a square outside the shape.
    bool anyWordOffTheShape() const;
    // lo..hi inclusive; draws nothing when lo == hi.
    int randomInt(int lo, int hi);
    // The hidden message's letters as the grid holds them: its word
    // characters upper-cased, spaces and punctuation left out.
    std::u32string messageLetters() const;
    // The squares of the shape that no placed word writes a letter in, in
    // reading order (row by row): the message's letters stand in the first.
    std::vector<std::pair<int, int>> freeSquares() const;
    // Writes the message's letters into the free squares (those still holding
    // a space) while a layout is made, before the rest are drawn.
    void placeMessage();

    int charWidth() const { return charwidth; }
    int charHeight() const { return charheight; }
    // Both clamped into 1..50; letters, shape and words are kept.
    void setSize(int columns, int rows);
    // Whether cell (x, y) lies in the grid in use.
    bool inGrid(int x, int y) const { return x >= 0 && x < charwidth && y >= 0 && y < charheight; }

    GridStyle style;
    // Filled by setDefaults, so not zeroed first.
    CellStore<char32_t> letters;
    CellStore<bool> inPuzzle;
    std::vector<PlacedWord> words;
    int difficulty = Medium;
    bool forcelowercase = false;
    bool autofont = true;
    // A sentence whose letters fill the free squares, for the pupils to read
    // once every word is found; empty for none.
    std::string message;

private:
    Random& random();
    // Column by column, each cell as its letter then '1' or '0' for the shape.
    std::string gridContent() const;
    // One attempt with each word's letters, upper-cased, given once for all attempts.
    bool tryLayout(const std::vector<std::u32string>& upperWords, const FreeLetters& free);

    int charwidth = 10;
    int charheight = 10;
};

} // namespace zentrova
