// The web page pupils solve in a browser: what its data holds, read back the
// way the page reads it, and the rules that keep the document's text in its place.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "crossword/XWord.h"
#include "interchange/IpuzFormat.h"
#include "interchange/PuzzleFiles.h"
#include "model/DocumentModel.h"
#include "model/TextBox.h"
#include "output/AnswerVeil.h"
#include "output/WebPage.h"
#include "output/WebPageHeadings.h"
#include "support/InterchangeFixtures.h"
#include "wordsearch/WordSearch.h"

using namespace zentrova;
using Json = nlohmann::ordered_json;

namespace {
// Opening tag of the page's JSON data element. pageData reads from just after it up to the next
// closing script tag.
constexpr const char* kDataOpen = "<script type=\"application/json\" id=\"puzzle-data\">";

// A 10 mm tall, 60 mm wide text box at the given top and left. The static_cast relies on
// createItem making a TextBox for "textbox".
TextBox* addTextBox(DocumentModel& doc, float top, float left, const std::string& text)
{
    auto* box = static_cast<TextBox*>(doc.createItem("textbox", LengthRect::mm(top, top + 10, left, left + 60), 0));
    box->text = text;
    return box;
}

XWord* addCrossword(DocumentModel& doc, float top)
{
    auto* x = dynamic_cast<XWord*>(doc.createPuzzle("xword", LengthRect::mm(top, top + 80, 20, 100)));
    x->model = test::filledCrossword();
    return x;
}

// Seeding the document's random source before generate makes the word placement the same on every
// run.
WordSearch* addWordSearch(DocumentModel& doc, float top)
{
    auto* ws = dynamic_cast<WordSearch*>(doc.createPuzzle("wordsearch", LengthRect::mm(top, top + 80, 20, 100)));
    doc.random().seed(3);
    ws->setSize(10, 10);
    ws->words = {{"ELEPHANT"}, {"Giraffe"}, {"ZEBRA"}};
    ws->generate();
    return ws;
}

// On failure the error becomes part of the test failure, and an empty page is returned so the
// caller's checks still run.
std::string pageOf(const DocumentModel& doc, const std::vector<const PageItem*>& puzzles)
{
    std::string error;
    const std::optional<std::string> page = webPageBytes(doc, puzzles, error);
    EXPECT_TRUE(page) << error;
    return page.value_or("");
}

// The data as the page's script reads it: the text of its JSON element.
Json pageData(const std::string& page)
{
    // Returns an empty Json when the marker is missing. The data ends at the first closing script
    // tag after it, so document text must never contain one unescaped.
    const std::size_t start = page.find(kDataOpen);
    if (start == std::string::npos)
        return {};
    const std::size_t from = start + std::string(kDataOpen).size();
    return Json::parse(page.substr(from, page.find("</script>", from) - from));
}

// The puzzle's ipuz again: the page's copy with its answers unveiled.
std::string ipuzWithAnswers(const Json& puzzle)
{
    // The page carries the key in base64 under "key" and the veiled answers under "answers".
    // Unveiled, the answers parse as JSON and go back in as the ipuz "solution", so readIpuz sees
    // a complete puzzle.
    Json ipuz = puzzle["ipuz"];
    const std::optional<std::string> key = fromBase64(puzzle["key"].get<std::string>());
    const std::optional<std::string> answers = unveilText(puzzle["answers"].get<std::string>(), key.value_or(""));
    EXPECT_TRUE(key && answers);
    ipuz["solution"] = Json::parse(answers.value_or("null"));
    return ipuz.dump();
}

// The search resumes one past each match, so overlapping occurrences are counted too.
std::size_t occurrences(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}
} // namespace

TEST(WebPage, CrosswordTravelsAsIpuzWithItsAnswersVeiled)
{
    DocumentModel doc;
    XWord* x = addCrossword(doc, 60);
    x->model.words[0].clue = "Fish & chips";
    x->model.recompute();
    const std::string page = pageOf(doc, {x});

    const Json data = pageData(page);
    ASSERT_EQ(data["puzzles"].size(), 1u);
    const Json& puzzle = data["puzzles"][0];
    EXPECT_EQ(puzzle["kind"], "crossword");
    // The plain ipuz in the page has no solution; the answers appear only in veiled form.
    EXPECT_FALSE(puzzle["ipuz"].contains("solution"));

    ImportOutcome back = readIpuz(ipuzWithAnswers(puzzle));
    ASSERT_TRUE(back.puzzle) << back.error;
    const CrosswordModel& r = back.puzzle->crossword;
    ASSERT_EQ(r.words.size(), x->model.words.size());
    // Every original word must match some read-back word by position, direction, answer and clue,
    // in any order.
    for (std::size_t i = 0; i < r.words.size(); ++i) {
        const CrosswordWord& w = x->model.words[i];
        bool same = false;
        for (const CrosswordWord& v : r.words)
            same = same || (v.x == w.x && v.y == w.y && v.down == w.down && v.answer == w.answer && v.clue == w.clue);
        EXPECT_TRUE(same) << w.number << (w.down ? " down " : " across ") << w.answer;
        // Not in the page's text, nor found by searching it.
        if (w.answer.size() >= 5) {
            EXPECT_EQ(page.find(w.answer), std::string::npos) << w.answer;
        }
    }
}

TEST(WebPage, WordSearchListsItsWordsAndVeilsWhereTheyLie)
{
    DocumentModel doc;
    WordSearch* ws = addWordSearch(doc, 60);
    const std::string page = pageOf(doc, {ws});
    const Json puzzle = pageData(page)["puzzles"][0];
    EXPECT_EQ(puzzle["kind"], "wordsearch");
    EXPECT_EQ(puzzle["words"], Json::array({"ELEPHANT", "Giraffe", "ZEBRA"}));
    // Listed in the grid's case, as printed; lower case when the puzzle asks.
    EXPECT_EQ(puzzle["shownWords"], Json::array({"ELEPHANT", "GIRAFFE", "ZEBRA"}));
    ws->forcelowercase = true;
    EXPECT_EQ(pageData(pageOf(doc, {ws}))["puzzles"][0]["shownWords"], Json::array({"elephant", "giraffe", "zebra"}));
    EXPECT_FALSE(puzzle["ipuz"].contains("solution"));

    ImportOutcome back = readIpuz(ipuzWithAnswers(puzzle));
    ASSERT_TRUE(back.puzzle) << back.error;
    EXPECT_EQ(back.puzzle->wordsearch.words, ws->words);
    // The cells of ELEPHANT as [column, row] stand nowhere in the page.
    const PlacedWord& e = ws->words[0];
    Json cells = Json::array();
    for (int k = 0; k < 8; ++k)
        cells.push_back(Json::array({e.x + k * e.xdir + 1, e.y + k * e.ydir + 1}));
    EXPECT_EQ(page.find(cells.dump()), std::string::npos);
}

TEST(WebPage, TextFromTheDocumentNeitherEndsTheScriptNorOpensMarkup)
{
    DocumentModel doc;
    // The text box above the crossword becomes the page title, and the clue travels inside the
    // ipuz. Both hold tags in mixed case.
    addTextBox(doc, 20, 20, "Fish </script><script>alert(1)</script> & <!-- chips");
    XWord* x = addCrossword(doc, 60);
    x->model.words[0].clue = "</SCRIPT><img src=x onerror=alert(1)>";
    x->model.recompute();
    const std::string page = pageOf(doc, {x});

    // The page's own two scripts end; nothing else does.
    EXPECT_EQ(occurrences(page, "</script>") + occurrences(page, "</SCRIPT>"), 2u);
    // Inside a script element "<!--" changes where the browser ends the script, so none may appear
    // in the page at all.
    EXPECT_EQ(occurrences(page, "<!--"), 0u);
    EXPECT_EQ(page.find("<img"), std::string::npos);
    // In the HTML title the text is entity-escaped, while the JSON data below gives the same text
    // back unchanged.
    EXPECT_NE(page.find("<title>Fish &lt;/script&gt;&lt;script&gt;alert(1)&lt;/script&gt; &amp; &lt;!-- chips</title>"),
              std::string::npos);

    const Json puzzle = pageData(page)["puzzles"][0];
    EXPECT_EQ(puzzle["title"], "Fish </script><script>alert(1)</script> & <!-- chips");
    ImportOutcome back = readIpuz(ipuzWithAnswers(puzzle));
    ASSERT_TRUE(back.puzzle) << back.error;
    bool kept = false;
    for (const CrosswordWord& w : back.puzzle->crossword.words)
        kept = kept || w.clue == "</SCRIPT><img src=x onerror=alert(1)>";
    EXPECT_TRUE(kept);
}

TEST(WebPage, HeadingsComeFromTheTextBoxesBetweenThePuzzleAndTheOneAboveIt)
{
    DocumentModel doc;
    // A box at page + offset lies on the second page. Above 200 mm, the tops used below all fit on
    // the first page.
    const float page = doc.pageLayout().getPageSize().y.millimetres;
    ASSERT_GT(page, 200.0f);
    // Traced: the box at top 10 is the first puzzle's title, with \r\n turned into \n. At top 22,
    // "by Ms Brown" gives the author without "by ", and the Name/Date line at left 10 shows up in
    // no heading. The boxes at 34 and 46 join into the instructions with a blank line between
    // them. The word search takes only "Part two", which lies below the first crossword's bottom
    // at 140. The third puzzle takes only the box above it on its own page.
    addTextBox(doc, 10, 20, "Animals\r\nof Africa");
    addTextBox(doc, 22, 80, "by Ms Brown");
    addTextBox(doc, 22, 10, "Name: ________ Date: ______");
    addTextBox(doc, 34, 20, "Find every animal.");
    addTextBox(doc, 46, 20, "Look across and down.");
    XWord* first = addCrossword(doc, 60);
    addTextBox(doc, 150, 20, "Part two");
    WordSearch* second = addWordSearch(doc, 165);
    addTextBox(doc, page + 10, 20, "On the next page");
    XWord* third = addCrossword(doc, page + 30);
    addTextBox(doc, page + 120, 20, "Below the puzzle");

    struct Case {
        const PageItem* puzzle;
        WebPageHeadings expected;
    };
    const Case cases[] = {
        {first, {"Animals\nof Africa", "Ms Brown", "Find every animal.\n\nLook across and down."}},
        {second, {"Part two", "", ""}},
        {third, {"On the next page", "", ""}},
    };
    for (const Case& c : cases) {
        const WebPageHeadings h = webPageHeadings(doc, *c.puzzle);
        EXPECT_EQ(h.title, c.expected.title);
        EXPECT_EQ(h.author, c.expected.author);
        EXPECT_EQ(h.instructions, c.expected.instructions);
    }

    // Without a chosen puzzle, every one, in list order, each with its headings.
    const Json all = pageData(pageOf(doc, everyPuzzle(doc)))["puzzles"];
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1]["kind"], "wordsearch");
    EXPECT_EQ(all[1]["title"], "Part two");
    EXPECT_NE(all[0]["id"], all[2]["id"]) << "two puzzles share saved progress";
}

TEST(WebPage, ExportsWhatTheWindowChoseAndRefusesWhatIsNoPuzzle)
{
    DocumentModel doc;
    XWord* x = addCrossword(doc, 20);
    WordSearch* ws = addWordSearch(doc, 120);
    // With nothing selected every puzzle is exported, in list order; selecting one narrows the
    // export to it.
    EXPECT_EQ(puzzlesToExport(doc), (std::vector<const PageItem*>{x, ws}));
    ws->setSelected(true);
    EXPECT_EQ(puzzlesToExport(doc), std::vector<const PageItem*>{ws});

    std::string error;
    EXPECT_FALSE(webPageBytes(doc, {}, error));
    EXPECT_EQ(error, kNoPuzzleMessage);
    const PageItem* box = addTextBox(doc, 200, 20, "Just text");
    // Clearing the error first ensures the second message comes from this call, not the one
    // before.
    error.clear();
    const std::vector<const PageItem*> notAPuzzle{box};
    EXPECT_FALSE(webPageBytes(doc, notAPuzzle, error));
    EXPECT_EQ(error, kNoPuzzleMessage);
}

TEST(WebPage, VeiledTextComesBackWhateverItsLength)
{
    // The 16-byte key depends on the name it is made for.
    const std::string key = veilKeyFor("some puzzle");
    EXPECT_EQ(key.size(), 16u);
    EXPECT_NE(key, veilKeyFor("another puzzle"));
    // Lengths 0 to 3 cover every base64 padding case, and the last text is multibyte and longer
    // than the key.
    for (const std::string text : {"", "A", "AB", "ABC", "ÄÖÜß and more than sixteen bytes"}) {
        const std::string veiled = veilText(text, key);
        EXPECT_EQ(veiled.size() % 4, 0u);
        EXPECT_EQ(unveilText(veiled, key), text);
        EXPECT_EQ(fromBase64(toBase64(text)), text);
    }
    // Three bytes become four characters; two bytes get one '=' pad.
    EXPECT_EQ(toBase64("Man"), "TWFu");
    EXPECT_EQ(toBase64("Ma"), "TWE=");
    // Refused: a length that is not a multiple of four, '=' before the end, a character outside
    // the alphabet, and data after padding.
    for (const char* bad : {"TWF", "TW=u", "T*Fu", "TQ==TQ=="})
        EXPECT_FALSE(fromBase64(bad)) << bad;
}
