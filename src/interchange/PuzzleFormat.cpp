#include "interchange/PuzzleFormat.h"

#include "crossword/XWord.h"
#include "wordsearch/WordSearch.h"

namespace zentrova {

// The table lists each writer under the typeName() of the class it casts to.

std::optional<std::string> ipuzCrosswordFile(const PageItem& crossword, std::string&)
{
    return writeIpuzCrossword(static_cast<const XWord&>(crossword).model);
}

std::optional<std::string> ipuzWordSearchFile(const PageItem& wordSearch, std::string&)
{
    return writeIpuzWordSearch(static_cast<const WordSearch&>(wordSearch));
}

std::optional<std::string> puzCrosswordFile(const PageItem& crossword, std::string& error)
{
    return writePuz(static_cast<const XWord&>(crossword).model, error);
}

} // namespace zentrova
