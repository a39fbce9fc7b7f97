#pragma once

#include <QPointer>
#include <QWidget>

#include "dialogs/Ui.h"

namespace zentrova {

// The Ui seam on Qt Widgets: message boxes and dialogs modal to `window`.
class QtUi : public Ui {
public:
    explicit QtUi(QWidget* window = nullptr) : owner(window) {}
    void setWindow(QWidget* window) { owner = window; }

    MessageChoice messageBox(const std::string& text, MessageIcon icon, MessageButtons buttons) override;
    bool runDialog(TreePropertyDialog& dialog) override;
    bool runKindDialog(std::type_index type, void* dialog) override;
    bool runChoice(ChoiceDialog& dialog) override;

private:
    QPointer<QWidget> owner;
};

} // namespace zentrova
