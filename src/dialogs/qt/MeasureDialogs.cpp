/*
 * Builds the three measure dialogs, each from its model. The model loads its members into plain
 * control state, and the widgets are filled from that state and write straight back into it.
 * runFor installs a check that validates and then stores. Because fields write on every edit, OK
 * needs nothing from the widgets, and control ids bound to the dialog let a refusal return the
 * focus to the field it names. Each run function blocks in exec and returns true only after an
 * accepted OK.
 */
#include "dialogs/qt/MeasureDialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/GridSettingsModel.h"
#include "dialogs/PageSetupModel.h"
#include "dialogs/UnitsModel.h"
#include "dialogs/qt/MeasureDialog.h"
#include "dialogs/qt/QtMake.h"
#include "foundation/qt/QtText.h"

namespace zentrova {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// A number field that writes every change into `text`.
QLineEdit* numberField(QWidget* parent, std::string& text)
{
    auto* edit = makeChild<QLineEdit>(qs(text), parent);
    edit->setMaxLength(32);
    // Wide enough for about five integer and six fraction digits, with 16 extra pixels for the
    // frame and margins.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000.000000")) + 16);
    // textEdited fires only for the user's edits, not for setText, so refreshing a field from the
    // model writes nothing back. `text` must outlive the field.
    QObject::connect(edit, &QLineEdit::textEdited, parent, [&text](const QString& t) { text = t.toStdString(); });
    return edit;
}

// A field with its unit ("mm", "inches") named to its right.
QWidget* withUnit(QWidget* parent, QWidget* field, const std::string& unit)
{
    auto* box = makeChild<QWidget>(parent);
    auto* row = makeChild<QHBoxLayout>(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(field);
    // The unit name is translated in the UnitsModel context, the same one the Units dialog uses
    // for its list.
    auto* label = makeChild<QLabel>(qtr("UnitsModel", unit.c_str()), box);
    label->setTextFormat(Qt::PlainText);
    row->addWidget(label);
    row->addStretch(1);
    return box;
}

QLabel* buddyLabel(QWidget* parent, const QString& text, QWidget* buddy)
{
    auto* label = makeChild<QLabel>(text, parent);
    label->setBuddy(buddy);
    return label;
}

// Runs the dialog with the focus in `first`; OK stores the model's fields
// once it accepts them. True after OK.
template <class Model>
bool runFor(Model& model, MeasureDialog& dialog, QWidget* first)
{
    // The model stores its fields only after validate passes, so a refused OK leaves the members
    // as they were.
    dialog.setCheck([&model]() -> std::optional<Refusal> {
        if (auto refusal = model.validate())
            return refusal;
        model.storeControls();
        return std::nullopt;
    });
    first->setFocus();
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

bool runPageSetupDialog(PageSetupModel& model, QWidget* parent)
{
    // Load first: the widgets below are built from the control state this fills.
    model.loadControls();
    MeasureDialog dialog(qtr("MeasureDialogs", "Page Setup"),
                         qtr("MeasureDialogs",
                             "Choose the page size and number of pages in your document. For printed output you should "
                             "set the page size for the paper you intend to use. For exported output, the page size "
                             "controls the image size."),
                         parent);

    auto* sizeGroup = makeChild<QGroupBox>(qtr("MeasureDialogs", "Page &Size"), &dialog);
    auto* sizeForm = makeChild<QFormLayout>(sizeGroup);
    auto* list = makeChild<QComboBox>(sizeGroup);
    // The list shows the names translated; the model keeps them as files store them.
    for (const PaperChoice& paper : model.papers())
        list->addItem(qtr("PageSetupModel", paper.name.c_str()));
    // The index is set before the signal is connected, so building the list does not call
    // selectSize.
    list->setCurrentIndex(model.controls.selected);
    auto* width = numberField(sizeGroup, model.controls.widthText);
    auto* height = numberField(sizeGroup, model.controls.heightText);
    sizeForm->addRow(list);
    sizeForm->addRow(buddyLabel(sizeGroup, qtr("MeasureDialogs", "&Width:"), width),
                     withUnit(sizeGroup, width, model.unitName()));
    sizeForm->addRow(buddyLabel(sizeGroup, qtr("MeasureDialogs", "&Height:"), height),
                     withUnit(sizeGroup, height, model.unitName()));
    dialog.body()->addWidget(sizeGroup);

    auto* pagesGroup = makeChild<QGroupBox>(qtr("MeasureDialogs", "&Number of Pages"), &dialog);
    auto* pagesRow = makeChild<QHBoxLayout>(pagesGroup);
    auto* pages = numberField(pagesGroup, model.controls.pagesText);
    pagesRow->addWidget(pages);
    pagesRow->addStretch(1);
    dialog.body()->addWidget(pagesGroup);

    auto* languageGroup = makeChild<QGroupBox>(qtr("MeasureDialogs", "&Language"), &dialog);
    auto* languageColumn = makeChild<QVBoxLayout>(languageGroup);
    auto* languageNote = makeChild<QLabel>(
        qtr("MeasureDialogs", "The words the document prints of its own, such as the headings of clue lists."),
        languageGroup);
    languageNote->setTextFormat(Qt::PlainText);
    languageNote->setWordWrap(true);
    auto* languages = makeChild<QComboBox>(languageGroup);
    for (const LanguageChoice& language : model.languages())
        languages->addItem(qs(language.name));
    // As with the size list, the index is set before connecting.
    languages->setCurrentIndex(model.controls.languageSelected);
    QObject::connect(languages, &QComboBox::currentIndexChanged, &dialog,
                     [&model](int index) { model.controls.languageSelected = index; });
    languageColumn->addWidget(languageNote);
    languageColumn->addWidget(languages);
    dialog.body()->addWidget(languageGroup);

    // Choosing a size may give new width and height texts and decide whether they can be edited.
    // This copies both into the fields.
    auto showSelection = [&model, width, height] {
        width->setText(qs(model.controls.widthText));
        height->setText(qs(model.controls.heightText));
        width->setEnabled(model.controls.lengthsEnabled);
        height->setEnabled(model.controls.lengthsEnabled);
    };
    // Runs once now so the fields match the initial selection.
    showSelection();
    QObject::connect(list, &QComboBox::currentIndexChanged, &dialog, [&model, showSelection](int index) {
        model.selectSize(index);
        showSelection();
    });

    // These ids are the ones the model's refusals name, so accept can focus the faulty widget.
    dialog.bindControl(PageSetupModel::kSizeList, list);
    dialog.bindControl(PageSetupModel::kWidthEdit, width);
    dialog.bindControl(PageSetupModel::kHeightEdit, height);
    dialog.bindControl(PageSetupModel::kPagesEdit, pages);
    dialog.bindControl(PageSetupModel::kLanguageList, languages);
    // The size list takes the focus first.
    return runFor(model, dialog, list);
}

bool runUnitsDialog(UnitsModel& model, QWidget* parent)
{
    model.loadControls();
    MeasureDialog dialog(qtr("MeasureDialogs", "Units of Measure"),
                         qtr("MeasureDialogs", "Choose your preferred units of measure"), parent);
    auto* list = makeChild<QComboBox>(&dialog);
    // The list index is the unit's position in kUnitNames, and it is stored directly as the
    // selection.
    for (const char* name : UnitsModel::kUnitNames)
        list->addItem(qtr("UnitsModel", name));
    list->setCurrentIndex(model.controls.selected);
    QObject::connect(list, &QComboBox::currentIndexChanged, &dialog,
                     [&model](int index) { model.controls.selected = index; });
    dialog.body()->addWidget(list);
    dialog.bindControl(UnitsModel::kUnitList, list);
    return runFor(model, dialog, list);
}

bool runGridSettingsDialog(GridSettingsModel& model, QWidget* parent)
{
    model.loadControls();
    MeasureDialog dialog(qtr("MeasureDialogs", "Grid settings"), qtr("MeasureDialogs", "Choose the size of the design grid."),
                         parent);
    auto* grid = numberField(&dialog, model.controls.gridText);
    dialog.body()->addWidget(withUnit(&dialog, grid, model.unitName));
    dialog.bindControl(GridSettingsModel::kGridEdit, grid);
    // Selected so the first keystroke replaces the current size.
    grid->selectAll();
    return runFor(model, dialog, grid);
}

} // namespace zentrova
