#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crossword/CrosswordModel.h"
#include "crossword/CrosswordWord.h"

namespace zentrova {

// One line of a crossword's answer list.
struct AnswerEntry {
    std::string answer;  // as written, spaces and hyphens kept: "ice-cream van"
    std::string letters; // the squares' letters, UTF-8, upper case: "ICECREAMVAN"
    std::string clue;    // may be empty
    int line = 0;        // where it stands in the list, from 1
};

// Why a list cannot be laid out. `line` is the line at fault, from 1, or 0
// when the fault is the whole list; `message` is a sentence that names it.
struct AnswerListError {
    int line = 0;
    std::string message;
};

// The longest answer, in letters: a crossword's width and height limit.
inline constexpr int kMaxAnswerLetters = kMaxCrosswordCells;

// Reads the list text: one answer and its clue a line, the answer first, then
// a tab or ":", then the clue (a line without either is an answer without a
// clue). Spaces and hyphens in an answer are dropped from its letters; every
// other character must be a letter of some script (see isWordCharacter).
// Lines end in "\n", "\r\n" or "\r"; blank lines are skipped. Fails, naming
// the line, on an empty list, a line without an answer, a character that is
// not a letter, a control character other than the tab anywhere in a line, an
// answer longer than kMaxAnswerLetters, the same answer twice in any case, or
// bytes that are not UTF-8.
std::optional<std::vector<AnswerEntry>> parseAnswerList(std::string_view text, AnswerListError& error);

enum class AnswerFileFormat { Text, Csv };

// The format a file's name suggests: ".csv" is CSV, anything else text.
AnswerFileFormat answerFileFormat(std::string_view path);

// The list text held by a file's bytes: a UTF-8 text file as it is (a byte
// order mark dropped, every line end a "\n"), or a CSV file whose first field
// is the answer and second the clue (comma-separated, or semicolon-separated
// when the first line holds a semicolon and no comma; quoted fields may hold
// line ends, which become spaces). Each record stays on the line it starts on
// in the file, blank lines standing for those a record's quoted line ends
// took, so that parseAnswerList names the file's lines. A first row naming
// the columns (an answer column such as "Answer", "Word", "Lösung", "Réponse"
// or "Palabra", then a clue column such as "Clue", "Hint", "Hinweis",
// "Indice" or "Pista", in any case) is a header and left out. Fails, naming the line, on bytes that are not
// UTF-8, a quote left open, or a CSV answer holding a tab, a ":" or a line
// end. The text still has to pass parseAnswerList.
std::optional<std::string> answerListFromFile(std::string_view bytes, AnswerFileFormat format,
                                              AnswerListError& error);

// The list text of a crossword's words: "answer<TAB>clue" a line, in the
// given order, a clue's line ends as spaces; words without an answer are left
// out.
std::string formatAnswerList(const std::vector<CrosswordWord>& words);

} // namespace zentrova
