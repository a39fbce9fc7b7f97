#pragma once

#include "drawing/DrawingContext.h"
#include "foundation/DeviceGeometry.h"

// What exporting, copying and printing a page share, whatever the device.

namespace zentrova {

class DocumentModel;
class PageIndex;

// The first page from (0, 0) to (W x 100, H x 100) in hundredths of a
// millimetre, truncated: the picture frame of exported images.
DeviceSize pageHundredthsMm(const DocumentModel& model);

// Hundredths of a millimetre to pixels at a resolution, rounded to nearest.
int hundredthsMmToPixels(int hundredths, double dpi);

// The first page's size in pixels at a resolution.
DeviceSize pagePixelSize(const DocumentModel& model, double dpi);

// Page `page` (0 for the first) in the logical units of a drawing context.
DeviceRect pageBand(DocumentModel& model, int context, int page);

// Draws the document as the context draws it, clipped to one page: nothing
// of other pages or beyond the page edges shows.
void drawPage(DocumentModel& model, DrawingContext& dc, int context, int page);
// The same, visiting only the items the index lists for the page: an output
// of many pages makes the index once.
void drawPage(DocumentModel& model, DrawingContext& dc, int context, int page, const PageIndex& index);

} // namespace zentrova
