#include "app/PrintSetupDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/qt/QtMake.h"
#include "foundation/qt/QtText.h"

namespace zentrova {

PrintSetupDialog::PrintSetupDialog(QPrinter& target, QWidget* parent) : QDialog(parent), printer(target)
{
    setWindowTitle(qtr("PrintSetupDialog", "Print Setup"));
    auto* layout = makeChild<QVBoxLayout>(this);
    auto* form = makeChild<QFormLayout>();
    layout->addLayout(form);

    printers = makeChild<QComboBox>(this);
    const QStringList names = QPrinterInfo::availablePrinterNames();
    printers->addItems(names);
    QString current = printer.printerName();
    if (current.isEmpty() || !names.contains(current))
        current = QPrinterInfo::defaultPrinterName();
    if (const int i = names.indexOf(current); i >= 0)
        printers->setCurrentIndex(i);
    auto* label = makeChild<QLabel>(qtr("PrintSetupDialog", "&Printer:"), this);
    label->setBuddy(printers);
    form->addRow(label, printers);

    auto* note = makeChild<QLabel>(
        names.isEmpty() ? qtr("PrintSetupDialog", "No printer is installed.")
                        : qtr("PrintSetupDialog", "Paper size and orientation follow the document's Page Setup."),
        this);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    layout->addWidget(note);
    printers->setEnabled(!names.isEmpty());

    auto* buttons = makeChild<QDialogButtonBox>(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    printers->setFocus();
}

void PrintSetupDialog::accept()
{
    if (printers->currentIndex() >= 0) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(printers->currentText());
    }
    QDialog::accept();
}

} // namespace zentrova
