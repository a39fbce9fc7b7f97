#include "platform/QtUi.h"

#include <QApplication>

#include "crossword/CrosswordDesignDialog.h"
#include "crossword/CrosswordFromListDialog.h"
#include "crossword/EditClueDialog.h"
#include "crossword/qt/CrosswordDesignDialogView.h"
#include "crossword/qt/CrosswordFromListDialogView.h"
#include "crossword/qt/EditClueDialogView.h"
#include "dialogs/ChoiceDialog.h"
#include "dialogs/TreePropertyDialog.h"
#include "dialogs/qt/ChoiceDialogView.h"
#include "dialogs/qt/TreePropertyDialogView.h"
#include "dialogs/qt/PlainMessageBox.h"
#include "wordsearch/qt/WordSearchDesignDialogView.h"

namespace zentrova {

namespace {
// Shows the dialog's View over `parent` until it closes; true after OK.
template <class View, class Dialog>
bool runModal(Dialog& dialog, QWidget* parent)
{
    View view(dialog, parent);
    return view.exec() == QDialog::Accepted;
}

// The dialog up now, else `fallback`.
QWidget* activeModalOr(QWidget* fallback)
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : fallback;
}
} // namespace

MessageChoice QtUi::messageBox(const std::string& text, MessageIcon icon, MessageButtons buttons)
{
    return plainMessageBox(owner, text, icon, buttons);
}

bool QtUi::runDialog(TreePropertyDialog& dialog) { return runModal<TreePropertyDialogView>(dialog, owner); }

bool QtUi::runCrosswordDesign(CrosswordDesignDialog& dialog)
{
    return runModal<CrosswordDesignDialogView>(dialog, owner);
}

bool QtUi::runEditClue(EditClueDialog& dialog)
{
    // Opened from the design dialog or a property page: modal to whichever is up.
    return runModal<EditClueDialogView>(dialog, activeModalOr(owner));
}

bool QtUi::runCrosswordFromList(CrosswordFromListDialog& dialog)
{
    // Opened from the Insert menu or from the design dialog's List.
    return runModal<CrosswordFromListDialogView>(dialog, activeModalOr(owner));
}

bool QtUi::runWordSearchDesign(WordSearchDesignDialog& dialog)
{
    return runModal<WordSearchDesignDialogView>(dialog, owner);
}

bool QtUi::runChoice(ChoiceDialog& dialog) { return runModal<ChoiceDialogView>(dialog, owner); }

} // namespace zentrova
