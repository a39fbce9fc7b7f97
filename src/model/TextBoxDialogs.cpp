#include "dialogs/StylePages.h"
#include "dialogs/TreePropertyDialog.h"
#include "model/DocumentModel.h"
#include "model/TextBox.h"
#include "dialogs/Ui.h"
#include "foundation/Translate.h"
#include "settings/Preferences.h"

namespace zentrova {

namespace {

bool run(const PageItem& item, TreePropertyDialog& dialog)
{
    SilentUi noUser;
    Ui& ui = item.getOwner() ? item.getOwner()->ui() : static_cast<Ui&>(noUser);
    return ui.runDialog(dialog);
}

} // namespace

bool TextBox::edit()
{
    TreePropertyDialog dialog;
    dialog.setTitle(ztr("TextBox", "Edit Text Box"));
    dialog.setConstantText(ztr("TextBox", "Text Box"));
    TextPage textPage;
    textPage.text = text;
    dialog.addPage(textPage, ztr("TextBox", "Text"));
    if (!run(*this, dialog))
        return false;
    text = textPage.text;
    return true;
}

bool TextBox::properties()
{
    const int units = Preferences::instance().units();

    TreePropertyDialog dialog;
    dialog.setTitle(ztr("TextBox", "Text Box Properties"));
    dialog.setConstantText(ztr("TextBox", "Text Box"));

    TextPage textPage;
    textPage.text = text;
    TextStylePage stylePage;
    stylePage.justification = justify;
    loadTextStyle(stylePage, textColour, font);
    CFillPage fillPage;
    loadFill(fillPage, fillColour, fillShown);
    BorderPage borderPage;
    loadBorder(borderPage, borderColour, borderShown, borderWidth, units);

    dialog.addPage(textPage, ztr("TextBox", "Text"));
    dialog.addPage(stylePage, ztr("TextBox", "Font"));
    dialog.addPage(fillPage, ztr("TextBox", "Fill"));
    dialog.addPage(borderPage, ztr("TextBox", "Border"));
    if (!run(*this, dialog))
        return false;

    text = textPage.text;
    justify = stylePage.justification;
    storeTextStyle(stylePage, textColour, font);
    storeFill(fillPage, fillColour, fillShown);
    storeBorder(borderPage, borderColour, borderShown, borderWidth, units);
    return true;
}

} // namespace zentrova
