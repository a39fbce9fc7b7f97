/*
 * Checks that word-search puzzles treat each word's letters as whole Unicode code points in
 * capital form. It covers case mapping per code point, and the grid, word list and solution drawn
 * in that case. It also checks that free squares are filled from the words' own letters and that a
 * hidden message is written into the free squares. Group builds one puzzle in a fresh model with a
 * recording UI, and its helpers draw an item into a recording context or read back the free
 * squares' letters. Seeding the model's random source before each generate() makes every layout
 * repeatable.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/UnicodeLetters.h"
#include "foundation/Utf8.h"
#include "foundation/ViewTransform.h"
#include "model/DocumentModel.h"
#include "support/RecordingContext.h"
#include "support/RecordingUi.h"
#include "wordsearch/WordSearch.h"
#include "wordsearch/WordSearchAnswer.h"
#include "wordsearch/WordSearchClue.h"

using namespace zentrova;

namespace {

struct Group {
    DocumentModel model;
    test::RecordingUi ui;
    WordSearch* ws;

    Group(std::vector<std::string> words, int size)
    {
        // The UI is attached before the puzzle exists, so every message that generate() raises
        // lands in ui.messages, which the hidden-message test reads.
        model.setUi(&ui);
        ws = static_cast<WordSearch*>(model.createPuzzle("wordsearch", LengthRect::mm(0, 100, 0, 100)));
        ws->setSize(size, size);
        ws->difficulty = Hard;
        for (std::string& w : words)
            ws->words.push_back(PlacedWord{std::move(w)});
    }
    // ui is declared after model, so it is destroyed first; clearing the pointer here keeps the
    // model from holding a dangling UI while it is torn down.
    ~Group() { model.setUi(nullptr); }

    // Draws with a default ViewTransform and returns the strings in the order they were drawn, so
    // list entries can be compared position by position.
    std::vector<std::string> textsOf(PageItem& item) const
    {
        test::RecordingContext dc;
        item.draw(dc, ViewTransform{});
        return dc.texts();
    }

    // The letters of the squares no word writes in, in reading order.
    std::u32string freeLetters() const
    {
        std::u32string out;
        for (const auto& [x, y] : ws->freeSquares())
            out.push_back(ws->letters[x][y]);
        return out;
    }
};

// Both bounds are inclusive.
bool inRange(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }
bool isGreek(char32_t c) { return inRange(c, 0x370, 0x3FF) || inRange(c, 0x1F00, 0x1FFF); }
bool isCyrillic(char32_t c) { return inRange(c, 0x400, 0x52F); }

} // namespace

TEST(WordSearchAlphabet, CaseMapsPerCodePoint)
{
    const struct {
        std::string text, upper, lower;
    } cases[] = {
        {"café", "CAFÉ", "café"},
        {"Brötchen", "BRÖTCHEN", "brötchen"},
        {"Straße", "STRAßE", "straße"}, // no single-letter capital
        {"Ελλάδα", "ΕΛΛΆΔΑ", "ελλάδα"},
        {"Москва", "МОСКВА", "москва"},
        {"año 2024!", "AÑO 2024!", "año 2024!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(upperCase(std::string_view(c.text)), c.upper);
        // The capital form is lowered again, so each case is a round trip; "Straße" keeps ß both
        // ways, and digits and punctuation pass through unchanged.
        EXPECT_EQ(lowerCase(std::string_view(c.upper)), c.lower);
    }
}

TEST(WordSearchAlphabet, GridListAndSolutionShowEveryLetterInItsCase)
{
    Group g({"café", "Brötchen", "Käse", "Straße"}, 10);
    g.model.random().seed(4);
    ASSERT_TRUE(g.ws->generate());
    for (const PlacedWord& w : g.ws->words) {
        SCOPED_TRACE(w.text);
        // Decoding before indexing makes k count code points, not bytes: "café" spans four cells
        // although its UTF-8 form has five bytes.
        const std::u32string upper = upperCase(decodeUtf8(w.text));
        for (int k = 0; k < static_cast<int>(upper.size()); ++k)
            EXPECT_EQ(g.ws->letters[w.x + k * w.xdir][w.y + k * w.ydir], upper[static_cast<std::size_t>(k)]);
    }
    PageItem& list = *g.ws->getChild(0);
    PageItem& solution = *g.ws->getChild(1);
    // Child 0 is the word list and child 1 the solution; the list keeps the order of ws->words.
    EXPECT_EQ(g.textsOf(list), (std::vector<std::string>{"CAFÉ", "BRÖTCHEN", "KÄSE", "STRAßE"}));

    // The flag is read at draw time, so no generate() is needed before drawing again.
    g.ws->forcelowercase = true;
    EXPECT_EQ(g.textsOf(list), (std::vector<std::string>{"café", "brötchen", "käse", "straße"}));
    // Each solution string must already equal its own lower-case form.
    for (const std::string& text : g.textsOf(solution))
        EXPECT_EQ(text, lowerCase(std::string_view(text)));
}

// Twenty puzzles from each list: the free squares hold the words' own
// alphabet, each letter about as often as the words do.
TEST(WordSearchAlphabet, FreeSquaresAreDrawnFromTheWordsAlphabet)
{
    struct Case {
        const char* name;
        std::vector<std::string> words;
        bool (*script)(char32_t); // every letter of the grid, when set
    };
    const Case cases[] = {
        {"German", {"Brötchen", "Ärger", "Käse", "Gemüse", "Straße", "Übung", "schön", "Mädchen"}, nullptr},
        {"Greek", {"θάλασσα", "ήλιος", "βιβλίο", "σχολείο", "μήλο", "φίλος"}, isGreek},
        {"Russian", {"книга", "школа", "яблоко", "учитель", "солнце", "дом"}, isCyrillic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Group g(c.words, 12);
        g.model.random().seed(20);
        // Letter counts over all twenty puzzles, keyed by code point, for the placed words and for
        // the free squares.
        std::map<char32_t, int> inWords, inFree;
        int wordLetters = 0, freeLetters = 0;
        for (int puzzle = 0; puzzle < 20; ++puzzle) {
            ASSERT_TRUE(g.ws->generate());
            for (int x = 0; x < 12; ++x)
                for (int y = 0; y < 12; ++y) {
                    // Free squares as well as word cells hold only capitals.
                    EXPECT_EQ(g.ws->letters[x][y], upperCase(g.ws->letters[x][y]));
                    // The German list has no script check, because its words mix ASCII and
                    // non-ASCII letters.
                    if (c.script) {
                        EXPECT_TRUE(c.script(g.ws->letters[x][y])) << std::hex << std::uint32_t(g.ws->letters[x][y]);
                    }
                }
            for (const PlacedWord& w : g.ws->words)
                for (char32_t ch : upperCase(decodeUtf8(w.text))) {
                    ++inWords[ch];
                    ++wordLetters;
                }
            for (char32_t ch : g.freeLetters()) {
                ++inFree[ch];
                ++freeLetters;
            }
        }
        // Only non-ASCII letters are weighed. For example, a letter that makes up 4% of all word
        // letters must make up at least 2% of the free letters.
        for (const auto& [ch, count] : inWords) {
            if (ch < 0x80)
                continue;
            // inFree[ch] inserts a zero count for a letter the free squares never got, so such a
            // letter fails the check instead of being skipped.
            const double wordShare = double(count) / wordLetters, freeShare = double(inFree[ch]) / freeLetters;
            EXPECT_GE(freeShare, wordShare / 2) << std::hex << std::uint32_t(ch);
        }
        // The reverse check: no free letter may come from outside the words' alphabet.
        for (const auto& [ch, count] : inFree)
            EXPECT_TRUE(inWords.count(ch)) << "a letter no word has: " << std::hex << std::uint32_t(ch);
    }
}

TEST(WordSearchAlphabet, HiddenMessageFillsTheFreeSquaresInReadingOrder)
{
    Group g({"CAT", "DOG", "BIRD"}, 6);
    // Only the letters of the message count, capitalised: W, E, L, L, D, O, N, E, C, L, A, S, S
    // make 13.
    g.ws->message = "Well done, class!";
    g.model.random().seed(9);
    ASSERT_TRUE(g.ws->generate());
    // The message fits in the free squares of this 6 x 6 grid, so nothing is reported.
    EXPECT_TRUE(g.ui.messages.empty());
    EXPECT_EQ(g.freeLetters().substr(0, 13), U"WELLDONECLASS");

    // The solution shows the words and the message, and no other letter.
    std::string shown;
    for (const std::string& text : g.textsOf(*g.ws->getChild(1)))
        shown += text;
    // All text here is ASCII, so bytes equal letters: the 36 cells less the free ones are word
    // letters, plus the 13 message letters.
    EXPECT_EQ(shown.size(), 36u - g.ws->freeSquares().size() + 13u);

    // A message longer than the free squares keeps what fits and says what did not.
    g.ws->message = std::string(40, 'x');
    ASSERT_TRUE(g.ws->generate());
    const std::size_t room = g.ws->freeSquares().size();
    EXPECT_EQ(g.freeLetters(), std::u32string(room, U'X'));
    // The earlier generate() raised no message, so this is the only one.
    ASSERT_EQ(g.ui.messages.size(), 1u);
    EXPECT_EQ(g.ui.messages[0].text, "The hidden message has 40 letters, but only " + std::to_string(room) +
                                         " squares are free, so its last " + std::to_string(40 - room) +
                                         " letters are left out. Shorten the message, or make the puzzle larger");
}
