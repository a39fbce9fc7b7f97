#pragma once

#include <string>
#include <vector>

#include "dialogs/Ui.h"

namespace zentrova::test {

// Records every message and answers from a script (then the first button).
class RecordingUi : public Ui {
public:
    struct Message {
        std::string text;
        MessageIcon icon;
        MessageButtons buttons;
    };

    MessageChoice messageBox(const std::string& text, MessageIcon icon, MessageButtons buttons) override
    {
        messages.push_back({text, icon, buttons});
        if (!answers.empty()) {
            MessageChoice c = answers.front();
            // Erasing the front shifts the rest down, so answers are used in the order they were
            // pushed.
            answers.erase(answers.begin());
            return c;
        }
        return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageChoice::Yes
                                                                                            : MessageChoice::Ok;
    }

    std::vector<Message> messages;
    std::vector<MessageChoice> answers;
};

} // namespace zentrova::test
