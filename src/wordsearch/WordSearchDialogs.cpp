// The dialogs through which the user changes a word search. Every dialog works
// on copies: the item changes only after OK, in one step, and is laid out
// afresh only when what shapes the layout changed, so printed copies keep
// matching their answer key.
#include <algorithm>

#include "dialogs/CFillPage.h"
#include "dialogs/LineStylePages.h"
#include "dialogs/TextPage.h"
#include "dialogs/TextStylePage.h"
#include "dialogs/TreePropertyDialog.h"
#include "model/DocumentModel.h"
#include "dialogs/Ui.h"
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

constexpr const char* kConstantText = "Wordsearch";

Ui& userOf(const PageItem& item, SilentUi& nobody)
{
    return item.getOwner() ? item.getOwner()->ui() : static_cast<Ui&>(nobody);
}

// The style pages of one member of the group, under its heading page.
struct StylePages {
    BlankPage heading;
    TextStylePage font;
    CFillPage fill;
    BorderPage border;

    void add(TreePropertyDialog& dialog, const char* caption)
    {
        dialog.addPage(heading, caption);
        dialog.addPage(font, "Font", &heading);
        dialog.addPage(fill, "Fill", &heading);
        dialog.addPage(border, "Border", &heading);
    }

    // Justification is neither set nor read: no member of the group uses it.
    void load(Colour textColour, const FontSpec& f, Colour fillColour, bool fillShown, Colour borderColour,
              bool borderShown, const Length& borderWidth, int units)
    {
        font.textColour = textColour;
        font.font = f;
        fill.fillColour = fillColour;
        fill.fillShown = fillShown ? 1 : 0;
        border.borderColour = borderColour;
        border.borderShown = borderShown ? 1 : 0;
        border.borderWidth = borderWidth.in(units);
        border.units = units;
    }

    void store(Colour& textColour, FontSpec& f, Colour& fillColour, bool& fillShown, Colour& borderColour,
               bool& borderShown, Length& borderWidth, int units) const
    {
        textColour = font.textColour;
        f = font.font;
        fillColour = fill.fillColour;
        fillShown = fill.fillShown != 0;
        borderColour = border.borderColour;
        borderShown = border.borderShown != 0;
        borderWidth = Length(border.borderWidth, units);
    }
};

void loadGrid(StylePages& pages, const GridStyle& s, int units)
{
    pages.load(s.textColour, s.font, s.fillColour, s.fillShown, s.borderColour, s.borderShown, s.borderWidth, units);
}

void storeGrid(const StylePages& pages, GridStyle& s, int units)
{
    pages.store(s.textColour, s.font, s.fillColour, s.fillShown, s.borderColour, s.borderShown, s.borderWidth, units);
}

// The same words in any order: the Words page sorts what it was given.
bool sameTexts(const std::vector<PlacedWord>& a, const std::vector<PlacedWord>& b)
{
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
    dialog.setTitle("Edit Wordsearch");
    dialog.setConstantText(kConstantText);
    WordsPage wordsPage;
    wordsPage.words = words;
    dialog.addPage(wordsPage, "Words");

    SilentUi nobody;
    if (!userOf(*this, nobody).runDialog(dialog))
        return false;
    if (!sameTexts(words, wordsPage.words)) {
        words = wordsPage.words;
        generate();
    }
    return true;
}

bool WordSearch::properties()
{
    const int units = Preferences::instance().units();
    auto* clue = dynamic_cast<WordSearchClue*>(getChild(0));
    auto* answer = dynamic_cast<WordSearchAnswer*>(getChild(1));

    TreePropertyDialog dialog;
    dialog.setTitle("Wordsearch Properties");
    dialog.setConstantText(kConstantText);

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
    generalPage.autofont = autofont;

    StylePages gridPages;
    loadGrid(gridPages, style, units);
    GridPage cellLinesPage;
    cellLinesPage.gridColour = style.gridColour;
    cellLinesPage.gridShown = style.gridShown ? 1 : 0;
    cellLinesPage.gridWidth = style.gridWidth.in(units);
    cellLinesPage.units = units;

    StylePages listPages;
    if (clue)
        listPages.load(clue->textColour, clue->font, clue->fillColour, clue->fillShown, clue->borderColour,
                       clue->borderShown, clue->borderWidth, units);
    StylePages answerPages;
    if (answer)
        loadGrid(answerPages, answer->style, units);

    dialog.addPage(wordsPage, "Words");
    dialog.addPage(showPage, "Show");
    dialog.addPage(generalPage, "General");
    gridPages.add(dialog, "Puzzle Grid");
    dialog.addPage(cellLinesPage, "Grid", &gridPages.heading);
    listPages.add(dialog, "Word List");
    answerPages.add(dialog, "Answers");

    SilentUi nobody;
    if (!userOf(*this, nobody).runDialog(dialog))
        return false;

    const bool wordsChanged = !sameTexts(words, wordsPage.words);
    const int oldWidth = charwidth, oldHeight = charheight, oldDifficulty = difficulty;
    const bool oldLowerCase = forcelowercase;
    if (wordsChanged)
        words = wordsPage.words;
    shown = showPage.puzzleShown;
    if (clue)
        clue->setShown(showPage.wordsShown);
    if (answer) {
        // A solution shown now goes where it covers nothing.
        const bool newlyShown = showPage.solutionShown && !answer->isShown();
        answer->setShown(showPage.solutionShown);
        if (newlyShown && owner)
            owner->moveOffOtherItems(*answer);
    }
    setSize(generalPage.charwidth, generalPage.charheight);
    difficulty = generalPage.difficulty;
    forcelowercase = generalPage.forcelowercase;
    autofont = generalPage.autofont;

    storeGrid(gridPages, style, units);
    style.gridColour = cellLinesPage.gridColour;
    style.gridShown = cellLinesPage.gridShown != 0;
    style.gridWidth = Length(cellLinesPage.gridWidth, units);
    if (clue)
        listPages.store(clue->textColour, clue->font, clue->fillColour, clue->fillShown, clue->borderColour,
                        clue->borderShown, clue->borderWidth, units);
    if (answer)
        storeGrid(answerPages, answer->style, units);

    if (wordsChanged || charwidth != oldWidth || charheight != oldHeight || difficulty != oldDifficulty ||
        forcelowercase != oldLowerCase)
        generate();
    return true;
}

bool WordSearch::design()
{
    WordSearchDesignDialog dialog(*this);
    SilentUi nobody;
    if (!userOf(*this, nobody).runWordSearchDesign(dialog))
        return false;
    // The layout stays while every placed word keeps its squares; a word
    // running through a removed square would be asked for but cut.
    inPuzzle = dialog.control.shape();
    if (anyWordOffTheShape())
        generate();
    return true;
}

} // namespace zentrova
