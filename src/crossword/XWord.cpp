#include "crossword/XWord.h"

#include <algorithm>
#include <vector>

#include "crossword/CrosswordGridPainter.h"
#include "crossword/XWordClue.h"
#include "model/DocumentModel.h"
#include "settings/Preferences.h"

namespace zentrova {

XWord::XWord(DocumentModel* owner, int id) : PageItem(owner, id) { setDefaults(); }

XWord::~XWord() = default;

void XWord::setDefaults()
{
    PageItem::setDefaults();
    rect = LengthRect::mm(0, 25.4f, 0, 25.4f);
    static_cast<CrosswordGridStyle&>(*this) = CrosswordGridStyle{};
    static_cast<CrosswordClueStyle&>(*this) = CrosswordClueStyle{};
    autofont = true;
    model.reset();
}

void XWord::update() { updateClueLists(); }

void XWord::draw(DrawingContext& dc, const ViewTransform& transform)
{
    drawCrosswordGrid(dc, transform, rect, *this, model, autofont, Preferences::instance().showSolution());
}

bool XWord::supportsCommand(int command) const { return command >= 0 && command <= 5; }

void XWord::updateClueLists()
{
    model.recompute();
    // A word outside the grid (number 0, after the grid shrank) is not listed;
    // it stays in the model and returns when the grid grows again.
    auto fill = [this](int slot, bool down) {
        // A list that names another crossword as its parent is not ours, even if
        // our child id (say, from pasted text) happens to find it.
        auto* list = dynamic_cast<XWordClue*>(getChild(slot));
        if (!list || list->getParentId() != id)
            return;
        std::vector<CrosswordWord> words;
        std::copy_if(model.words.begin(), model.words.end(), std::back_inserter(words),
                     [down](const CrosswordWord& w) { return w.down == down && w.number > 0; });
        std::stable_sort(words.begin(), words.end(),
                         [](const CrosswordWord& a, const CrosswordWord& b) { return a.number < b.number; });
        list->words = std::move(words);
        // A list is found through the owner, so there is one here.
        list->heading = clueListHeading(owner->language(), down);
    };
    fill(0, false);
    fill(1, true);
}

} // namespace zentrova
