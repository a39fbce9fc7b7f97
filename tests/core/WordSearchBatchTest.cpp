/*
 * Exercises the batch word-search path. It parses a word-list file and checks the list against the
 * grid size. It builds several puzzles into one document, with all solutions gathered on pages
 * after the puzzles, and writes those sheets straight to a file. treeText serialises a model to
 * XML text and puzzlesOf collects its puzzles in item order, so tests can compare whole documents
 * and inspect each puzzle with its two companions. Fixed seeds make each batch repeatable, which
 * the byte-for-byte comparisons rely on.
 */
#include <gtest/gtest.h>

#include <libxml/tree.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/CompoundFile.h"
#include "model/DocumentModel.h"
#include "model/DocumentText.h"
#include "model/TextBox.h"
#include "wordsearch/WordSearch.h"
#include "wordsearch/WordSearchBatch.h"

using namespace zentrova;

namespace {

// Builds a libxml document rooted at "zentrova", lets the model write into it, and dumps it to
// memory. Both the buffer and the document are freed before returning, and two models that would
// save alike give equal strings.
std::string treeText(const DocumentModel& model)
{
    xmlDocPtr doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    xmlNodePtr root = xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("zentrova"));
    xmlDocSetRootElement(doc, root);
    model.writeXml(doc, root);
    xmlChar* bytes = nullptr;
    int size = 0;
    xmlDocDumpMemory(doc, &bytes, &size);
    std::string text(reinterpret_cast<char*>(bytes), static_cast<std::size_t>(size));
    xmlFree(bytes);
    xmlFreeDoc(doc);
    return text;
}

// The dynamic_cast skips the word lists and solutions, leaving only puzzles in the model's item
// order.
std::vector<WordSearch*> puzzlesOf(const DocumentModel& model)
{
    std::vector<WordSearch*> puzzles;
    for (int i = 0; i < model.itemCount(); ++i)
        if (auto* ws = dynamic_cast<WordSearch*>(model.itemAt(i)))
            puzzles.push_back(ws);
    return puzzles;
}

} // namespace

TEST(WordSearchBatch, WordListTakesOneWordALine)
{
    std::string error;
    // Lines starting with '#' and blank lines are dropped and surrounding spaces trimmed; CRLF
    // ends a line like LF, inner spaces stay, and a last line without a newline still counts.
    const auto words = parseWordList("\xEF\xBB\xBF# fruit\r\napple\r\n\r\n  pear  \n# more\nStraße\nice cream", error);
    ASSERT_TRUE(words);
    EXPECT_EQ(*words, (std::vector<std::string>{"apple", "pear", "Straße", "ice cream"}));

    // One bad byte fails the whole list, and the error names the line it sits on.
    EXPECT_FALSE(parseWordList("apple\npe\xFFr\n", error));
    EXPECT_EQ(error, "line 2 is not UTF-8 text");
}

TEST(WordSearchBatch, WordListLinesMayEndInCarriageReturnsAlone)
{
    std::string error;
    // A trailing CR ends the last line without adding an empty word.
    const auto words = parseWordList("apple\rpear\r# fruit\rice cream\r", error);
    ASSERT_TRUE(words) << error;
    EXPECT_EQ(*words, (std::vector<std::string>{"apple", "pear", "ice cream"}));
}

TEST(WordSearchBatch, WordListRefusesWhatNoGridCanKeepNamingTheLine)
{
    const struct {
        const char* name;
        std::string text;
        const char* error;
    } cases[] = {
        {"a control character", "apple\nAB\x01" "C\n", "line 2 holds the control character U+0001, which a puzzle cannot keep"},
        {"a line break of a word processor", "apple\rpe\var\r", "line 2 holds the control character U+000B, which a puzzle cannot keep"},
        {"a tab inside a word", "ice\tcream\n", "line 1 holds the control character U+0009, which a puzzle cannot keep"},
        // Refused without the megabytes being quoted.
        {"a word longer than any grid", "apple\n" + std::string(std::size_t(1) << 20, 'x') + "\n",
         "line 2 holds a word of 1048576 letters; no grid holds more than 50"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parseWordList(c.text, error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
    std::string error;
    // Exactly 50 letters, with no newline at all, is accepted, so the limit is inclusive.
    EXPECT_TRUE(parseWordList(std::string(50, 'x'), error)) << error;
}

TEST(WordSearchBatch, RefusesAnEmptyListAndWordsLongerThanTheGrid)
{
    WordSearchBatchOptions options;
    options.size = 6;
    // std::nullopt means the list is accepted; any other value is the text to report.
    EXPECT_EQ(checkWordSearchBatch({}, options), "the word list holds no words");
    // Characters are counted, not bytes.
    EXPECT_EQ(checkWordSearchBatch({"Straße", "kiwi"}, options), std::nullopt);
    // Übermut has 7 characters against a size of 6, and the suggested size is the long word's own
    // length.
    EXPECT_EQ(checkWordSearchBatch({"kiwi", "Übermut"}, options),
              "the word [Übermut] has 7 letters, more than a grid of 6 can hold; use --size 7 or more");
}

TEST(WordSearchBatch, EachPuzzleOnItsPageAndTheSolutionsAfterThem)
{
    DocumentModel model;
    WordSearchBatchOptions options;
    options.size = 12;
    options.difficulty = Hard;
    options.lower = true;
    options.count = 5;
    options.seed = 42;
    const std::vector<std::string> words{"apple", "pear", "plum", "cherry", "lemon", "melon"};
    int reported = 0;
    // The callback runs once per finished puzzle, with the running count and the total.
    const auto misses = buildWordSearchSheets(model, words, options, [&](int done, int total) {
        EXPECT_EQ(done, ++reported);
        EXPECT_EQ(total, 5);
    });
    EXPECT_TRUE(misses.empty());
    EXPECT_EQ(reported, 5);
    // Five puzzle pages, then four solutions on one page and the fifth on the next.
    EXPECT_EQ(model.pageLayout().getPageCount(), 7);

    const float page = model.pageLayout().getPageSize().y.millimetres;
    const std::vector<WordSearch*> puzzles = puzzlesOf(model);
    ASSERT_EQ(puzzles.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const WordSearch* ws = puzzles[static_cast<std::size_t>(k)];
        EXPECT_EQ(ws->charWidth(), 12);
        EXPECT_EQ(ws->difficulty, Hard);
        EXPECT_TRUE(ws->forcelowercase);
        EXPECT_EQ(ws->words.size(), words.size());
        // Page index is the top edge divided by the page height, truncated; the bottom must give
        // the same index, so no item straddles two pages.
        const auto pageOf = [&](const PageItem* item) {
            const LengthRect r = item->getRect();
            EXPECT_EQ(static_cast<int>(r.top.millimetres / page), static_cast<int>(r.bottom.millimetres / page));
            return static_cast<int>(r.top.millimetres / page);
        };
        EXPECT_EQ(pageOf(ws), k);
        ASSERT_NE(ws->getChild(0), nullptr);
        EXPECT_EQ(pageOf(ws->getChild(0)), k);
        ASSERT_NE(ws->getChild(1), nullptr);
        // Solutions go four to a page after the five puzzle pages: k from 0 to 3 lands on page 5
        // and k = 4 on page 6.
        EXPECT_EQ(pageOf(ws->getChild(1)), 5 + k / 4);
        EXPECT_TRUE(ws->getChild(1)->isShown());
    }
    // Different puzzles from one list.
    EXPECT_NE(puzzles[0]->letters, puzzles[1]->letters);

    // The same seed gives the same document.
    DocumentModel again;
    // A fresh model with the same seed and no progress callback must serialise identically.
    buildWordSearchSheets(again, words, options);
    EXPECT_EQ(treeText(again), treeText(model));
}

TEST(WordSearchBatch, NamesThePuzzlesAndWordsWithoutAPlace)
{
    DocumentModel model;
    WordSearchBatchOptions options;
    options.size = 5;
    options.difficulty = Easy;
    options.count = 2;
    // Six words with no letter in common need 30 cells; the grid has 25.
    const auto misses = buildWordSearchSheets(model, {"ABCDE", "FGHIJ", "KLMNO", "PQRST", "UVWXY", "01234"}, options);
    // Each miss names its puzzle, numbered from 1, and here each puzzle leaves out one of the six
    // words.
    ASSERT_EQ(misses.size(), 2u);
    EXPECT_EQ(misses[0].puzzle, 1);
    EXPECT_EQ(misses[1].puzzle, 2);
    EXPECT_EQ(misses[0].words.size(), 1u);
    // A puzzle with a word left out is still added to the document.
    EXPECT_EQ(puzzlesOf(model).size(), 2u);
}

namespace {
// Reads the whole file in binary; a path that cannot be opened yields an empty string.
std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
} // namespace

// Written puzzle by puzzle, the file is the one a save of the whole model
// writes. Two hundred puzzles draw a thousand ids from 32,767, so ids of
// puzzles already let go are drawn again and must be passed over as before.
TEST(WordSearchBatch, SheetsWrittenAsMadeAreTheSavedDocument)
{
    char pattern[] = "/tmp/zentrova-batch-XXXXXX";
    // mkdtemp replaces the XXXXXX and creates the directory, so each run writes into its own
    // folder.
    const std::string dir = mkdtemp(pattern);
    struct Cases {
        int count, size;
        std::vector<std::string> words;
        std::size_t misses;
    };
    // The first case makes many puzzles that all fit; the second, three puzzles that each miss a
    // word, so both paths must match the saved file.
    for (const Cases& c : {Cases{200, 8, {"apple", "pear", "plum", "kiwi", "lime"}, 0},
                           Cases{3, 5, {"ABCDE", "FGHIJ", "KLMNO", "PQRST", "UVWXY", "01234"}, 3}}) {
        SCOPED_TRACE(c.count);
        WordSearchBatchOptions options;
        options.size = c.size;
        options.count = c.count;
        options.seed = 7;

        DocumentModel whole;
        buildWordSearchSheets(whole, c.words, options);
        std::string error;
        // The reference file is a full save of the model built in memory.
        ASSERT_TRUE(compound_file::writeContents(dir + "/saved.zvd", zentrova::documentText(whole), error)) << error;

        DocumentModel streamed;
        std::vector<WordSearchBatchMiss> misses;
        int reported = 0;
        // Progress keeps only the last count, which must reach the total.
        ASSERT_TRUE(writeWordSearchSheets(dir + "/streamed.zvd", streamed, c.words, options,
                                          [&](int done, int) { reported = done; }, misses, error))
            << error;
        EXPECT_EQ(reported, c.count);
        EXPECT_EQ(misses.size(), c.misses);
        // The streamed model holds no items afterwards, since each puzzle is let go once written.
        EXPECT_EQ(streamed.itemCount(), 0);
        EXPECT_EQ(fileBytes(dir + "/streamed.zvd"), fileBytes(dir + "/saved.zvd"));
    }

    // A file that cannot be made says why and leaves nothing behind.
    DocumentModel model;
    std::vector<WordSearchBatchMiss> misses;
    std::string error;
    // Default options, no progress callback, and a parent directory that does not exist.
    EXPECT_FALSE(writeWordSearchSheets(dir + "/missing/out.zvd", model, {"apple"}, {}, {}, misses, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(dir + "/missing"));
    // Removes the temporary directory and both files written in it.
    std::filesystem::remove_all(dir);
}
