#pragma once

#include <string>

namespace zentrova {

enum class MessageIcon { None, Information, Warning, Stop, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageChoice { Ok, Cancel, Yes, No };

// What the core asks of the user interface. Texts are plain text, never markup.
class Ui {
public:
    virtual ~Ui() = default;
    virtual MessageChoice messageBox(const std::string& text, MessageIcon icon, MessageButtons buttons) = 0;
};

// Says nothing and answers the first button; used where no user is present.
class SilentUi : public Ui {
public:
    MessageChoice messageBox(const std::string&, MessageIcon, MessageButtons buttons) override
    {
        return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageChoice::Yes
                                                                                            : MessageChoice::Ok;
    }
};

} // namespace zentrova
