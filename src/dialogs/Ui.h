#pragma once

#include <string>

namespace zentrova {

class ChoiceDialog;
class TreePropertyDialog;
class CrosswordDesignDialog;
class CrosswordFromListDialog;
class EditClueDialog;
class WordSearchDesignDialog;

enum class MessageIcon { None, Information, Warning, Stop, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageChoice { Ok, Cancel, Yes, No };

// What the core asks of the user interface. Texts are plain text, never markup.
class Ui {
public:
    virtual ~Ui() = default;
    virtual MessageChoice messageBox(const std::string& text, MessageIcon icon, MessageButtons buttons) = 0;
    // Runs the dialog modally until OK (true) or Cancel (false). A Ui that
    // cannot show dialogs (headless commands, message-only fakes) cancels them.
    virtual bool runDialog(TreePropertyDialog&) { return false; }
    // The crossword's design dialog and its clue editor, run the same way.
    virtual bool runCrosswordDesign(CrosswordDesignDialog&) { return false; }
    virtual bool runEditClue(EditClueDialog&) { return false; }
    // The answer and clue list a crossword is laid out from.
    virtual bool runCrosswordFromList(CrosswordFromListDialog&) { return false; }
    // Runs the word search shape designer modally: true on OK.
    virtual bool runWordSearchDesign(WordSearchDesignDialog&) { return false; }
    // Asks the dialog's question modally: true on OK, the answer left in the
    // dialog; false on Cancel or Escape. Cancelled where no user is present.
    virtual bool runChoice(ChoiceDialog&) { return false; }
};

// Says nothing, answers the first button and cancels dialogs; used where no user is present.
class SilentUi : public Ui {
public:
    MessageChoice messageBox(const std::string&, MessageIcon, MessageButtons buttons) override
    {
        return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageChoice::Yes
                                                                                            : MessageChoice::Ok;
    }
    bool runDialog(TreePropertyDialog&) override { return false; }
};

} // namespace zentrova
