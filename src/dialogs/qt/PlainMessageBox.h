#pragma once

#include <string>

#include "dialogs/Ui.h"

class QWidget;

namespace zentrova {

// A modal message box titled with the application's name whose text is shown
// as plain text, never interpreted as markup.
MessageChoice plainMessageBox(QWidget* parent, const std::string& text, MessageIcon icon, MessageButtons buttons);

// The Ui of a view that only has messages to give: plain message boxes modal
// to `parent`; dialogs are cancelled.
class PlainMessageUi : public Ui {
public:
    explicit PlainMessageUi(QWidget* parent) : parent(parent) {}
    MessageChoice messageBox(const std::string& text, MessageIcon icon, MessageButtons buttons) override
    {
        return plainMessageBox(parent, text, icon, buttons);
    }

private:
    QWidget* parent;
};

} // namespace zentrova
