// The dialogs through which the user changes a word search. Every dialog works
// on copies: the item changes only after OK, in one step, and is laid out
// afresh only when what shapes the layout changed, so printed copies keep
// matching their answer key.
#include <algorithm>

#include "dialogs/StylePages.h"
#include "dialogs/TreePropertyDialog.h"
#include "model/DocumentModel.h"
#include "model/SolutionShowing.h"
#include "dialogs/Ui.h"
#include "foundation/Translate.h"
#include "settings/Preferences.h"
#include "wordsearch/ShapeGridControl.h"
#include "wordsearch/WordSearch.h"
#include "wordsearch/WordSearchAnswer.h"
#include "wordsearch/WordSearchClue.h"
#include "wordsearch/WordSearchGeneralPage.h"
#include "wordsearch/WordSearchShowPage.h"
#include "wordsearch/WordsPage.h"

namespace zentrova {

namespace {

// Marked for translation here and translated by ztr wherever it is shown.
constexpr const char* kConstantText = ZT_NOOP("WordSearch", "Wordsearch");

// An item without an owner runs its dialog on the caller's SilentUi, which must outlive the
// returned reference; each caller keeps it on its own stack.
Ui& userOf(const PageItem& item, SilentUi& nobody)
{
    return item.getOwner() ? item.getOwner()->ui() : static_cast<Ui&>(nobody);
}

// The same words in any order: the Words page sorts what it was given.
bool sameTexts(const std::vector<PlacedWord>& a, const std::vector<PlacedWord>& b)
{
    // Duplicates count: {A, B, A} and {A, B} differ, so adding a second copy of a word still
    // triggers a new layout.
    const auto sortedTexts = [](const std::vector<PlacedWord>& words) {
        std::vector<std::string> texts;
        for (const PlacedWord& w : words)
            texts.push_back(w.text);
        std::sort(texts.begin(), texts.end());
        return texts;
    };
    return sortedTexts(a) == sortedTexts(b);
}

} // namespace

bool WordSearch::edit()
{
    TreePropertyDialog dialog;
    dialog.setTitle(ztr("WordSearch", "Edit Wordsearch"));
    dialog.setConstantText(ztr("WordSearch", kConstantText));
    WordsPage wordsPage;
    wordsPage.words = words;
    dialog.addPage(wordsPage, ztr("WordSearch", "Words"));

    SilentUi nobody;
    if (!userOf(*this, nobody).runDialog(dialog))
        return false;
    // A mere reordering keeps the old list, its order and its layout.
    if (!sameTexts(words, wordsPage.words)) {
        words = wordsPage.words;
        generate();
    }
    // True on OK even when nothing changed; false only when the dialog is cancelled.
    return true;
}

bool WordSearch::properties()
{
    const int units = Preferences::instance().units();
    // Child 0 is taken as the list and child 1 as the solution; when either is missing or of
    // another type, its pages stay at their defaults and nothing is stored back to it.
    auto* clue = dynamic_cast<WordSearchClue*>(getChild(0));
    auto* answer = dynamic_cast<WordSearchAnswer*>(getChild(1));

    TreePropertyDialog dialog;
    dialog.setTitle(ztr("WordSearch", "Wordsearch Properties"));
    dialog.setConstantText(ztr("WordSearch", kConstantText));

    WordsPage wordsPage;
    wordsPage.words = words;
    WordSearchShowPage showPage;
    showPage.puzzleShown = shown;
    showPage.wordsShown = clue ? clue->isShown() : false;
    showPage.solutionShown = answer ? answer->isShown() : false;
    WordSearchGeneralPage generalPage;
    generalPage.charwidth = charwidth;
    generalPage.charheight = charheight;
    generalPage.difficulty = difficulty;
    generalPage.forcelowercase = forcelowercase;
    generalPage.message = message;
    generalPage.autofont = autofont;

    FontFillBorderPages gridPages;
    gridPages.load(style, units);
    GridPage cellLinesPage;
    loadGrid(cellLinesPage, style.gridColour, style.gridShown, style.gridWidth, units);

    FontFillBorderPages listPages;
    if (clue)
        listPages.load(*clue, units);
    FontFillBorderPages answerPages;
    if (answer)
        answerPages.load(answer->style, units);

    dialog.addPage(wordsPage, ztr("WordSearch", "Words"));
    dialog.addPage(showPage, ztr("WordSearch", "Show"));
    dialog.addPage(generalPage, ztr("WordSearch", "General"));
    gridPages.addTo(dialog, ztr("WordSearch", "Puzzle Grid"));
    // The cell-lines page is nested under the puzzle grid heading.
    dialog.addPage(cellLinesPage, ztr("WordSearch", "Grid"), &gridPages.heading);
    listPages.addTo(dialog, ztr("WordSearch", "Word List"));
    answerPages.addTo(dialog, ztr("WordSearch", "Answers"));

    SilentUi nobody;
    if (!userOf(*this, nobody).runDialog(dialog))
        return false;

    // Compared before anything is stored, and the old shaping values saved next, since setSize and
    // the assignments below overwrite them.
    const bool wordsChanged = !sameTexts(words, wordsPage.words);
    const int oldWidth = charwidth, oldHeight = charheight, oldDifficulty = difficulty;
    const bool oldLowerCase = forcelowercase;
    const std::string oldMessage = message;
    if (wordsChanged)
        words = wordsPage.words;
    shown = showPage.puzzleShown;
    if (clue)
        clue->setShown(showPage.wordsShown);
    // The solution's visibility goes through setSolutionShown with the owning document rather than
    // setShown.
    if (answer)
        setSolutionShown(*answer, showPage.solutionShown, owner);
    setSize(generalPage.charwidth, generalPage.charheight);
    difficulty = generalPage.difficulty;
    forcelowercase = generalPage.forcelowercase;
    message = generalPage.message;
    // The automatic font, the styles and what is shown change only looks, not the grid, so none of
    // them appears in the test below.
    autofont = generalPage.autofont;

    gridPages.store(style, units);
    storeGrid(cellLinesPage, style.gridColour, style.gridShown, style.gridWidth, units);
    if (clue)
        listPages.store(*clue, units);
    if (answer)
        answerPages.store(answer->style, units);

    // New layout only when the words, the size, the difficulty, the case or the hidden message
    // changed; otherwise the letters and answer positions stay exactly as they were.
    if (wordsChanged || charwidth != oldWidth || charheight != oldHeight || difficulty != oldDifficulty ||
        forcelowercase != oldLowerCase || message != oldMessage)
        generate();
    return true;
}

bool WordSearch::design()
{
    WordSearchDesignDialog dialog(*this);
    SilentUi nobody;
    // This dialog is shown through run rather than runDialog.
    if (!userOf(*this, nobody).run(dialog))
        return false;
    // The layout stays while every placed word keeps its squares; a word
    // running through a removed square would be asked for but cut.
    inPuzzle = dialog.control.shape();
    // Unplaced words (both directions zero) are skipped by this test, so they alone never cause a
    // new layout; true is returned either way once the dialog is accepted.
    if (anyWordOffTheShape())
        generate();
    return true;
}

} // namespace zentrova
