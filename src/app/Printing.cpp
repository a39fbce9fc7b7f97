#include "app/Printing.h"

#include <QCheckBox>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include <algorithm>

#include "model/DocumentModel.h"
#include "output/qt/PagePrinter.h"
#include "dialogs/qt/PlainMessageBox.h"
#include "dialogs/qt/QtMake.h"
#include "foundation/qt/QtText.h"
#include "settings/SolutionShown.h"

namespace zentrova {

void usePrintableArea(QPrinter& printer)
{
    // Qt would start drawing at a default margin of its own (10 points);
    // pages start where the printer can print, and a PDF prints to its edges.
    printer.setFullPage(false);
    const QPageLayout layout = printer.pageLayout();
    printer.setPageMargins(layout.minimumMargins(), layout.units());
}

void usePageSizeOf(const DocumentModel& model, QPrinter& printer)
{
    const LengthPoint size = model.pageLayout().getPageSize();
    const double w = size.x.millimetres;
    const double h = size.y.millimetres;
    if (w > 0 && h > 0) {
        const QPageSize page(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Millimeter, QString(),
                             QPageSize::FuzzyMatch);
        printer.setPageSize(page);
        printer.setPageOrientation(w > h ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    usePrintableArea(printer);
}

bool printPages(DocumentModel& model, QPrinter& printer, int first, int last)
{
    const int pages = model.pageLayout().getPageCount();
    first = std::max(first, 1);
    last = std::min(last, pages);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double dpi = printer.resolution();
    const PageIndex index(model);
    for (int n = first; n <= last; ++n) {
        if (n > first)
            printer.newPage();
        printPage(model, painter, dpi, n - 1, index);
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

void printWithDialog(DocumentModel& model, QPrinter& printer, QWidget* parent)
{
    const int pages = model.pageLayout().getPageCount();
    usePageSizeOf(model, printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, pages);
    dialog.setFromTo(1, pages);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Pupils' copies and the key come from the same document.
    auto* answersTab = makeChild<QWidget>(&dialog);
    answersTab->setWindowTitle(qtr("Printing", "Answers"));
    auto* answers = makeChild<QCheckBox>(qtr("Printing", "Include &answers"), answersTab);
    answers->setObjectName(QStringLiteral("includeAnswers"));
    answers->setChecked(Preferences::instance().showSolution());
    makeChild<QVBoxLayout>(answersTab)->addWidget(answers, 0, Qt::AlignTop);
    dialog.setOptionTabs({answersTab});
    if (dialog.exec() != QDialog::Accepted)
        return;
    const SolutionShown solution(answers->isChecked());
    usePrintableArea(printer); // of the printer chosen in the dialog
    int first = 1;
    int last = pages;
    if (printer.printRange() == QPrinter::PageRange) {
        first = printer.fromPage();
        last = printer.toPage();
    }
    if (!printPages(model, printer, first, last))
        plainMessageBox(parent, ztr("Printing", "The document could not be printed."), MessageIcon::Stop,
                        MessageButtons::Ok);
}

void printPreview(DocumentModel& model, QPrinter& printer, QWidget* parent)
{
    usePageSizeOf(model, printer);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(qtr("Printing", "Print Preview"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&model](QPrinter* p) {
        printPages(model, *p, 1, model.pageLayout().getPageCount());
    });
    preview.exec();
}

} // namespace zentrova
