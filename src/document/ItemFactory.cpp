#include "model/ItemFactory.h"

#include <functional>
#include <map>

#include "crossword/XWord.h"
#include "crossword/XWordAnswer.h"
#include "crossword/XWordClue.h"
#include "model/TextBox.h"
#include "wordsearch/WordSearch.h"
#include "wordsearch/WordSearchAnswer.h"
#include "wordsearch/WordSearchClue.h"

namespace zentrova {

namespace {
using Maker = std::function<std::unique_ptr<PageItem>(DocumentModel*, int)>;

template <class T>
Maker maker()
{
    return [](DocumentModel* owner, int id) { return std::make_unique<T>(owner, id); };
}

const std::map<std::string, Maker>& makers()
{
    static const std::map<std::string, Maker> table = {
        {"textbox", maker<TextBox>()},
        {"wordsearch", maker<WordSearch>()},
        {"wordsearchclue", maker<WordSearchClue>()},
        {"wordsearchanswer", maker<WordSearchAnswer>()},
        {"xword", maker<XWord>()},
        {"xwordclue", maker<XWordClue>()},
        {"xwordanswer", maker<XWordAnswer>()},
    };
    return table;
}
} // namespace

std::unique_ptr<PageItem> makeItem(const std::string& elementName, DocumentModel* owner, int id)
{
    const auto& table = makers();
    auto it = table.find(elementName);
    return it == table.end() ? nullptr : it->second(owner, id);
}

bool isItemElementName(const std::string& elementName) { return makers().count(elementName) != 0; }

} // namespace zentrova
