#pragma once

#include <QDialog>

class QComboBox;
class QPrinter;

namespace zentrova {

// File > Print Setup: the choice of printer for the next print and preview.
// Paper size and orientation are not offered: they follow the document's
// Page Setup whenever it prints.
class PrintSetupDialog : public QDialog {
public:
    PrintSetupDialog(QPrinter& printer, QWidget* parent);
    // The printer chosen, into the printer the view prints with.
    void accept() override;

    QComboBox* printerList() const { return printers; }

private:
    QPrinter& printer;
    QComboBox* printers = nullptr;
};

} // namespace zentrova
