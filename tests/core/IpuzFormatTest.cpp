/*
 * Checks the ipuz reader and writers by writing a crossword or word search to ipuz text, reading
 * it back and comparing field by field. The text also goes through a whole document, and a second
 * write must match the first byte for byte. Hand-written fixture files cover looser forms the
 * reader accepts. A table of broken inputs checks that each one is refused with a message naming
 * the problem. A last test checks that unusable clue cell lists fall back to the clue's number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "crossword/XWord.h"
#include "foundation/Utf8.h"
#include "interchange/IpuzFormat.h"
#include "interchange/PuzzlePlacement.h"
#include "model/DocumentModel.h"
#include "support/InterchangeFixtures.h"
#include "support/RecordingContext.h"
#include "wordsearch/WordSearch.h"

using namespace zentrova;

namespace {
// Reads an ipuz text into a fresh document and writes that document's puzzle again.
std::string throughDocument(const std::string& ipuz)
{
    // A failed read is reported with the reader's error and returns an empty string, which then
    // cannot equal the caller's text.
    ImportOutcome in = readIpuz(ipuz);
    EXPECT_TRUE(in.puzzle) << in.error;
    if (!in.puzzle)
        return {};
    DocumentModel doc;
    test::RecordingContext measure;
    // The imported puzzle is placed into an empty document, measured through a recording context.
    PageItem* placed = placeImportedPuzzle(doc, *in.puzzle, measure);
    // A placed item that casts to XWord is written as a crossword; any other is cast to WordSearch
    // and written as one.
    if (auto* x = dynamic_cast<XWord*>(placed))
        return writeIpuzCrossword(x->model);
    return writeIpuzWordSearch(*dynamic_cast<WordSearch*>(placed));
}
} // namespace

TEST(Ipuz, CrosswordRoundTripIsIdenticalAndKeepsWordsShapeAndText)
{
    CrosswordModel m = test::filledCrossword();
    // Markup characters in a clue must come out as entities, as checked below.
    m.words[0].clue = "Fish & chips <b>shop</b>";
    // Non-ASCII answer letters, ß included, must come out as raw UTF-8.
    m.words[0].answer = "ÄÖÜß";
    m.words[5].answer = "";  // squares without letters
    m.inPuzzle[6][6] = false; // a void corner
    m.recompute();

    const std::string first = writeIpuzCrossword(m);
    EXPECT_NE(first.find("\"ß\""), std::string::npos); // letters stay UTF-8, not escaped
    EXPECT_NE(first.find("Fish &amp; chips &lt;b&gt;shop&lt;/b&gt;"), std::string::npos);
    // Writing, reading into a document and writing again must give the first text byte for byte,
    // not just an equal puzzle.
    EXPECT_EQ(throughDocument(first), first);

    ImportOutcome back = readIpuz(first);
    ASSERT_TRUE(back.puzzle);
    const CrosswordModel& r = back.puzzle->crossword;
    EXPECT_EQ(r.charwidth, 7);
    EXPECT_FALSE(r.inPuzzle[6][6]);
    ASSERT_EQ(r.words.size(), m.words.size());
    // Matches a read-back word by position, direction and length, so the check holds even if
    // reading lists words in another order.
    auto find = [&r](const CrosswordWord& w) {
        for (const CrosswordWord& v : r.words)
            if (v.x == w.x && v.y == w.y && v.down == w.down && v.length == w.length)
                return &v;
        // Cast so both return statements have the same pointer type, as the lambda's deduced
        // return type requires.
        return static_cast<const CrosswordWord*>(nullptr);
    };
    for (const CrosswordWord& w : m.words) {
        const CrosswordWord* v = find(w);
        ASSERT_TRUE(v) << w.x << "," << w.y;
        EXPECT_EQ(v->clue, w.clue);
        EXPECT_EQ(v->number, w.number);
    }
    // Answers are compared only for word 0; clues and numbers are compared for every word above.
    EXPECT_EQ(find(m.words[0])->answer, "ÄÖÜß");
}

TEST(Ipuz, WordSearchRoundTripIsIdentical)
{
    DocumentModel doc;
    auto* ws = dynamic_cast<WordSearch*>(doc.createPuzzle("wordsearch", LengthRect::mm(20, 100, 20, 100)));
    ASSERT_TRUE(ws);
    // Seeding the document's random source makes generate() lay out the same grid on every run.
    doc.random().seed(7);
    ws->setSize(12, 9);
    ws->inPuzzle[0][0] = false;
    ws->words = {{"STRAßE"}, {"Big Cat"}, {"owl"}};
    ws->generate();
    // Added after generate(), with all placement fields zero; it must still be written and read
    // back as the fourth word.
    ws->words.push_back({"NOWHERE", 0, 0, 0, 0}); // a word the layout could not place

    const std::string first = writeIpuzWordSearch(*ws);
    EXPECT_NE(first.find("http://ipuz.org/wordsearch#1"), std::string::npos);
    EXPECT_NE(first.find("\"STRAßE\""), std::string::npos);
    EXPECT_EQ(throughDocument(first), first);

    ImportOutcome back = readIpuz(first);
    ASSERT_TRUE(back.puzzle);
    const ImportedWordSearch& r = back.puzzle->wordsearch;
    EXPECT_EQ(r.width, 12);
    EXPECT_EQ(r.height, 9);
    EXPECT_FALSE(r.inPuzzle[0][0]);
    // The word list keeps its order, texts and placement fields, the unplaced word included.
    ASSERT_EQ(r.words.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(r.words[i], ws->words[i]) << ws->words[i].text;
    // Letters of row 3 are compared for columns 1 to 11.
    for (int x = 1; x < 12; ++x)
        EXPECT_EQ(r.letters[std::size_t(x)][3], ws->letters[std::size_t(x)][3]);
}

TEST(Ipuz, ReadsHandWrittenFiles)
{
    // A plus-shaped grid with omitted cells and clues without cell lists.
    ImportOutcome plus = readIpuz(test::testFile("plus-shape.ipuz"));
    ASSERT_TRUE(plus.puzzle) << plus.error;
    const CrosswordModel& p = plus.puzzle->crossword;
    // The plus shape is five squares wide; square [0][0] lies outside the shape, while [2][0] is
    // inside.
    EXPECT_EQ(p.charwidth, 5);
    EXPECT_FALSE(p.inPuzzle[0][0]);
    EXPECT_TRUE(p.inPuzzle[2][0]);
    ASSERT_EQ(p.words.size(), 2u);
    EXPECT_EQ(p.words[0].answer, "GRASS");
    // GRASS keeps number 2 from the file although it is the first word read.
    EXPECT_EQ(p.words[0].number, 2);
    EXPECT_EQ(p.words[1].answer, "PLANT");
    EXPECT_EQ(p.words[1].clue, "Grows in a pot & in a field");

    // Wrapped in ipuz( ), string numbers, cell objects, labelled directions, non-ASCII letters.
    ImportOutcome umlaut = readIpuz(test::testFile("umlaut.ipuz"));
    ASSERT_TRUE(umlaut.puzzle) << umlaut.error;
    const CrosswordModel& u = umlaut.puzzle->crossword;
    ASSERT_EQ(u.words.size(), 4u);
    EXPECT_EQ(u.words[0].answer, "GRÜN");
    EXPECT_EQ(u.words[1].answer, "STAU");
    EXPECT_EQ(u.words[1].clue, "Auf der Straße geht nichts mehr");
    EXPECT_EQ(u.words[2].answer, "GAS");
    EXPECT_EQ(u.words[3].answer, "NEU");
    EXPECT_EQ(u.words[3].number, 2);

    ImportOutcome search = readIpuz(test::testFile("shaped-wordsearch.ipuz"));
    ASSERT_TRUE(search.puzzle) << search.error;
    const ImportedWordSearch& s = search.puzzle->wordsearch;
    // The kind is WordSearch, so the data sits in the wordsearch member.
    EXPECT_EQ(search.puzzle->kind, ImportedPuzzle::WordSearch);
    EXPECT_FALSE(s.inPuzzle[0][0]);
    // Letters are read as code points: Ø is a single char32_t.
    EXPECT_EQ(s.letters[3][2], U'Ø');
    ASSERT_EQ(s.words.size(), 5u);
    EXPECT_EQ(s.words[3], (PlacedWord{"COW", 1, 0, 0, 1}));
    EXPECT_EQ(s.words[4], (PlacedWord{"Kit", 1, 3, 1, 0}));
}

TEST(Ipuz, RefusesBadInputSayingWhich)
{
    // A 60 by 60 crossword with an empty grid; its message must name the size.
    const std::string big = R"({"version":"http://ipuz.org/v2","kind":["http://ipuz.org/crossword#1"],
        "dimensions":{"width":60,"height":60},"puzzle":[]})";
    // Each case gives a name for failure output, the input text, and a fragment the error message
    // must contain.
    const struct {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        {"malformed", R"({"kind": ["http://ipuz.org/crossword#1"], )", "JSON is malformed"},
        {"empty", "", "JSON is malformed"},
        {"not an object", "[1, 2]", "no puzzle object"},
        {"no kind", R"({"dimensions": {"width": 3, "height": 3}})", "no puzzle kind"},
        {"sudoku", R"({"kind": ["http://ipuz.org/sudoku#1"], "puzzle": []})", "(http://ipuz.org/sudoku#1)"},
        {"60 x 60", big, "60 by 60"},
        {"no dimensions", R"({"kind": ["http://ipuz.org/crossword#1"]})", "no dimensions"},
        {"short grid",
         R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 2, "height": 2}, "puzzle": [[0, 0]]})",
         "does not match its dimensions"},
        {"rebus",
         R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 2, "height": 1},
             "puzzle": [[1, 0]], "solution": [["AB", "C"]]})",
         "holds \"AB\""},
        {"word off the grid",
         R"({"kind": ["http://ipuz.org/wordsearch#1"], "dimensions": {"width": 2, "height": 1},
             "puzzle": [["A", "B"]], "solution": {"AB": {"cells": [[2, 1], [3, 1]]}}})",
         "outside the grid"},
        {"word past every grid",
         R"({"kind": ["http://ipuz.org/wordsearch#1"], "dimensions": {"width": 2, "height": 1},
             "puzzle": [["A", "B"]], "solution": {"AB": {"cells": [[4294967297, 1], [4294967298, 1]]}}})",
         "outside the grid"},
        // Word processors put U+000B into text for a manual line break.
        {"control character in a crossword's solution",
         R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 3, "height": 1},
             "puzzle": [[1, 0, 0]], "solution": [["A", "\u000b", "O"]]})",
         "Square 2, 1 holds the control character U+000B"},
        {"control character in a word search's grid",
         R"({"kind": ["http://ipuz.org/wordsearch#1"], "dimensions": {"width": 2, "height": 2},
             "puzzle": [["A", "B"], [{"value": "\u0001"}, "D"]], "solution": ["AB"]})",
         "Square 1, 2 holds the control character U+0001"},
        {"control character in a word search's word",
         R"({"kind": ["http://ipuz.org/wordsearch#1"], "dimensions": {"width": 2, "height": 1},
             "puzzle": [["A", "B"]], "solution": ["A\u0085B"]})",
         "holds the control character U+0085"},
    };
    // Square positions in messages count from 1, column first. U+000B at index 1 of row 0 is
    // Square 2, 1, and U+0001 in the second row's first cell is Square 1, 2.
    for (const auto& c : cases) {
        const ImportOutcome out = readIpuz(c.text);
        EXPECT_FALSE(out.puzzle) << c.name;
        // The full error is printed beside the case name when the fragment is not found.
        EXPECT_NE(out.error.find(c.says), std::string::npos) << c.name << ": " << out.error;
    }
}

TEST(Ipuz, ClueCellsNoGridReachesAreBadCells)
{
    // A 3 x 3 grid of squares: 1 across on the first row, 4 across on the
    // second. A clue's cells that fall outside every grid are refused, as
    // cells that are not numbers are, and the clue goes by its number.
    const auto withCells = [](const std::string& cells) {
        // Builds a 3 by 3 crossword of squares only, whose one clue is 4 across with the given
        // cell list.
        return R"({"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 3, "height": 3},
            "puzzle": [[1, 2, 3], [4, 0, 0], [5, 0, 0]],
            "clues": {"Across": [{"number": 4, "clue": "Second row", "cells": )" +
               cells + "}]}}";
    };
    // Each list holds a cell the reader must refuse: one past the grid, negative, zero, or not a
    // number.
    for (const char* cells : {R"([[4294967297, 1], [4294967298, 1], [4294967299, 1]])",
                              R"([[-9223372036854775808, 2], [-9223372036854775807, 2], [1, 2]])",
                              R"([["-9223372036854775808", 2], [2, 2], [3, 2]])", R"([[0, 2], [1, 2], [2, 2]])",
                              R"([["x", 2], [2, 2], [3, 2]])"}) {
        SCOPED_TRACE(cells);
        const ImportOutcome in = readIpuz(withCells(cells));
        ASSERT_TRUE(in.puzzle) << in.error;
        const CrosswordModel& m = in.puzzle->crossword;
        const auto clued = std::find_if(m.words.begin(), m.words.end(),
                                        [](const CrosswordWord& w) { return w.clue == "Second row"; });
        ASSERT_NE(clued, m.words.end());
        // Number 4 starts the second row, so the clue lands on the across word at x 0, y 1.
        EXPECT_EQ(clued->y, 1);
        EXPECT_EQ(clued->x, 0);
        EXPECT_FALSE(clued->down);
        // All nine cells are squares, so the words are three across runs and three down runs, six
        // in all; a refused cell list adds no seventh word.
        EXPECT_EQ(m.words.size(), 6u) << "the words are the grid's runs";
    }
}
