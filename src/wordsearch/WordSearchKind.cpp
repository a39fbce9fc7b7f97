#include "wordsearch/WordSearchKind.h"

#include "foundation/Translate.h"
#include "model/DocumentModel.h"
#include "model/ItemKinds.h"
#include "wordsearch/WordSearch.h"
#include "wordsearch/WordSearchAnswer.h"
#include "wordsearch/WordSearchClue.h"

namespace zentrova {

namespace {
PageItem* buildWordSearch(DocumentModel& model, const LengthRect& r)
{
    return buildPuzzleGroup(model, r, "wordsearch",
                            {{0, "wordsearchclue", CompanionPlace::BelowUpperHalf},
                             {1, "wordsearchanswer", CompanionPlace::HiddenBeside}});
}
} // namespace

void registerWordSearchKind()
{
    registerItemKind({
        .key = "wordsearch",
        .elements = {itemElement<WordSearch>("wordsearch"), itemElement<WordSearchClue>("wordsearchclue"),
                     itemElement<WordSearchAnswer>("wordsearchanswer")},
        .build = buildWordSearch,
        .clickSize = LengthPoint(80.0f, 80.0f, Millimetres),
        .insert = {ID_INSERT_WORDSEARCH, ZT_NOOP("Command", "New &WordSearch"), ZT_NOOP("Command", "Add New WordSearch"),
                   ZT_NOOP("Command", "New WordSearch"), ":/icons/wordsearch.svg"},
        .preparedInserts = {},
    });
}

} // namespace zentrova
