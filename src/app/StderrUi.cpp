#include "app/StderrUi.h"

#include <cstdio>

namespace zentrova {

MessageChoice StderrUi::messageBox(const std::string& text, MessageIcon, MessageButtons buttons)
{
    std::fprintf(stderr, "zentrova: %s\n", text.c_str());
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageChoice::Ok;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
        return MessageChoice::Cancel;
    case MessageButtons::YesNo:
        return MessageChoice::No;
    }
    return MessageChoice::Ok;
}

} // namespace zentrova
