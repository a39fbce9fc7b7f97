/*
 * Carries out the queued scripts of ScriptedUi, and the DialogSession through which a
 * tree-property dialog's script acts. Each dialog-running method records what was asked, takes the
 * front of its own queue and returns the script's OK/Cancel result; an empty queue gives false, a
 * cancel. runDialog opens the dialog, lets the script act through a session, then cancels whatever
 * the script left open and gathers the session's refusals. Once closed is set, pressOk and
 * pressCancel change nothing more.
 */
#include "support/ScriptedUi.h"

#include <stdexcept>

namespace zentrova::test {

// Splits at the last slash: "Clues/Across" looks for a page captioned "Across" whose parent is
// captioned "Clues", and a path without a slash matches only a page with no parent. The first
// match in page order wins; no match throws, failing the test.
int DialogSession::find(const std::string& captionPath) const
{
    std::string parent;
    std::string caption = captionPath;
    if (auto slash = captionPath.rfind('/'); slash != std::string::npos) {
        parent = captionPath.substr(0, slash);
        caption = captionPath.substr(slash + 1);
    }
    for (int i = 0; i < dialog.pageCount(); ++i) {
        if (dialog.entry(i).caption != caption)
            continue;
        int p = dialog.parentIndex(i);
        if (parent.empty() ? p < 0 : p >= 0 && dialog.entry(p).caption == parent)
            return i;
    }
    throw std::runtime_error("no page \"" + captionPath + "\" in dialog \"" + dialog.title() + "\"");
}

void DialogSession::throwWrongType(int index) const
{
    throw std::runtime_error("page \"" + dialog.entry(index).caption + "\" is of another type");
}

bool DialogSession::pressOk()
{
    if (closed)
        return true;
    // A refusal from ok() leaves closed false and the dialog open, so the script may correct a
    // page and press OK again.
    if (auto refusal = dialog.ok()) {
        refusals.push_back(*refusal);
        return false;
    }
    closed = accepted = true;
    return true;
}

void DialogSession::pressCancel()
{
    if (closed)
        return;
    dialog.cancel();
    closed = true;
}

MessageChoice ScriptedUi::messageBox(const std::string& text, MessageIcon, MessageButtons buttons)
{
    messages.push_back(text);
    if (!answers.empty()) {
        MessageChoice c = answers.front();
        answers.pop_front();
        return c;
    }
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageChoice::Yes
                                                                                        : MessageChoice::Ok;
}

bool ScriptedUi::runDialog(TreePropertyDialog& dialog)
{
    dialogTitles.push_back(dialog.title());
    DialogSession session(dialog);
    dialog.open();
    if (!scripts.empty()) {
        Script script = std::move(scripts.front());
        scripts.pop_front();
        script(session);
    }
    // Ends any dialog the script left open; after an accepted OK it does nothing, because closed
    // is already set.
    session.pressCancel();
    refusals.insert(refusals.end(), session.refusals.begin(), session.refusals.end());
    return session.accepted;
}

bool ScriptedUi::runKindDialog(std::type_index type, void* dialog)
{
    if (type == typeid(WordSearchDesignDialog))
        return runWordSearchDesign(*static_cast<WordSearchDesignDialog*>(dialog));
    if (type == typeid(CrosswordDesignDialog))
        return runCrosswordDesign(*static_cast<CrosswordDesignDialog*>(dialog));
    if (type == typeid(CrosswordFromListDialog))
        return runCrosswordFromList(*static_cast<CrosswordFromListDialog*>(dialog));
    if (type == typeid(EditClueDialog))
        return runEditClue(*static_cast<EditClueDialog*>(dialog));
    // A type it does not handle counts as cancelled.
    return false;
}

bool ScriptedUi::runWordSearchDesign(WordSearchDesignDialog& dialog)
{
    dialogTitles.push_back(WordSearchDesignDialog::kTitle);
    if (shapeDesignScripts.empty())
        return false;
    ShapeDesignScript script = std::move(shapeDesignScripts.front());
    shapeDesignScripts.pop_front();
    return script(dialog);
}

bool ScriptedUi::runCrosswordDesign(CrosswordDesignDialog& dialog)
{
    dialogTitles.push_back(CrosswordDesignDialog::kTitle);
    if (designScripts.empty())
        return false;
    DesignScript script = std::move(designScripts.front());
    designScripts.pop_front();
    return script(dialog);
}

bool ScriptedUi::runCrosswordFromList(CrosswordFromListDialog& dialog)
{
    dialogTitles.push_back(CrosswordFromListDialog::kTitle);
    if (fromListScripts.empty())
        return false;
    FromListScript script = std::move(fromListScripts.front());
    fromListScripts.pop_front();
    return script(dialog);
}

bool ScriptedUi::runEditClue(EditClueDialog& dialog)
{
    editClueTitles.push_back(dialog.title);
    // Unlike the other kind dialogs, this one is opened before the queue is checked, so it is
    // opened even when it then counts as cancelled.
    dialog.open();
    if (editClueScripts.empty())
        return false;
    EditClueScript script = std::move(editClueScripts.front());
    editClueScripts.pop_front();
    return script(dialog);
}

bool ScriptedUi::runChoice(ChoiceDialog& dialog)
{
    // Keeps a copy as the dialog stood before select; a queued nullopt, from cancelNextChoice,
    // returns false just as an empty queue does.
    choiceQuestions.push_back(dialog);
    if (choices.empty())
        return false;
    const std::optional<int> option = choices.front();
    choices.pop_front();
    if (!option)
        return false;
    dialog.select(*option);
    return true;
}

} // namespace zentrova::test
