/*
 * Routes the Ui seam's message boxes and dialogs to Qt views, each modal to the window in `owner`;
 * QPointer turns null if that widget is destroyed, so a late call gets a null owner rather than a
 * dangling one.
 */
#include "platform/QtUi.h"

#include "dialogs/ChoiceDialog.h"
#include "dialogs/TreePropertyDialog.h"
#include "dialogs/qt/ChoiceDialogView.h"
#include "dialogs/qt/KindDialogViews.h"
#include "dialogs/qt/PlainMessageBox.h"
#include "dialogs/qt/TreePropertyDialogView.h"

namespace zentrova {

MessageChoice QtUi::messageBox(const std::string& text, MessageIcon icon, MessageButtons buttons)
{
    return plainMessageBox(owner, text, icon, buttons);
}

bool QtUi::runDialog(TreePropertyDialog& dialog) { return runModal<TreePropertyDialogView>(dialog, owner); }

// The type index names what `dialog` points to; both go on unchanged with the owner.
bool QtUi::runKindDialog(std::type_index type, void* dialog) { return runKindDialogView(type, dialog, owner); }

bool QtUi::runChoice(ChoiceDialog& dialog) { return runModal<ChoiceDialogView>(dialog, owner); }

} // namespace zentrova
