#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QComboBox;
class QLabel;
class QProgressDialog;
class QSpinBox;
class QPushButton;
class QThread;
class QTimer;

namespace zentrova {

class CrosswordDesignDialog;
class CrosswordDesignGridWidget;
class CrosswordPatternBar;

// "Design Crossword Puzzle": the grid with OK, Cancel, Edit, Delete, Clear,
// Fill, Fill Again and Clear Fill, the word list fills use, the minimum
// score and the last fill's quality. A fill searches on a worker thread until
// it is found or cancelled; past half a second of it a progress window shows
// how long it has searched, offers to cancel it, and goes when the search ends.
class CrosswordDesignDialogView : public QDialog {
    Q_OBJECT

public:
    CrosswordDesignDialogView(CrosswordDesignDialog& dialog, QWidget* parent = nullptr);
    ~CrosswordDesignDialogView() override;

    CrosswordDesignDialog& designDialog() const { return dialog; }
    CrosswordDesignGridWidget* gridWidget() const { return grid; }
    QPushButton* okButton() const { return ok; }
    QPushButton* cancelButton() const { return cancel; }
    QPushButton* editButton() const { return edit; }
    QPushButton* deleteButton() const { return remove; }
    QPushButton* clearButton() const { return clear; }
    QPushButton* listButton() const { return list; }
    QPushButton* fillButton() const { return fill; }
    QPushButton* fillAgainButton() const { return fillAgain; }
    QPushButton* clearFillButton() const { return clearFill; }
    QComboBox* wordListBox() const { return words; }
    CrosswordPatternBar* patternBar() const { return pattern; }
    QSpinBox* minScoreBox() const { return minScore; }
    QLabel* qualityLabel() const { return quality; }
    QProgressDialog* progressWindow() const { return progress; }
    // True while a fill searches.
    bool filling() const { return worker != nullptr; }

private:
    void startFill(bool again);
    void showProgress();
    void tickProgress();
    void showQuality();
    void setFilling(bool on);
    void listWordLists();
    void wordListPicked(int index);
    void showHint();

    CrosswordDesignDialog& dialog;
    CrosswordDesignGridWidget* grid;
    QPushButton* ok;
    QPushButton* cancel;
    QPushButton* edit;
    QPushButton* remove;
    QPushButton* clear;
    QPushButton* list;
    QPushButton* fill;
    QPushButton* fillAgain;
    QPushButton* clearFill;
    QComboBox* words;
    CrosswordPatternBar* pattern;
    QLabel* hint;
    QSpinBox* minScore;
    QLabel* quality;
    QThread* worker = nullptr;
    // Shows the progress window when a fill has run half a second.
    QTimer* progressDelay;
    QProgressDialog* progress = nullptr;
    // Updates the progress window's time each second.
    QTimer* progressTick;
    QElapsedTimer fillClock;
};

} // namespace zentrova
