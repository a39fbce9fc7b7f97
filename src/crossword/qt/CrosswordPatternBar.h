#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

namespace zentrova {

class CrosswordDesignGrid;

// The pattern controls under the design grid: block mode and its symmetry,
// and the grid's size, set on a fresh grid by New Grid or a preset.
class CrosswordPatternBar : public QWidget {
public:
    CrosswordPatternBar(CrosswordDesignGrid& grid, QWidget* parent = nullptr);

    // Told after the grid changed, or the mode.
    std::function<void()> onChanged;

    QCheckBox* blocksBox() const { return blocks; }
    QComboBox* symmetryBox() const { return symmetry; }
    QSpinBox* columnsBox() const { return columns; }
    QSpinBox* rowsBox() const { return rows; }
    QPushButton* newGridButton() const { return newGrid; }
    // The presets, 15 by 15 and 21 by 21.
    QPushButton* presetButton(int index) const { return presets[index]; }

private:
    void startGrid(int columnCount, int rowCount);
    void changed();

    CrosswordDesignGrid& grid;
    QCheckBox* blocks;
    QComboBox* symmetry;
    QSpinBox* columns;
    QSpinBox* rows;
    QPushButton* newGrid;
    QPushButton* presets[2];
};

} // namespace zentrova
