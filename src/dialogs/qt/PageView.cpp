/*
 * Lays out a page as a column of framed help rows. It keeps each row's control for alignRows, and
 * a map from ids to widgets for focusing after a refusal.
 */
#include "dialogs/qt/PageView.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

#include "dialogs/qt/QtMake.h"

namespace zentrova {

PageView::PageView(QWidget* parent) : QWidget(parent), pageLayout(makeChild<QVBoxLayout>(this))
{
    pageLayout->setContentsMargins(12, 10, 12, 10);
    pageLayout->setSpacing(8);
}

QWidget* PageView::control(int id) const
{
    auto it = controls.find(id);
    return it == controls.end() ? nullptr : it->second;
}

void PageView::bindControl(int id, QWidget* widget) { controls[id] = widget; }

void PageView::addHelpRow(QWidget* control, const QString& help)
{
    auto* box = makeChild<QGroupBox>(this);
    auto* row = makeChild<QHBoxLayout>(box);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(14);
    // The control keeps its own size; the text, with stretch 1, takes the rest of the row and
    // wraps.
    row->addWidget(control, 0, Qt::AlignVCenter);
    auto* text = makeChild<QLabel>(help, box);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    row->addWidget(text, 1, Qt::AlignVCenter);
    box->setMinimumHeight(58);
    pageLayout->addWidget(box);
    rowControls.push_back(control);
}

void PageView::alignRows()
{
    // A common floor keeps the texts of all pages starting at about the same place.
    int width = 130;
    for (QWidget* w : rowControls) {
        // Polishing first makes the size hint reflect the style. Example: hints of 90 and 160 give
        // both controls 160; hints of 90 and 100 give both the floor, 130.
        w->ensurePolished();
        width = std::max(width, w->sizeHint().width());
    }
    for (QWidget* w : rowControls)
        w->setFixedWidth(width);
    // The stretch pushes the rows to the top, so call this once, after the last row.
    pageLayout->addStretch(1);
}

} // namespace zentrova
