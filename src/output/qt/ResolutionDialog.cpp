/*
 * Asks the user for a whole-number bitmap export resolution within the allowed range, and stores
 * the answer in the exporter.
 */
#include <QInputDialog>

#include <cmath>

#include "foundation/qt/QtText.h"
#include "output/qt/PageExporter.h"
#include "output/qt/ResolutionDialog.h"

namespace zentrova {

std::optional<int> askExportResolution(QWidget* parent, int current)
{
    bool ok = false;
    const int dpi = QInputDialog::getInt(parent, qtr("ResolutionDialog", "Export"),
                                         qtr("ResolutionDialog", "&Resolution (pixels per inch):"), current,
                                         kMinExportDpi, kMaxExportDpi, 1, &ok);
    if (!ok)
        return std::nullopt;
    return dpi;
}

bool PageExporter::askResolution()
{
    // The current resolution is rounded to seed the dialog, so 95.6 is offered as 96. On Cancel,
    // dpi_ keeps its value and false is returned.
    const std::optional<int> dpi = askExportResolution(parent_, int(std::lround(dpi_)));
    if (dpi)
        dpi_ = *dpi;
    return dpi.has_value();
}

} // namespace zentrova
