#pragma once

#include "crossword/CrosswordDesignGrid.h"

namespace zentrova {

class Ui;

// The design dialog: the grid over a working copy of the crossword's model and
// the Edit, Delete and Clear buttons. The crossword takes the model back on OK.
class CrosswordDesignDialog {
public:
    static constexpr const char* kTitle = "Design Crossword Puzzle";
    static constexpr const char* kEditText = "&Edit";
    static constexpr const char* kDeleteText = "&Delete";
    static constexpr const char* kClearText = "C&lear";
    // Under the grid: the mouse gestures, which nothing else on screen shows.
    static constexpr const char* kHint =
        "Drag from an empty square to draw a word. Shift+drag from a letter to start a word that crosses it. "
        "Right-click a square to cut it from the shape. Double-click a word to give it a clue.";
    static constexpr const char* kListText = "L&ist...";

    CrosswordDesignDialog(const CrosswordModel& model, Ui& ui);

    CrosswordDesignGrid grid;

    // Edit: the selected word's clue and answer through the Edit Clue dialog.
    // True when they were changed; nothing happens without a selection.
    bool pressEdit();
    bool pressDelete() { return grid.deleteSelected(); }
    void pressClear() { grid.clear(); }
    // List: the words and clues in the Crossword from Word List dialog; on OK
    // its layout replaces the design. True when it did.
    bool pressList();

    Ui& ui() const { return userInterface; }

private:
    Ui& userInterface;
};

} // namespace zentrova
