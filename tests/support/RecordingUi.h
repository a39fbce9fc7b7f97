#pragma once

#include <string>
#include <vector>

#include "model/Ui.h"

namespace zentrova::test {

// Records every message box and answers it with its first button.
class RecordingUi : public Ui {
public:
    MessageChoice messageBox(const std::string& text, MessageIcon icon, MessageButtons buttons) override
    {
        messages.push_back(text);
        icons.push_back(icon);
        this->buttons.push_back(buttons);
        return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageChoice::Yes
                                                                                            : MessageChoice::Ok;
    }

    std::vector<std::string> messages;
    std::vector<MessageIcon> icons;
    std::vector<MessageButtons> buttons;
};

} // namespace zentrova::test
