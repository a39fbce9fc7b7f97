/*
 * Works out page sizes and bands from the document's page layout, and draws one page clipped to
 * its band. Sizes are in hundredths of a millimetre and are converted to pixels at a given dpi.
 * Pages stack downwards, so page n's band begins n page heights down.
 */
#include "output/PageExport.h"

#include <cmath>

#include "foundation/ViewTransform.h"
#include "model/DocumentModel.h"
#include "model/PageIndex.h"

namespace zentrova {

DeviceSize pageHundredthsMm(const DocumentModel& model)
{
    const LengthPoint size = model.pageLayout().getPageSize();
    return {saturatingTrunc(double(size.x.millimetres) * 100.0), saturatingTrunc(double(size.y.millimetres) * 100.0)};
}

int hundredthsMmToPixels(int hundredths, double dpi)
{
    // There are 2540 hundredths of a millimetre per inch. For example, 21000 at 96 dpi gives
    // 793.7, which rounds to 794.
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
    // The band runs from page × h to (page + 1) × h millimetres across the full width; page 1 of a
    // 297 mm page covers 297 to 594.
    return model.transform(context).toDeviceRect(LengthRect::mm(float(page) * h, float(page + 1) * h, 0.0f, w));
}

void drawPage(DocumentModel& model, DrawingContext& dc, int context, int page)
{
    // This builds a fresh PageIndex on every call.
    drawPage(model, dc, context, page, PageIndex(model));
}

void drawPage(DocumentModel& model, DrawingContext& dc, int context, int page, const PageIndex& index)
{
    // save and restore keep the page clip from reaching whatever the caller draws next.
    dc.save();
    dc.clipTo(pageBand(model, context, page));
    model.drawItems(dc, context, index.itemsOn(page));
    dc.restore();
}

} // namespace zentrova
