#include "dialogs/CFillPage.h"
#include "dialogs/LineStylePages.h"
#include "dialogs/TextPage.h"
#include "dialogs/TextStylePage.h"
#include "dialogs/TreePropertyDialog.h"
#include "model/DocumentModel.h"
#include "model/TextBox.h"
#include "dialogs/Ui.h"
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
    dialog.setTitle("Edit Text Box");
    dialog.setConstantText("Text Box");
    TextPage textPage;
    textPage.text = text;
    dialog.addPage(textPage, "Text");
    if (!run(*this, dialog))
        return false;
    text = textPage.text;
    return true;
}

bool TextBox::properties()
{
    const int units = Preferences::instance().units();

    TreePropertyDialog dialog;
    dialog.setTitle("Text Box Properties");
    dialog.setConstantText("Text Box");

    TextPage textPage;
    textPage.text = text;
    TextStylePage stylePage;
    stylePage.justification = justify;
    stylePage.textColour = textColour;
    stylePage.font = font;
    CFillPage fillPage;
    fillPage.fillColour = fillColour;
    fillPage.fillShown = fillShown ? 1 : 0;
    BorderPage borderPage;
    borderPage.borderColour = borderColour;
    borderPage.borderShown = borderShown ? 1 : 0;
    borderPage.borderWidth = borderWidth.in(units);
    borderPage.units = units;

    dialog.addPage(textPage, "Text");
    dialog.addPage(stylePage, "Font");
    dialog.addPage(fillPage, "Fill");
    dialog.addPage(borderPage, "Border");
    if (!run(*this, dialog))
        return false;

    text = textPage.text;
    justify = stylePage.justification;
    textColour = stylePage.textColour;
    font = stylePage.font;
    fillColour = fillPage.fillColour;
    fillShown = fillPage.fillShown != 0;
    borderColour = borderPage.borderColour;
    borderShown = borderPage.borderShown != 0;
    borderWidth = Length(borderPage.borderWidth, units);
    return true;
}

} // namespace zentrova
