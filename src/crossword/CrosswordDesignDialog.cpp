#include "crossword/CrosswordDesignDialog.h"

#include "crossword/EditClueDialog.h"

namespace zentrova {

CrosswordDesignDialog::CrosswordDesignDialog(const CrosswordModel& model, Ui& ui) : userInterface(ui)
{
    grid.model = model;
}

bool CrosswordDesignDialog::pressEdit()
{
    grid.endDrag();
    const int index = grid.selectedWord;
    if (index < 0 || index >= int(grid.model.words.size()))
        return false;
    if (!editClue(userInterface, grid.model.words[std::size_t(index)]))
        return false;
    grid.model.recompute();
    return true;
}

} // namespace zentrova
