/*
 * Builds the General page's size fields as one grid widget that fills the first help row. Derived
 * views add their own rows, then addAutoFontRow adds the last row and aligns them all. Every field
 * writes into the page's members as it changes.
 */
#include "dialogs/qt/PuzzleGeneralPageView.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "dialogs/qt/PageControls.h"
#include "dialogs/qt/QtMake.h"
#include "foundation/qt/QtText.h"

namespace zentrova {

PuzzleGeneralPageView::PuzzleGeneralPageView(PuzzleGeneralPage& p) : page(p)
{
    using P = PuzzleGeneralPage;
    auto* size = makeChild<QWidget>(this);
    auto* grid = makeChild<QGridLayout>(size);
    grid->setContentsMargins(0, 0, 0, 0);
    // Pairs each control id and label with the page member its field edits, so one loop makes both
    // fields.
    const struct {
        int id;
        const char* label;
        std::string& text;
    } fields[] = {{P::kWidthEdit, P::kWidthLabel, page.widthText}, {P::kHeightEdit, P::kHeightLabel, page.heightText}};
    int row = 0;
    for (const auto& f : fields) {
        auto* edit = makeChild<QLineEdit>(QString::fromStdString(f.text), size);
        edit->setMaxLength(10);
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
        std::string& target = f.text;
        // textChanged also fires for setText. `target` refers into the page, which must outlive
        // the view.
        connect(edit, &QLineEdit::textChanged, this, [&target](const QString& t) { target = t.toStdString(); });
        auto* label = makeChild<QLabel>(qtr("PuzzleGeneralPage", f.label), size);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        // Bound by id so a refusal can focus this edit.
        bindControl(f.id, edit);
        ++row;
    }
    addHelpRow(size, qtr("PuzzleGeneralPage", P::kSizeHelp));
}

void PuzzleGeneralPageView::addAutoFontRow()
{
    QCheckBox* autofont = checkBox(this, qtr("PuzzleGeneralPage", PuzzleGeneralPage::kAutoFontText), page.autoFontChecked);
    bindControl(PuzzleGeneralPage::kAutoFontCheck, autofont);
    addHelpRow(autofont, qtr("PuzzleGeneralPage", PuzzleGeneralPage::kAutoFontHelp));
    alignRows();
}

} // namespace zentrova
