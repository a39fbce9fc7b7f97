#pragma once

#include <string>

#include "model/Ui.h"

class QWidget;

namespace zentrova {

// A modal message box titled with the application's name whose text is shown
// as plain text, never interpreted as markup.
MessageChoice plainMessageBox(QWidget* parent, const std::string& text, MessageIcon icon, MessageButtons buttons);

} // namespace zentrova
