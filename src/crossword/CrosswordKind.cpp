/*
 * Registers the crossword as an item kind with two ways to insert it: an empty grid with its
 * companions, or a grid laid out from a word list chosen in a dialog. The word-list path returns a
 * placer that runs at the user's click. The placer holds its own copies of the crossword and the
 * title. When the title has text, the placer adds the title line first and puts the group below
 * it.
 */
#include "crossword/CrosswordKind.h"

#include <algorithm>

#include "crossword/CrosswordFromListDialog.h"
#include "crossword/CrosswordGroupFit.h"
#include "crossword/NewCrosswordGroup.h"
#include "crossword/XWord.h"
#include "crossword/XWordAnswer.h"
#include "crossword/XWordClue.h"
#include "dialogs/Ui.h"
#include "foundation/Translate.h"
#include "model/DocumentModel.h"

namespace zentrova {

namespace {
// Children 0, 1 and 2 are read back by fitCrosswordGroup in that order: across list, down list,
// hidden solution.
PageItem* buildCrossword(DocumentModel& model, const LengthRect& r)
{
    return buildPuzzleGroup(model, r, "xword",
                            {{0, "xwordclue", CompanionPlace::BelowUpperHalf},
                             {1, "xwordclue", CompanionPlace::BelowLowerHalf},
                             {2, "xwordanswer", CompanionPlace::HiddenBeside}});
}

std::optional<GroupPlacer> crosswordFromList(DocumentModel& model)
{
    // The dialog fits against the first page's area and the document's page height, so its preview
    // matches the page.
    CrosswordGroupSpace page = CrosswordFromListDialog::defaultPage();
    page.area = pageAreaAt(model.pageLayout(), 0);
    page.pageHeightMm = model.pageLayout().getPageSize().y.millimetres;
    CrosswordFromListDialog dialog({}, page, model.language());
    dialog.asksTitle = true;
    // A cancelled dialog, or a failed pressOk, gives no placer, so nothing is inserted.
    if (!model.ui().run(dialog) || !dialog.pressOk())
        return std::nullopt;
    return crosswordGroupPlacer(dialog.crossword(), dialog.title());
}

} // namespace

GroupPlacer crosswordGroupPlacer(CrosswordModel crossword, std::string title)
{
    return [crossword = std::move(crossword), title = std::move(title)](DocumentModel& model, const LengthPoint& at,
                                                                        DrawingContext& measure) {
        LengthPoint groupAt = at;
        // A title of only spaces and tabs counts as none, and the group goes at the click itself.
        if (title.find_first_not_of(" \t") != std::string::npos) {
            LengthRect line = pageAreaAt(model.pageLayout(), at.y.millimetres);
            // The title starts at the click's x, clamped into the page area, and runs to the
            // area's right edge.
            line.left = Length::mm(std::clamp(at.x.millimetres, line.left.millimetres, line.right.millimetres));
            const float height = addPlainTextBox(model, measure, title, kPuzzleTitlePoints, true, at.y.millimetres, line);
            // For example, a click at 50 mm with a title 8 mm tall puts the group's top at 50 + 8
            // + 5 = 63 mm.
            groupAt.y = Length::mm(at.y.millimetres + height + kGroupGapMm);
        }
        return static_cast<PageItem*>(addCrosswordGroup(model, crossword, groupAt, measure));
    };
}

void registerCrosswordKind()
{
    const LengthPoint square(80.0f, 80.0f, Millimetres);
    registerItemKind({
        .key = "xword",
        .elements = {itemElement<XWord>("xword"), itemElement<XWordClue>("xwordclue"),
                     itemElement<XWordAnswer>("xwordanswer")},
        .build = buildCrossword,
        .clickSize = square,
        // The command table's texts, translated where the menus show them.
        .insert = {ID_INSERT_CROSSWORD, ZT_NOOP("Command", "New &Crossword"), ZT_NOOP("Command", "Add New Crossword"),
                   ZT_NOOP("Command", "New Crossword"), ":/icons/crossword.svg"},
        .preparedInserts = {{{ID_INSERT_CROSSWORD_LIST, ZT_NOOP("Command", "Crossword from Word &List..."),
                              ZT_NOOP("Command", "Lay out a crossword from a list of answers and clues"),
                              ZT_NOOP("Command", "Crossword from Word List"), nullptr},
                             crosswordFromList, square,
                             ZT_NOOP("Command", "Click on the page where the crossword should go")}},
    });
}

} // namespace zentrova
