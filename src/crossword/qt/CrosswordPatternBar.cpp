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

namespace zentrova {

namespace {
// The sizes daily and weekend crosswords come in.
constexpr int kPresetSizes[] = {15, 21};
// A word needs two squares.
constexpr int kSmallestGrid = 2;

QSpinBox* sizeBox(int value, QWidget* parent)
{
    auto* box = makeChild<QSpinBox>(parent);
    box->setRange(kSmallestGrid, kMaxCrosswordCells);
    box->setValue(value);
    return box;
}
} // namespace

CrosswordPatternBar::CrosswordPatternBar(CrosswordDesignGrid& g, QWidget* parent)
    : QWidget(parent), grid(g), blocks(makeChild<QCheckBox>(QString::fromUtf8(CrosswordDesignDialog::kBlocksText), this)),
      symmetry(makeChild<QComboBox>(this)), columns(sizeBox(g.model.columns(), this)),
      rows(sizeBox(g.model.rows(), this)),
      newGrid(makeChild<QPushButton>(QString::fromUtf8(CrosswordDesignDialog::kNewGridText), this)),
      presets{makeChild<QPushButton>(tr("1&5 × 15"), this), makeChild<QPushButton>(tr("2&1 × 21"), this)}
{
    blocks->setChecked(grid.blockMode());
    // In the order of BlockSymmetry.
    symmetry->addItems({tr("Rotational (half turn)"), tr("Mirror (left to right)"), tr("None")});
    symmetry->setCurrentIndex(int(grid.symmetry));
    columns->setAccessibleName(tr("Columns"));
    rows->setAccessibleName(tr("Rows"));
    for (QPushButton* b : {newGrid, presets[0], presets[1]})
        b->setAutoDefault(false);

    symmetry->setEnabled(grid.blockMode());
    connect(blocks, &QCheckBox::toggled, this, [this](bool on) {
        grid.setBlockMode(on);
        symmetry->setEnabled(on);
        changed();
    });
    connect(symmetry, &QComboBox::currentIndexChanged, this,
            [this](int index) { grid.symmetry = BlockSymmetry(index); });
    connect(newGrid, &QPushButton::clicked, this, [this] { startGrid(columns->value(), rows->value()); });
    for (int i = 0; i < 2; ++i)
        connect(presets[i], &QPushButton::clicked, this, [this, i] {
            columns->setValue(kPresetSizes[i]);
            rows->setValue(kPresetSizes[i]);
            startGrid(kPresetSizes[i], kPresetSizes[i]);
        });

    auto* symmetryLabel = makeChild<QLabel>(QString::fromUtf8(CrosswordDesignDialog::kSymmetryText), this);
    symmetryLabel->setBuddy(symmetry);
    auto* sizeLabel = makeChild<QLabel>(QString::fromUtf8(CrosswordDesignDialog::kSizeText), this);
    sizeLabel->setBuddy(columns);
    auto* layout = makeChild<QGridLayout>(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(blocks, 0, 0);
    auto* symmetryRow = makeChild<QHBoxLayout>();
    symmetryRow->addWidget(symmetryLabel);
    symmetryRow->addWidget(symmetry, 1);
    layout->addLayout(symmetryRow, 0, 1);
    layout->addWidget(sizeLabel, 1, 0);
    auto* sizeRow = makeChild<QHBoxLayout>();
    sizeRow->addWidget(columns);
    sizeRow->addWidget(makeChild<QLabel>(tr("by"), this));
    sizeRow->addWidget(rows);
    sizeRow->addWidget(newGrid);
    sizeRow->addWidget(presets[0]);
    sizeRow->addWidget(presets[1]);
    sizeRow->addStretch(1);
    layout->addLayout(sizeRow, 1, 1);
}

void CrosswordPatternBar::startGrid(int columnCount, int rowCount)
{
    grid.startGrid(columnCount, rowCount);
    changed();
}

void CrosswordPatternBar::changed()
{
    if (onChanged)
        onChanged();
}

} // namespace zentrova
