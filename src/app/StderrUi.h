#pragma once

#include "dialogs/Ui.h"

namespace zentrova {

// Messages for a run without a window: printed on the standard error, each
// question answered with its safe choice (No, Cancel).
class StderrUi : public Ui {
public:
    MessageChoice messageBox(const std::string& text, MessageIcon icon, MessageButtons buttons) override;
};

} // namespace zentrova
