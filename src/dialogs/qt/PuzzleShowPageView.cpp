/*
 * Shows three check boxes from the page's box list. A click goes to the page, and then every box
 * is read again from it.
 */
#include "dialogs/qt/PuzzleShowPageView.h"

#include <QCheckBox>
#include <QSignalBlocker>

#include "dialogs/qt/PageControls.h"
#include "dialogs/qt/QtMake.h"

namespace zentrova {

PuzzleShowPageView::PuzzleShowPageView(PuzzleShowPage& p) : page(p)
{
    for (int i = 0; i < 3; ++i) {
        const PuzzleShowPage::Box& box = page.boxes[std::size_t(i)];
        boxes[i] = makeChild<QCheckBox>(QString::fromStdString(box.text), this);
        boxes[i]->setChecked(page.tick(i));
        const int id = box.id;
        // clicked fires only for user clicks, not for setChecked, so sync below does not call the
        // page again.
        connect(boxes[i], &QCheckBox::clicked, this, [this, id](bool on) {
            page.click(id, on);
            sync();
        });
        bindControl(id, boxes[i]);
        addHelpRow(boxes[i], QString::fromStdString(box.help));
    }
    alignRows();
}

void PuzzleShowPageView::sync()
{
    for (int i = 0; i < 3; ++i) {
        // Blocks the box's signals while its state is set from the page.
        QSignalBlocker block(boxes[i]);
        boxes[i]->setChecked(page.tick(i));
    }
}

} // namespace zentrova
