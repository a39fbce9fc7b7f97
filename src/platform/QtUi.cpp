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

MessageChoice QtUi::messageBox(const std::string& text, MessageIcon icon, MessageButtons buttons)
{
    return plainMessageBox(owner, text, icon, buttons);
}

bool QtUi::runDialog(TreePropertyDialog& dialog)
{
    TreePropertyDialogView view(dialog, owner);
    return view.exec() == QDialog::Accepted;
}

bool QtUi::runCrosswordDesign(CrosswordDesignDialog& dialog)
{
    CrosswordDesignDialogView view(dialog, owner);
    return view.exec() == QDialog::Accepted;
}

bool QtUi::runEditClue(EditClueDialog& dialog)
{
    // Opened from the design dialog or a property page: modal to whichever is up.
    QWidget* parent = QApplication::activeModalWidget();
    EditClueDialogView view(dialog, parent ? parent : owner.data());
    return view.exec() == QDialog::Accepted;
}

bool QtUi::runCrosswordFromList(CrosswordFromListDialog& dialog)
{
    // Opened from the Insert menu or from the design dialog's List.
    QWidget* parent = QApplication::activeModalWidget();
    CrosswordFromListDialogView view(dialog, parent ? parent : owner.data());
    return view.exec() == QDialog::Accepted;
}

bool QtUi::runWordSearchDesign(WordSearchDesignDialog& dialog)
{
    WordSearchDesignDialogView view(dialog, owner);
    return view.exec() == QDialog::Accepted;
}

bool QtUi::runChoice(ChoiceDialog& dialog)
{
    ChoiceDialogView view(dialog, owner);
    return view.exec() == QDialog::Accepted;
}

} // namespace zentrova
