#pragma once

class QPrinter;
class QWidget;

namespace zentrova {

class DocumentModel;

// Printing goes page by page through the printing context at the printer's
// own resolution, so the screen zoom plays no part; each page shows exactly
// its band of the document, clipped at the page edges.

// Makes pages start at the corner of the area the printer can print (the
// paper's corner for a PDF).
void usePrintableArea(QPrinter& printer);

// Sets the printer's paper to the document's page size and orientation, and
// its printable area as above.
void usePageSizeOf(const DocumentModel& model, QPrinter& printer);

// Prints pages first..last (counted from 1, limited to the document's pages).
// False when the printer could not be started.
bool printPages(DocumentModel& model, QPrinter& printer, int first, int last);

// The print dialog with the page range 1..pages, then the chosen pages.
void printWithDialog(DocumentModel& model, QPrinter& printer, QWidget* parent);

// The print preview window over the same pages.
void printPreview(DocumentModel& model, QPrinter& printer, QWidget* parent);

} // namespace zentrova
