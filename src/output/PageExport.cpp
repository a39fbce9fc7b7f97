#include "output/PageExport.h"

#include <cmath>
#include <string>

#include "foundation/FileExtension.h"
#include "foundation/ViewTransform.h"
#include "interchange/PuzzleFiles.h"
#include "model/DocumentModel.h"
#include "model/PageIndex.h"

namespace zentrova {

std::optional<ExportFormat> formatForFilter(std::string_view label)
{
    for (const ExportFilter& f : kExportFilters)
        if (label == f.label)
            return f.format;
    return std::nullopt;
}

std::optional<ExportFormat> formatForPath(std::string_view path)
{
    const std::string ext = lowerCaseExtension(path);
    if (ext == "bmp")
        return ExportFormat::Bitmap;
    if (ext == "emf")
        return ExportFormat::EnhancedMetafile;
    if (ext == "pdf")
        return ExportFormat::Pdf;
    if (ext == "png")
        return ExportFormat::Png;
    if (ext == "svg")
        return ExportFormat::Svg;
    if (const std::optional<PuzzleFormat> puzzle = puzzleFormatForPath(path))
        return *puzzle == PuzzleFormat::Ipuz ? ExportFormat::Ipuz : ExportFormat::Puz;
    return std::nullopt;
}

DeviceSize pageHundredthsMm(const DocumentModel& model)
{
    const LengthPoint size = model.pageLayout().getPageSize();
    return {saturatingTrunc(double(size.x.millimetres) * 100.0), saturatingTrunc(double(size.y.millimetres) * 100.0)};
}

int hundredthsMmToPixels(int hundredths, double dpi)
{
    return saturatingTrunc(std::round(double(hundredths) * dpi / 2540.0));
}

DeviceSize pagePixelSize(const DocumentModel& model, double dpi)
{
    const DeviceSize hmm = pageHundredthsMm(model);
    return {hundredthsMmToPixels(hmm.width, dpi), hundredthsMmToPixels(hmm.height, dpi)};
}

DeviceRect pageBand(DocumentModel& model, int context, int page)
{
    const LengthPoint size = model.pageLayout().getPageSize();
    const float w = size.x.millimetres;
    const float h = size.y.millimetres;
    return model.transform(context).toDeviceRect(LengthRect::mm(float(page) * h, float(page + 1) * h, 0.0f, w));
}

void drawPage(DocumentModel& model, DrawingContext& dc, int context, int page)
{
    drawPage(model, dc, context, page, PageIndex(model));
}

void drawPage(DocumentModel& model, DrawingContext& dc, int context, int page, const PageIndex& index)
{
    dc.save();
    dc.clipTo(pageBand(model, context, page));
    model.drawItems(dc, context, index.itemsOn(page));
    dc.restore();
}

} // namespace zentrova
