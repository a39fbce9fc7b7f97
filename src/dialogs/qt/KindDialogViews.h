#pragma once

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include <functional>
#include <typeindex>
#include <typeinfo>

namespace zentrova {

// Shows the dialog's View over `parent` until it closes; true after OK.
template <class View, class Dialog>
bool runModal(Dialog& dialog, QWidget* parent)
{
    View view(dialog, parent);
    return view.exec() == QDialog::Accepted;
}

// The views of the dialogs kinds of item bring, by the dialog's type: each
// kind's Qt half registers its own, and the Ui runs them without naming any.
using KindDialogRunner = std::function<bool(void* dialog, QWidget* window)>;
void registerKindDialog(std::type_index dialogType, KindDialogRunner runner);
// Runs the view registered for the type over `window`; false when none is.
bool runKindDialogView(std::type_index dialogType, void* dialog, QWidget* window);

// Over the main window, or over whichever dialog is up (a dialog opened
// from another dialog as well as from a menu).
enum class DialogParent { Window, ActiveModal };

template <class Dialog, class View>
void registerKindDialogView(DialogParent parent = DialogParent::Window)
{
    registerKindDialog(typeid(Dialog), [parent](void* dialog, QWidget* window) {
        QWidget* modal = parent == DialogParent::ActiveModal ? QApplication::activeModalWidget() : nullptr;
        return runModal<View>(*static_cast<Dialog*>(dialog), modal ? modal : window);
    });
}

} // namespace zentrova
