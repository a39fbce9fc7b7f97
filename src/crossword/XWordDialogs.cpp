/*
 * The crossword's three dialogs. Each copies the crossword's model into its page or dialog and
 * runs it through the document's Ui. Only on acceptance does it write the result back and then
 * refit or refresh the clue lists, so a cancelled dialog leaves the crossword untouched. The
 * properties dialog also reaches the companions through their slots and applies show switches and
 * styles only to those that name this crossword as parent.
 */
#include <memory>

#include "crossword/ClueListPage.h"
#include "crossword/ClueListRefit.h"
#include "crossword/CrosswordDesignDialog.h"
#include "crossword/CrosswordGeneralPage.h"
#include "crossword/CrosswordShowPage.h"
#include "crossword/CrosswordStylePages.h"
#include "crossword/XWord.h"
#include "crossword/XWordAnswer.h"
#include "crossword/XWordClue.h"
#include "dialogs/TreePropertyDialog.h"
#include "model/DocumentModel.h"
#include "model/SolutionShowing.h"
#include "dialogs/Ui.h"
#include "foundation/Translate.h"
#include "settings/Preferences.h"

namespace zentrova {

namespace {
// An item without a document has nobody to ask.
Ui& uiOf(const PageItem& item)
{
    // A single static SilentUi serves every item that has no owner.
    static SilentUi noUser;
    return item.getOwner() ? item.getOwner()->ui() : static_cast<Ui&>(noUser);
}

// A companion counts only if it names this crossword as its parent.
template <class T>
T* companion(const XWord& crossword, int slot)
{
    auto* item = dynamic_cast<T*>(crossword.getChild(slot));
    return item && item->getParentId() == crossword.getId() ? item : nullptr;
}
} // namespace

bool XWord::edit()
{
    Ui& ui = uiOf(*this);
    TreePropertyDialog dialog;
    dialog.setTitle(ztr("XWordDialogs", "Edit Crossword"));
    dialog.setConstantText("XWord");
    ClueListPage clues(ui);
    // The page edits a copy; the crossword's model changes only if the dialog is accepted.
    clues.model = model;
    dialog.addPage(clues, ztr("XWordDialogs", "Clues"));
    if (!ui.runDialog(dialog))
        return false;
    model = clues.model;
    // Word edits go through refitClueLists, the same path properties takes when the words changed.
    refitClueLists(*this);
    return true;
}

bool XWord::properties()
{
    Ui& ui = uiOf(*this);
    const int units = Preferences::instance().units();
    XWordClue* acrossList = companion<XWordClue>(*this, 0);
    XWordClue* downList = companion<XWordClue>(*this, 1);
    XWordAnswer* solutionGrid = companion<XWordAnswer>(*this, 2);

    TreePropertyDialog dialog;
    dialog.setTitle(ztr("XWordDialogs", "Crossword Properties"));
    dialog.setConstantText("XWord");

    ClueListPage clues(ui);
    clues.model = model;
    CrosswordShowPage show;
    show.puzzle = shown;
    // Without a companion the switch shows what there is; it is not applied.
    show.clues = acrossList ? acrossList->isShown() : downList ? downList->isShown() : false;
    show.solution = solutionGrid ? solutionGrid->isShown() : false;
    CrosswordGeneralPage general;
    general.charwidth = model.charwidth;
    general.charheight = model.charheight;
    general.autofont = autofont;
    GridStylePages puzzleStyle;
    puzzleStyle.load(*this, units);
    ClueStylePages clueStyle;
    clueStyle.load(*this, units);
    // Made even without a solution grid; it is loaded, added to the dialog and stored only when
    // one exists.
    auto solutionStyle = std::make_unique<GridStylePages>();
    if (solutionGrid)
        solutionStyle->load(*solutionGrid, units);

    dialog.addPage(clues, ztr("XWordDialogs", "Clues"));
    dialog.addPage(show, ztr("XWordDialogs", "Show"));
    dialog.addPage(general, ztr("XWordDialogs", "General"));
    puzzleStyle.addTo(dialog, ztr("XWordDialogs", "Puzzle Grid"));
    clueStyle.addTo(dialog, ztr("XWordDialogs", "Clues"));
    if (solutionGrid)
        solutionStyle->addTo(dialog, ztr("XWordDialogs", "Solution"));
    if (!ui.runDialog(dialog))
        return false;

    // The size check looks at the words' running direction only.
    int acrossEnd = 0, downEnd = 0;
    // acrossEnd and downEnd are measured on the model as it was before the dialog, and the new
    // width and height must reach them.
    model.extent(acrossEnd, downEnd);
    if (general.charwidth < acrossEnd || general.charheight < downEnd) {
        // Declining returns before anything is applied, so the changes on every other page are
        // dropped too.
        if (ui.messageBox(ztr("XWordDialogs", "You changed the size of the puzzle and the previous clue design no "
                                              "longer fits. Do you wish to clear the design?"),
                          MessageIcon::Question, MessageButtons::OkCancel) != MessageChoice::Ok)
            return false;
        clues.model.clear();
    }

    // Compared before the assignment below, which would make the two equal.
    const bool wordsChanged = clues.model.words != model.words;
    model = clues.model;
    shown = show.puzzle;
    if (acrossList)
        acrossList->setShown(show.clues);
    if (downList)
        downList->setShown(show.clues);
    if (solutionGrid)
        setSolutionShown(*solutionGrid, show.solution, owner);
    // Resized after the edited model is taken, so the new size applies to the edited words and
    // shape.
    model.resize(general.charwidth, general.charheight);
    autofont = general.autofont;
    puzzleStyle.store(*this, units);
    clueStyle.store(*this, units);
    if (solutionGrid)
        solutionStyle->store(*solutionGrid, units);
    // Changed words need refitClueLists; otherwise only the lists' words and headings are
    // refreshed.
    if (wordsChanged)
        refitClueLists(*this);
    else
        updateClueLists();
    return true;
}

bool XWord::design()
{
    Ui& ui = uiOf(*this);
    // The designer works on a copy of the model and gets the document's language, or the interface
    // language when there is no owner.
    CrosswordDesignDialog dialog(model, ui, owner ? owner->language() : interfaceLanguage());
    if (!ui.run(dialog))
        return false;
    model = dialog.grid.model;
    refitClueLists(*this);
    return true;
}

} // namespace zentrova
