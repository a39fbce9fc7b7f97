/*
 * Builds the pattern controls under the design grid and writes each choice straight into the
 * shared CrosswordDesignGrid. Toggling block mode, New Grid and both presets end in changed(),
 * which calls onChanged when it is set; picking a symmetry only stores it in the grid and does not
 * notify. The column and row boxes act on the grid only when New Grid or a preset starts a fresh
 * one.
 */
#include "crossword/qt/CrosswordPatternBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "crossword/CrosswordDesignDialog.h"
#include "crossword/CrosswordDesignGrid.h"
#include "dialogs/qt/QtMake.h"
#include "foundation/qt/QtText.h"

namespace zentrova {

namespace {
// The sizes daily and weekend crosswords come in.
constexpr int kPresetSizes[] = {15, 21};
// A word needs two squares.
constexpr int kSmallestGrid = 2;

// Each size box runs from kSmallestGrid up to kMaxCrosswordCells, so New Grid never asks for a
// grid outside that range.
QSpinBox* sizeBox(int value, QWidget* parent)
{
    auto* box = makeChild<QSpinBox>(parent);
    box->setRange(kSmallestGrid, kMaxCrosswordCells);
    box->setValue(value);
    return box;
}
} // namespace

CrosswordPatternBar::CrosswordPatternBar(CrosswordDesignGrid& g, QWidget* parent)
    : QWidget(parent), grid(g),
      blocks(makeChild<QCheckBox>(qtr("CrosswordDesignDialog", CrosswordDesignDialog::kBlocksText), this)),
      symmetry(makeChild<QComboBox>(this)), columns(sizeBox(g.model.columns(), this)),
      rows(sizeBox(g.model.rows(), this)),
      newGrid(makeChild<QPushButton>(qtr("CrosswordDesignDialog", CrosswordDesignDialog::kNewGridText), this)),
      presets{makeChild<QPushButton>(qtr("CrosswordPatternBar", "1&5 × 15"), this),
              makeChild<QPushButton>(qtr("CrosswordPatternBar", "2&1 × 21"), this)}
{
    // The controls start from the grid's current mode, symmetry and size.
    blocks->setChecked(grid.blockMode());
    // In the order of BlockSymmetry.
    symmetry->addItems({qtr("CrosswordPatternBar", "Rotational (half turn)"),
                        qtr("CrosswordPatternBar", "Mirror (left to right)"), qtr("CrosswordPatternBar", "None")});
    // The symmetry's numeric value is used as the item index, and an index back as
    // BlockSymmetry(index), so item 1 means BlockSymmetry(1).
    symmetry->setCurrentIndex(int(grid.symmetry));
    columns->setAccessibleName(qtr("CrosswordPatternBar", "Columns"));
    rows->setAccessibleName(qtr("CrosswordPatternBar", "Rows"));
    for (QPushButton* b : {newGrid, presets[0], presets[1]})
        b->setAutoDefault(false);

    // Symmetry applies to block mode only, so its box is enabled with the check box, here and on
    // each toggle.
    symmetry->setEnabled(grid.blockMode());
    connect(blocks, &QCheckBox::toggled, this, [this](bool on) {
        grid.setBlockMode(on);
        symmetry->setEnabled(on);
        changed();
    });
    connect(symmetry, &QComboBox::currentIndexChanged, this,
            [this](int index) { grid.symmetry = BlockSymmetry(index); });
    // New Grid reads both boxes at the click; changing the boxes alone leaves the grid as it is.
    connect(newGrid, &QPushButton::clicked, this, [this] { startGrid(columns->value(), rows->value()); });
    for (int i = 0; i < 2; ++i)
        connect(presets[i], &QPushButton::clicked, this, [this, i] {
            // A preset also sets both boxes so a later New Grid repeats its size: the second
            // preset gives 21 by 21.
            columns->setValue(kPresetSizes[i]);
            rows->setValue(kPresetSizes[i]);
            startGrid(kPresetSizes[i], kPresetSizes[i]);
        });

    auto* symmetryLabel = makeChild<QLabel>(qtr("CrosswordDesignDialog", CrosswordDesignDialog::kSymmetryText), this);
    symmetryLabel->setBuddy(symmetry);
    auto* sizeLabel = makeChild<QLabel>(qtr("CrosswordDesignDialog", CrosswordDesignDialog::kSizeText), this);
    sizeLabel->setBuddy(columns);
    auto* layout = makeChild<QGridLayout>(this);
    // No margins, so the bar lines up with the dialog's own layout.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(blocks, 0, 0);
    auto* symmetryRow = makeChild<QHBoxLayout>();
    symmetryRow->addWidget(symmetryLabel);
    symmetryRow->addWidget(symmetry, 1);
    layout->addLayout(symmetryRow, 0, 1);
    layout->addWidget(sizeLabel, 1, 0);
    auto* sizeRow = makeChild<QHBoxLayout>();
    sizeRow->addWidget(columns);
    sizeRow->addWidget(makeChild<QLabel>(qtr("CrosswordPatternBar", "by"), this));
    sizeRow->addWidget(rows);
    sizeRow->addWidget(newGrid);
    sizeRow->addWidget(presets[0]);
    sizeRow->addWidget(presets[1]);
    sizeRow->addStretch(1);
    layout->addLayout(sizeRow, 1, 1);
}

void CrosswordPatternBar::startGrid(int columnCount, int rowCount)
{
    // The grid is rebuilt first, so onChanged sees the new grid.
    grid.startGrid(columnCount, rowCount);
    changed();
}

void CrosswordPatternBar::changed()
{
    if (onChanged)
        onChanged();
}

} // namespace zentrova
