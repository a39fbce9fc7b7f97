#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "crossword/CrosswordDesignDialog.h"
#include "crossword/CrosswordFromListDialog.h"
#include "crossword/EditClueDialog.h"
#include "dialogs/ChoiceDialog.h"
#include "dialogs/TreePropertyDialog.h"
#include "dialogs/Ui.h"
#include "wordsearch/ShapeGridControl.h"

namespace zentrova::test {

// The user's hands on a running dialog.
class DialogSession {
public:
    explicit DialogSession(TreePropertyDialog& d) : dialog(d) {}

    // Clicks the page with this caption in the tree; "Parent/Child" names a
    // page under another. Fails the test when there is none of that type.
    template <class Page>
    Page& show(const std::string& captionPath)
    {
        int index = find(captionPath);
        dialog.selectPage(index);
        return *static_cast<Page*>(checkedPage<Page>(index));
    }

    // True when the dialog closed; a refusal is recorded and the dialog stays.
    bool pressOk();
    void pressCancel();

    TreePropertyDialog& dialog;
    std::vector<PageRefusal> refusals;
    bool closed = false;
    bool accepted = false;

private:
    int find(const std::string& captionPath) const;
    template <class Page>
    CSAPrefsSubDlg* checkedPage(int index)
    {
        CSAPrefsSubDlg* page = dialog.entry(index).page;
        if (!dynamic_cast<Page*>(page))
            throwWrongType(index);
        return page;
    }
    [[noreturn]] void throwWrongType(int index) const;
};

// A Ui whose user follows scripts: each dialog run takes the next queued
// script, and a dialog the script leaves open is cancelled. Message boxes are
// recorded and answered from a queue (the first button when it is empty).
class ScriptedUi : public Ui {
public:
    using Script = std::function<void(DialogSession&)>;

    void onNextDialog(Script script) { scripts.push_back(std::move(script)); }
    void answerNextMessage(MessageChoice choice) { answers.push_back(choice); }
    // The next shape designer runs this script; its result is OK (true) or Cancel.
    using ShapeDesignScript = std::function<bool(WordSearchDesignDialog&)>;
    void onNextWordSearchDesign(ShapeDesignScript script) { shapeDesignScripts.push_back(std::move(script)); }

    MessageChoice messageBox(const std::string& text, MessageIcon icon, MessageButtons buttons) override;
    bool runDialog(TreePropertyDialog& dialog) override;
    // The kinds' own dialogs go to the script queued for their type.
    bool runKindDialog(std::type_index type, void* dialog) override;
    bool runWordSearchDesign(WordSearchDesignDialog& dialog);

    // The crossword's own dialogs: a script acts on the running dialog and
    // returns true for OK (an Edit Clue script presses OK with pressOk, which
    // may refuse). Without a script they are cancelled.
    using DesignScript = std::function<bool(CrosswordDesignDialog&)>;
    using EditClueScript = std::function<bool(EditClueDialog&)>;
    void onNextDesign(DesignScript script) { designScripts.push_back(std::move(script)); }
    void onNextEditClue(EditClueScript script) { editClueScripts.push_back(std::move(script)); }
    bool runCrosswordDesign(CrosswordDesignDialog& dialog);
    bool runEditClue(EditClueDialog& dialog);
    std::vector<std::string> editClueTitles;
    using FromListScript = std::function<bool(CrosswordFromListDialog&)>;
    void onNextCrosswordFromList(FromListScript script) { fromListScripts.push_back(std::move(script)); }
    bool runCrosswordFromList(CrosswordFromListDialog& dialog);
    // The next choice question gets this option and OK; with nothing queued,
    // or after cancelNextChoice, it is cancelled.
    void answerNextChoice(int option) { choices.push_back(option); }
    void cancelNextChoice() { choices.push_back(std::nullopt); }

    bool runChoice(ChoiceDialog& dialog) override;

    std::vector<std::string> messages;
    std::vector<std::string> dialogTitles;
    // Every choice question asked, as it was when it opened.
    std::vector<ChoiceDialog> choiceQuestions;
    // Refusals met in every dialog run so far.
    std::vector<PageRefusal> refusals;

private:
    std::deque<Script> scripts;
    std::deque<MessageChoice> answers;
    std::deque<ShapeDesignScript> shapeDesignScripts;
    std::deque<DesignScript> designScripts;
    std::deque<EditClueScript> editClueScripts;
    std::deque<FromListScript> fromListScripts;
    std::deque<std::optional<int>> choices;
};

} // namespace zentrova::test
