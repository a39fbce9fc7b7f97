// The export and puzzle file format tables: every row can be found again the
// way the Export dialog and the command line look for it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "foundation/Utf8.h"
#include "interchange/PuzzleFiles.h"
#include "model/DocumentModel.h"
#include "output/ExportFormat.h"

using namespace zentrova;

namespace {
// Upper-casing the extension shows the lookups match it whatever its case: "png" gives
// "Sheet.PNG".
std::string upperCaseName(std::string_view extension) { return "Sheet." + asciiUpper(extension); }
} // namespace

TEST(FormatTable, EveryExportFormatIsFoundByItsFilterAndItsExtension)
{
    std::set<std::string_view> keys, labels;
    // A row's place in kExportFormats is also the filter index the dialog reports, so
    // formatOfFilter(i) must give row i.
    for (std::size_t i = 0; i < std::size(kExportFormats); ++i) {
        const ExportFormatRow& row = kExportFormats[i];
        SCOPED_TRACE(std::string(row.key));
        EXPECT_TRUE(keys.insert(row.key).second) << "a key used twice";
        EXPECT_TRUE(labels.insert(row.label).second) << "a label used twice";
        EXPECT_EQ(formatOfFilter(std::ptrdiff_t(i)), ExportFormat(row));
        // The filter shows the extension a name typed without one is given.
        EXPECT_NE(row.label.find("(*." + std::string(row.extension) + ")"), std::string_view::npos) << row.label;
        const std::string name = upperCaseName(row.extension);
        // A row with a notPickedByExtension note must not be the one its extension picks. Every
        // other row must be.
        if (row.notPickedByExtension.empty()) {
            EXPECT_EQ(formatForPath(name), ExportFormat(row)) << name;
        } else {
            EXPECT_NE(formatForPath(name), ExportFormat(row)) << name;
        }
        // Rows tied to a puzzle format must also be found by puzzleFormatForPath.
        if (row.puzzle) {
            EXPECT_EQ(puzzleFormatForPath(name), *row.puzzle) << name;
        }
    }
    // The dialog reports no filter chosen: the first, as ever.
    EXPECT_EQ(formatOfFilter(-1), ExportFormat(kExportFormats[0]));
    // An index one past the end falls back to the first row, just as -1 does.
    EXPECT_EQ(formatOfFilter(std::ssize(kExportFormats)), ExportFormat(kExportFormats[0]));
}

TEST(FormatTable, APuzzleFormatWritesTheKindsItHasWritersForAndRefusesTheRestInItsOwnWords)
{
    DocumentModel m;
    const PageItem* crossword = m.createPuzzle("xword", LengthRect::mm(120, 200, 20, 100));
    const PageItem* wordSearch = m.createPuzzle("wordsearch", LengthRect::mm(20, 100, 20, 100));
    // The kinds are the type names that the two created items report. Each writer in every puzzle
    // format row must name one of them.
    const std::set<std::string> kinds{crossword->typeName(), wordSearch->typeName()};

    std::set<std::string_view> keys;
    for (const PuzzleFormatRow& row : kPuzzleFormats) {
        SCOPED_TRACE(std::string(row.key));
        EXPECT_TRUE(keys.insert(row.key).second) << "a key used twice";
        EXPECT_EQ(puzzleFormatForPath(upperCaseName(row.extension)), PuzzleFormat(row));
        EXPECT_NE(row.read, nullptr);
        EXPECT_FALSE(row.refusal.empty());
        for (const PuzzleKindWriter& writer : row.writers)
            EXPECT_EQ(kinds.count(std::string(writer.kind)), 1u) << writer.kind << " is no kind of puzzle";
    }

    // This format has a writer for "XWord" only, which returns fixed bytes. Any other kind gets
    // the row's refusal text as the error.
    static constexpr PuzzleKindWriter kCrosswordOnly[] = {
        {"XWord", [](const PageItem&, std::string&) -> std::optional<std::string> { return "crossword"; }}};
    const PuzzleFormatRow crosswordsOnly{"test", "test", nullptr, kCrosswordOnly, "No word searches here."};
    std::string error;
    EXPECT_EQ(puzzleFileBytes(crossword, crosswordsOnly, error), "crossword");
    EXPECT_EQ(puzzleFileBytes(wordSearch, crosswordsOnly, error), std::nullopt);
    EXPECT_EQ(error, "No word searches here.");

    // The built-in .puz format refuses a word search with its own message.
    EXPECT_EQ(puzzleFileBytes(wordSearch, PuzzleFormat::Puz, error), std::nullopt);
    EXPECT_EQ(error, "A .puz file holds crosswords only; export the word search as ipuz instead.");
}
