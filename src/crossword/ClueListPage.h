#pragma once

#include <string>
#include <vector>

#include "crossword/CrosswordModel.h"
#include "dialogs/CSAPrefsSubDlg.h"
#include "foundation/Translate.h"

namespace zentrova {

class Ui;

// The clue list page: one line per word, across words then down words, each
// by number; Edit changes a word's clue and answer in the Edit Clue dialog.
class ClueListPage : public CSAPrefsSubDlg {
public:
    static constexpr int kResource = 156;
    enum Control : int { kList = 1032, kEditButton = 1033 };
    static constexpr const char* kEditText = ZT_NOOP("ClueListPage", "&Edit...");

    explicit ClueListPage(Ui& ui) : CSAPrefsSubDlg(kResource), userInterface(ui) {}

    CrosswordModel model; // working copy, filled by the opener

    // While the page is open.
    std::vector<CrosswordWord> across;
    std::vector<CrosswordWord> down;
    std::vector<std::string> lines; // across lines first, then down lines
    int selectedLine = -1;

    void loadControls() override;
    // The model's words become the across list followed by the down list.
    void onOk() override;

    bool editEnabled() const { return selectedLine >= 0 && selectedLine < int(lines.size()); }
    // Edit on the selected line (the button or a double click); true when the
    // word changed, its line then replaced in place.
    bool editSelected();

    // The word behind a line.
    CrosswordWord& wordOfLine(int line);

private:
    Ui& userInterface;
    // Words that lie outside the grid: not listed, but kept in the model.
    std::vector<CrosswordWord> unlisted;
};

// "%d %s %s (%d)": number, "Across" or "Down  ", clue, length; then
// " = ANSWER" when the word has one, so clue and answer are read together.
std::string clueListLine(const CrosswordWord& word);

} // namespace zentrova
