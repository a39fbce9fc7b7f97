#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace zentrova {

class ChoiceDialog;
class TreePropertyDialog;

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
    // A dialog that a kind of item brings (a puzzle's designer, its clue
    // editor), run modally by the view registered for the dialog's type: true
    // on OK. Cancelled where no view is registered or no user is present.
    template <class Dialog>
    bool run(Dialog& dialog)
    {
        return runKindDialog(typeid(Dialog), &dialog);
    }
    virtual bool runKindDialog(std::type_index, void*) { return false; }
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
