#pragma once

#include <QPainter>

#include "model/DocumentModel.h"
#include "model/PageIndex.h"

namespace zentrova {

// Draws page `page` (0 for the first) of a document onto a painter whose
// device shows one page from its top-left corner at `dpi` pixels per inch,
// clipped to that page. Printing, print preview and PDF export share it.
void printPage(DocumentModel& model, QPainter& painter, double dpi, int page,
               int context = PrintContext);
// The same, the items found through an index made once for all pages.
void printPage(DocumentModel& model, QPainter& painter, double dpi, int page, const PageIndex& index,
               int context = PrintContext);

} // namespace zentrova
