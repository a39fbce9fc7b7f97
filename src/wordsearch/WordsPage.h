#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dialogs/CSAPrefsSubDlg.h"
#include "foundation/Translate.h"
#include "wordsearch/PlacedWord.h"

namespace zentrova {

// Orders word texts alphabetically without regard to case, in the user's
// language, as the page's sorted list shows them.
bool wordLessIgnoringCase(const std::string& a, const std::string& b);
bool wordEqualIgnoringCase(const std::string& a, const std::string& b);

// The words of a word search: a one-line field, Add and Remove, and the list
// kept in alphabetical order. Texts stay exactly as typed.
class WordsPage : public CSAPrefsSubDlg {
public:
    static constexpr int kResource = 148;
    enum Control : int { kList = 1016, kAddButton = 1017, kRemoveButton = 1018, kWordEdit = 1019 };
    static constexpr const char* kHelp =
        ZT_NOOP("WordsPage", "Enter a word into the box below and use the Add button to add it to the list.");
    static constexpr const char* kAddText = ZT_NOOP("WordsPage", "&Add Word...");
    static constexpr const char* kRemoveText = ZT_NOOP("WordsPage", "&Remove Word");
    static constexpr const char* kDuplicateMessage = ZT_NOOP("WordsPage", "That string is already used in the puzzle");

    WordsPage() : CSAPrefsSubDlg(kResource) {}

    // Set by the caller before the run; after OK, the list as the page left it.
    std::vector<PlacedWord> words;

    // --- the controls while the dialog runs ------------------------------
    const std::string& wordText() const { return edit; }
    const std::vector<std::string>& entries() const { return list; }
    int selection() const { return selected; }
    bool addEnabled() const { return canAdd; }
    bool removeEnabled() const { return canRemove; }

    void loadControls() override;
    void storeControls() override;

    // The field's text changed.
    void setWordText(std::string text);
    // "&Add Word...": lists the word, or each line of a pasted list, and
    // empties the field. What is already listed, and a word holding a control
    // character, stay in the field, and the refusal to show is returned (the
    // control character's first, naming its line).
    std::optional<Refusal> addWord();
    // "&Remove Word": removes the selected entry, if any.
    void removeWord();
    // The list's selection moved to `index`, or was cancelled (-1).
    void selectEntry(int index);

private:
    std::string edit;
    std::vector<std::string> list;
    int selected = -1;
    bool canAdd = false;
    bool canRemove = false;
    bool changed = false;
};

} // namespace zentrova
