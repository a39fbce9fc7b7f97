#include "crossword/CrosswordDesignDialog.h"

#include <algorithm>

#include "crossword/CrosswordFromListDialog.h"
#include "crossword/EditClueDialog.h"
#include "dialogs/Ui.h"
#include "settings/Preferences.h"

namespace zentrova {

CrosswordDesignDialog::CrosswordDesignDialog(const CrosswordModel& model, Ui& ui)
    : userInterface(ui), chosenList(Preferences::instance().fillWordList())
{
    grid.model = model;
}

bool CrosswordDesignDialog::pressEdit()
{
    grid.endDrag();
    const int index = grid.selectedWord;
    if (index < 0 || index >= int(grid.model.words.size()))
        return false;
    if (!editClue(userInterface, grid.model.words[std::size_t(index)]))
        return false;
    grid.model.recompute();
    return true;
}

bool CrosswordDesignDialog::pressList()
{
    CrosswordFromListDialog list(formatAnswerList(grid.model.words));
    if (!userInterface.run(list) || !list.pressOk())
        return false;
    grid.model = list.crossword();
    grid.selectedWord = -1;
    return true;
}

std::string CrosswordDesignDialog::wordListPath() const
{
    return chosenList.empty() ? defaultWordListPath() : chosenList;
}

void CrosswordDesignDialog::chooseWordList(const std::string& path)
{
    chosenList = path;
    Preferences& preferences = Preferences::instance();
    preferences.setFillWordList(path);
    preferences.save();
}

std::vector<InstalledWordList> CrosswordDesignDialog::wordListChoices() const
{
    std::vector<InstalledWordList> choices = installedWordLists();
    const std::string path = wordListPath();
    const bool installed = std::any_of(choices.begin(), choices.end(),
                                       [&path](const InstalledWordList& l) { return l.path == path; });
    if (!path.empty() && !installed)
        choices.push_back({path.substr(path.find_last_of('/') + 1), path});
    return choices;
}

std::optional<CrosswordDesignDialog::FillJob> CrosswordDesignDialog::startFill(bool again)
{
    const std::string path = wordListPath();
    if (path.empty()) {
        userInterface.messageBox(kNoWordListText, MessageIcon::Warning, MessageButtons::Ok);
        return std::nullopt;
    }
    LoadedWordList loaded = loadWordList(path);
    if (!loaded.list) {
        userInterface.messageBox(loaded.error, MessageIcon::Warning, MessageButtons::Ok);
        return std::nullopt;
    }
    if (again && beforeFill)
        ++fillSeed;
    else
        beforeFill = grid.model;
    cancelFill = false;
    FillOptions options;
    options.seed = fillSeed;
    options.cancel = &cancelFill;
    return FillJob{again ? *beforeFill : grid.model, std::move(loaded.list), options};
}

bool CrosswordDesignDialog::finishFill(const FillJob& job, const FillResult& result)
{
    if (!result.filled()) {
        if (result.status != FillStatus::Cancelled)
            userInterface.messageBox(result.message, MessageIcon::Warning, MessageButtons::Ok);
        return false;
    }
    CrosswordModel filled = job.pattern;
    applyFill(filled, result);
    grid.model = std::move(filled);
    return true;
}

bool CrosswordDesignDialog::runFill(bool again)
{
    const std::optional<FillJob> job = startFill(again);
    return job && finishFill(*job, fillCrossword(job->pattern, *job->list, job->options));
}

} // namespace zentrova
