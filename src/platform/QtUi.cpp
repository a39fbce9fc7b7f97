#include "platform/QtUi.h"

#include "dialogs/ChoiceDialog.h"
#include "dialogs/TreePropertyDialog.h"
#include "dialogs/qt/ChoiceDialogView.h"
#include "dialogs/qt/TreePropertyDialogView.h"
#include "platform/PlainMessageBox.h"

namespace zentrova {

MessageChoice QtUi::messageBox(const std::string& text, MessageIcon icon, MessageButtons buttons)
{
    return plainMessageBox(owner, text, icon, buttons);
}

bool QtUi::runDialog(TreePropertyDialog& dialog)
{
    TreePropertyDialogView view(dialog, owner);
    return view.exec() == QDialog::Accepted;
}

bool QtUi::runChoice(ChoiceDialog& dialog)
{
    ChoiceDialogView view(dialog, owner);
    return view.exec() == QDialog::Accepted;
}

} // namespace zentrova
