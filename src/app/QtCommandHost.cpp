#include "app/QtCommandHost.h"

#include <QWidget>

#include <iterator>

#include "dialogs/GridSettingsModel.h"
#include "dialogs/PageSetupModel.h"
#include "dialogs/UnitsModel.h"
#include "dialogs/qt/MeasureDialogs.h"
#include "model/DocumentModel.h"
#include "model/PageLayout.h"
#include "platform/DesktopOpener.h"
#include "platform/ManualLocator.h"
#include "output/qt/PageExporter.h"
#include "settings/Preferences.h"

namespace zentrova {

void QtCommandHost::updateAllViews()
{
    if (repaintViews)
        repaintViews();
}

bool QtCommandHost::runGridSettings(float& value, const std::string& unitName)
{
    GridSettingsModel dialog;
    dialog.gridValue = value;
    dialog.unitName = unitName;
    if (!runGridSettingsDialog(dialog, &window))
        return false;
    value = dialog.gridValue;
    return true;
}

bool QtCommandHost::runPageSetup(std::string& sizeName, float& width, float& height, int& pages, std::string& language)
{
    std::vector<PaperChoice> papers;
    for (const NamedPaperSize& paper : kPaperSizes)
        papers.push_back({paper.name, paper.widthMm, paper.heightMm});
    PageSetupModel dialog(std::move(papers), Preferences::instance().units());
    dialog.sizeName = sizeName;
    dialog.width = width;
    dialog.height = height;
    dialog.pages = pages;
    dialog.language = language;
    if (!runPageSetupDialog(dialog, &window))
        return false;
    sizeName = dialog.sizeName;
    width = dialog.width;
    height = dialog.height;
    pages = dialog.pages;
    language = dialog.language;
    return true;
}

bool QtCommandHost::runUnits(int& unitIndex)
{
    UnitsModel dialog;
    dialog.unitIndex = unitIndex;
    if (!runUnitsDialog(dialog, &window))
        return false;
    unitIndex = dialog.unitIndex;
    return true;
}

CommandHost::OpenResult QtCommandHost::openWithDesktop(const std::string& file)
{
    return openWithDesktopApplication(file);
}

std::string QtCommandHost::helpFilePath() { return findUserManual(); }

void QtCommandHost::exportPages()
{
    PageExporter exporter(PageExporter::screenDpi(), &window);
    exporter.exportWithDialog(model, documentPath);
}

void QtCommandHost::copyImage()
{
    PageExporter exporter(PageExporter::screenDpi(), &window);
    exporter.copyImageToClipboard(model);
}

} // namespace zentrova
