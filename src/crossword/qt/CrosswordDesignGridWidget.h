#pragma once

#include <QWidget>

#include <functional>

namespace zentrova {

class CrosswordDesignGrid;

// The design grid on screen: forwards the mouse, and in block mode the arrows
// and Space, to the grid's logic and paints its state. Squares are sized from the widget's real size on every event.
class CrosswordDesignGridWidget : public QWidget {
public:
    explicit CrosswordDesignGridWidget(CrosswordDesignGrid& grid, QWidget* parent = nullptr);

    // The Delete key on the grid does what the Delete button does.
    std::function<void()> onDeleteKey;
    // A double click on a word selects it and asks for its clue.
    std::function<void()> onEditWord;

    QSize sizeHint() const override { return {350, 350}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    CrosswordDesignGrid& grid;
};

} // namespace zentrova
