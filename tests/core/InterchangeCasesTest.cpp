// Files as other programs write them, by hand from the published descriptions
// of ipuz and .puz: what each reads as, or why it is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interchange/IpuzFormat.h"
#include "interchange/PuzFormat.h"
#include "support/InterchangeFixtures.h"

using namespace zentrova;

namespace {
// The 3 x 3 grid CAT / A#O / BOX: 1 and 3 across, 1 and 2 down.
const char* kPuzzle = R"([[1, 0, 2], [0, "#", 0], [3, 0, 0]])";
const char* kSolution = R"([["C", "A", "T"], ["A", "#", "O"], ["B", "O", "X"]])";
// Clues in ipuz's plainest form: number and text pairs, keyed by direction.
const char* kClues = R"({"Across": [[1, "Pet"], [3, "Crate"]], "Down": [[1, "Taxi"], [2, "Poison"]]})";

// Builds a whole ipuz document from its parts. more is spliced in after the clues, so it must
// start with a comma, as the named-style case's "styles" does. kind picks the variant, such as
// diagramless.
std::string ipuz(const std::string& clues = kClues, const std::string& puzzle = kPuzzle,
                 const std::string& solution = kSolution, const std::string& more = "",
                 const std::string& kind = "http://ipuz.org/crossword#1")
{
    return R"({"version": "http://ipuz.org/v2", "kind": [")" + kind +
           R"("], "dimensions": {"width": 3, "height": 3}, "puzzle": )" + puzzle + R"(, "solution": )" + solution +
           R"(, "clues": )" + clues + more + "}";
}

// Rows of the grid, '#' for a block, then the clues as "1 across: text".
std::vector<std::string> described(const CrosswordModel& m)
{
    std::vector<std::string> out;
    for (int y = 0; y < m.rows(); ++y) {
        std::string row;
        for (int x = 0; x < m.columns(); ++x)
            row += !m.inWord[std::size_t(x)][std::size_t(y)] ? '#' : char(m.solution[std::size_t(x)][std::size_t(y)]);
        out.push_back(row);
    }
    for (const CrosswordWord& w : m.words)
        out.push_back(std::to_string(w.number) + (w.down ? " down: " : " across: ") + w.clue);
    return out;
}

const std::vector<std::string> kPlain = {"CAT", "A#O", "BOX", "1 across: Pet", "3 across: Crate", "1 down: Taxi",
                                         "2 down: Poison"};

// puz chooses readPuz over readIpuz. file is ipuz text, or the bytes of a test file.
struct Case {
    const char* name;
    std::string file;
    bool puz;
    std::vector<std::string> expected; // grid rows and clues; empty when refused
    std::string says;                  // in the warning, or in the refusal; empty for neither
};
} // namespace

TEST(InterchangeCases, EachFileReadsAsExpectedOrIsRefusedSayingWhy)
{
    // Tags are dropped and entities decoded: "<i>Hamlet</i> &amp; <B>Lear</B>, e.g. &lt;i&gt;"
    // reads as "Hamlet & Lear, e.g. <i>".
    std::vector<std::string> html = kPlain;
    html[3] = "1 across: Hamlet & Lear, e.g. <i>";
    const std::vector<std::string> v2 = {"CAT", "A#O", "BOX", "1 across: Beyoncé's cat", "3 across: Crate",
                                         "1 down: Taxi – yellow", "2 down: Poison, for short"};
    const std::vector<std::string> puzPlain = {"CAT", "A#O", "BOX", "1 across: Pet that purrs", "3 across: Crate",
                                               "1 down: Taxi", "2 down: Poison, for short"};
    std::vector<std::string> oneMissing = kPlain;
    // 7 down cannot be placed, so the 2 down slot keeps an empty clue.
    oneMissing[6] = "2 down: ";

    // In the rebus cases, STAR sits in the third solution row, second entry, and the message names
    // it as column then row, counted from 1: "Square 2, 3". Clues listed under other direction
    // names, or with empty, ranged or listed numbers, are placed by their cells or numbers. Each
    // case must still give kPlain.
    const std::vector<Case> cases = {
        {"html in clues", ipuz(R"({"Across": [[1, "<i>Hamlet</i> &amp; <B>Lear</B>, e.g. &lt;i&gt;"], [3, "Crate"]],
                                   "Down": [[1, "Taxi"], [2, "Poison"]]})"),
         false, html, ""},
        {"diagramless: the blocks are in the solution only",
         ipuz(kClues, R"([[0, 0, 0], [0, 0, 0], [0, 0, 0]])", kSolution, "", "http://ipuz.org/crossword/diagramless#1"),
         false, kPlain, ""},
        {"barred", ipuz(kClues, R"([[1, {"cell": 0, "style": {"barred": "R"}}, 2], [0, "#", 0], [3, 0, 0]])"), false,
         {}, "bars"},
        {"barred by a named style",
         ipuz(kClues, R"([[1, {"cell": 0, "style": "bar"}, 2], [0, "#", 0], [3, 0, 0]])", kSolution,
              R"(, "styles": {"bar": {"barred": "B"}})"),
         false, {}, "bars"},
        {"rebus", ipuz(kClues, kPuzzle, R"([["C", "A", "T"], ["A", "#", "O"], ["B", "STAR", "X"]])"), false, {},
         "Square 2, 3 holds \"STAR\"; a Zentrova square holds one letter."},
        {"numbers of every kind and lists of other names",
         ipuz(R"({"Horizontal": [{"number": "", "clue": "Pet", "cells": [[1, 1], [2, 1], [3, 1]]},
                                 {"number": "3-4", "clue": "Crate"}],
                  "Vertical": [{"numbers": [1, 2, 3], "clue": "Taxi"},
                               {"clue": "Poison", "cells": [[3, 1], [3, 2], [3, 3]]}]})"),
         false, kPlain, ""},
        {"a clue that cannot be placed is named",
         ipuz(R"({"Across": [[1, "Pet"], [3, "Crate"]], "Down": [[1, "Taxi"], [7, "Nowhere"]],
                  "Diagonal": [[1, "Slanted"]]})"),
         false, oneMissing, "2 clues could not be placed on the grid, by number or by squares, and are not in the "
                            "clue lists:\n7 down: \"Nowhere\"\n1: \"Slanted\""},
        {"circles and shading",
         ipuz(kClues, R"([[{"cell": 1, "style": {"shapebg": "circle"}}, {"cell": 0, "style": {"highlight": true}}, 2],
                          [0, "#", 0], [3, 0, 0]])"),
         false, kPlain, "circled squares, which Zentrova does not keep"},
        {".puz rebus", test::testFile("rebus.puz"), true, {},
         "Square 2, 3 holds \"STAR\"; a Zentrova square holds one letter."},
        {".puz circles", test::testFile("circles.puz"), true, puzPlain, "circled squares"},
        {".puz version 2.0 in UTF-8", test::testFile("utf8-v2.puz"), true, v2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportOutcome in = c.puz ? readPuz(c.file) : readIpuz(c.file);
        // A refused file gives no puzzle, and its error must contain the expected words.
        if (c.expected.empty()) {
            EXPECT_FALSE(in.puzzle);
            EXPECT_NE(in.error.find(c.says), std::string::npos) << in.error;
            continue;
        }
        ASSERT_TRUE(in.puzzle) << in.error;
        EXPECT_EQ(described(in.puzzle->crossword), c.expected);
        // A case with nothing to say must read with no warning at all.
        if (c.says.empty())
            EXPECT_EQ(in.puzzle->warning, "");
        else
            EXPECT_NE(in.puzzle->warning.find(c.says), std::string::npos) << in.puzzle->warning;
    }
}

TEST(InterchangeCases, DescriptionsAreKeptAndTextGoesBackAsTheFormatsHoldIt)
{
    const ImportOutcome circles = readPuz(test::testFile("circles.puz"));
    ASSERT_TRUE(circles.puzzle);
    EXPECT_EQ(circles.puzzle->title, "Circles");
    EXPECT_EQ(circles.puzzle->author, "A. Setter");
    EXPECT_EQ(circles.puzzle->copyright, "(c) Setter");
    EXPECT_EQ(circles.puzzle->notes, "Look at the circles");
    const ImportOutcome v2 = readPuz(test::testFile("utf8-v2.puz"));
    ASSERT_TRUE(v2.puzzle);
    // A version 2.0 file's text is read as UTF-8, so "Größe" comes back whole.
    EXPECT_EQ(v2.puzzle->title, "Größe");

    // Text beyond the code page goes out as a version 2.0 file in UTF-8 and comes back the same.
    CrosswordModel greek = v2.puzzle->crossword;
    // Ω lies outside Latin-1, so the crossword can only be written as a version 2.0 file.
    greek.words[0].clue = "Ωmega's cat";
    std::string error;
    const std::optional<std::string> written = writePuz(greek, error);
    ASSERT_TRUE(written) << error;
    // The four bytes at offset 0x18 hold the version string, NUL included.
    EXPECT_EQ(written->substr(0x18, 4), std::string("2.0\0", 4));
    // The en dash read from the file goes back out as its UTF-8 bytes.
    EXPECT_NE(written->find("Taxi \xE2\x80\x93 yellow"), std::string::npos);
    // Reading the written bytes back gives the same words and clues.
    EXPECT_EQ(readPuz(*written).puzzle->crossword.words, greek.words);
    // Latin-1 text stays in a version 1.3 file.
    const std::optional<std::string> latin = writePuz(circles.puzzle->crossword, error);
    ASSERT_TRUE(latin);
    EXPECT_EQ(latin->substr(0x18, 4), std::string("1.3\0", 4));

    // Markup read as its text goes back as text: '&' and '<' as entities, no tags.
    const ImportOutcome html = readIpuz(ipuz(R"({"Across": [[1, "<em>Pet</em> &lt;3"]]})"));
    ASSERT_TRUE(html.puzzle);
    const std::string back = writeIpuzCrossword(html.puzzle->crossword);
    EXPECT_NE(back.find("\"Pet &lt;3\""), std::string::npos) << back;
}
