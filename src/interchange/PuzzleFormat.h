#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/TableRow.h"
#include "foundation/Translate.h"
#include "interchange/ImportedPuzzle.h"
#include "interchange/IpuzFormat.h"
#include "interchange/PuzFormat.h"

namespace zentrova {

class PageItem;

// Writes one kind of puzzle into a file's bytes; nothing, with the reason, when it cannot.
struct PuzzleKindWriter {
    std::string_view kind; // the puzzle's typeName()
    std::optional<std::string> (*write)(const PageItem& puzzle, std::string& error);
};

// One exchange file format: its name, how it is read, which puzzles it holds.
struct PuzzleFormatRow {
    std::string_view key;
    std::string_view extension;
    ImportOutcome (*read)(std::string_view bytes);
    std::span<const PuzzleKindWriter> writers;
    // Told, translated, when the format has no writer for a puzzle's kind.
    std::string_view refusal;
};

// The writers of the table, each given a puzzle of the kind it is listed for.
std::optional<std::string> ipuzCrosswordFile(const PageItem& crossword, std::string& error);
std::optional<std::string> ipuzWordSearchFile(const PageItem& wordSearch, std::string& error);
std::optional<std::string> puzCrosswordFile(const PageItem& crossword, std::string& error);

inline constexpr PuzzleKindWriter kIpuzWriters[] = {{"XWord", ipuzCrosswordFile}, {"WordSearch", ipuzWordSearchFile}};
inline constexpr PuzzleKindWriter kPuzWriters[] = {{"XWord", puzCrosswordFile}};

// Every exchange format, ipuz first.
inline constexpr PuzzleFormatRow kPuzzleFormats[] = {
    {"ipuz", "ipuz", readIpuz, kIpuzWriters,
     ZT_NOOP("PuzzleFormat", "An ipuz file holds crosswords and word searches only.")},
    {"puz", "puz", readPuz, kPuzWriters,
     ZT_NOOP("PuzzleFormat", "A .puz file holds crosswords only; export the word search as ipuz instead.")},
};

// A row of the puzzle format table, passed by value.
class PuzzleFormat : public TableRow<PuzzleFormatRow> {
public:
    using TableRow::TableRow;
    // The formats code names: ipuz is also what pasted puzzle text is read as.
    static const PuzzleFormat Ipuz;
    static const PuzzleFormat Puz;
};

consteval const PuzzleFormatRow& puzzleFormatRow(std::string_view key) { return rowWithKey(kPuzzleFormats, key); }

inline constexpr PuzzleFormat PuzzleFormat::Ipuz{puzzleFormatRow("ipuz")};
inline constexpr PuzzleFormat PuzzleFormat::Puz{puzzleFormatRow("puz")};

} // namespace zentrova
