/*
 * Backs the crossword design dialog, which works on a copy of the model held in grid. Filling has
 * three steps: startFill checks the word list and the excluded words and copies the model into a
 * FillJob; fillCrossword runs on that copy; finishFill puts the result into the grid only when the
 * fill succeeded. runFill runs the three in turn. The word list and minimum score come from
 * Preferences and are saved back when changed, and OK asks before keeping squares where crossing
 * answers disagree.
 */
#include "crossword/CrosswordDesignDialog.h"

#include <algorithm>
#include <limits>

#include "crossword/CrosswordFromListDialog.h"
#include "crossword/EditClueDialog.h"
#include "dialogs/Ui.h"
#include "foundation/Translate.h"
#include "foundation/Utf8.h"
#include "settings/Preferences.h"

namespace zentrova {

static_assert(kDefaultFillMinScore == kDefaultMinScore, "the preferences' default is the fill's");

namespace {
// The square (1-based, as the user counts) and the words whose answers give it a letter.
std::string clashingSquare(const CrosswordModel& m, int x, int y)
{
    std::string names;
    for (const bool down : {false, true})
        for (const CrosswordWord& w : m.words) {
            // k is the square's place within the word, counted from the word's start.
            const int k = down ? y - w.y : x - w.x;
            // Skips words in the other direction or on another line, words that do not cover the
            // square, and answers too short to reach square k.
            if (w.down != down || (down ? w.x != x : w.y != y) || k < 0 || k >= w.length ||
                k >= characterCount(w.answer))
                continue;
            const std::string name = down ? ztr("CrosswordDesignDialog", "%1 Down")
                                          : ztr("CrosswordDesignDialog", "%1 Across");
            // Names are joined as "1 Across, 2 Down".
            names += (names.empty() ? "" : ", ") + withArgs(name, {std::to_string(w.number)});
        }
    return withArgs(ztr("CrosswordDesignDialog", "column %1, row %2 (%3)"),
                    {std::to_string(x + 1), std::to_string(y + 1), names});
}

// "Crossing answers put different letters in column 3, row 1 (1 Across, 2 Down)."
// naming up to a few squares; empty when no square has two letters.
std::string clashList(const CrosswordModel& m)
{
    constexpr int kNamed = 4;
    std::vector<std::string> squares;
    int count = 0;
    // The scan goes row by row, so the top rows are named first.
    for (int y = 0; y < m.rows(); ++y)
        for (int x = 0; x < m.columns(); ++x)
            if (m.inWord[x][y] && m.clash[x][y] && ++count <= kNamed)
                squares.push_back(clashingSquare(m, x, y));
    if (count == 0)
        return {};
    std::string named;
    for (std::size_t i = 0; i < squares.size(); ++i)
        named += (i ? "; " : "") + squares[i];
    if (count == 1)
        return withArgs(ztr("CrosswordDesignDialog", "Crossing answers put different letters in %1."), {named});
    if (count <= kNamed)
        return withArgs(ztr("CrosswordDesignDialog", "Crossing answers put different letters in %1 squares: %2."),
                        {std::to_string(count), named});
    return withArgs(
        ztr("CrosswordDesignDialog", "Crossing answers put different letters in %1 squares: %2; and %3 more."),
        {std::to_string(count), named, std::to_string(count - kNamed)});
}
} // namespace

CrosswordDesignDialog::CrosswordDesignDialog(const CrosswordModel& model, Ui& ui, std::string language)
    : userInterface(ui), documentLanguage(std::move(language)), chosenList(Preferences::instance().fillWordList()),
      minimumScore(Preferences::instance().fillMinScore())
{
    // The caller's model is untouched; the result is read back from grid.model.
    grid.model = model;
}

bool CrosswordDesignDialog::pressEdit()
{
    // pressEdit, pressClearFill and pressOk end any drag on the grid before they read or change
    // the model.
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
    // The list dialog starts from the current answers. On OK it replaces the whole model, so the
    // selection is reset because old indices no longer apply.
    CrosswordFromListDialog list(formatAnswerList(grid.model.words), CrosswordFromListDialog::defaultPage(),
                                 documentLanguage);
    if (!userInterface.run(list) || !list.pressOk())
        return false;
    grid.model = list.crossword();
    grid.selectedWord = -1;
    grid.wordsChanged();
    return true;
}

std::string CrosswordDesignDialog::wordListPath() const
{
    // An empty choice falls back to the default path, which can itself be empty; startFill checks
    // for that.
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
    // A chosen list that is not installed is shown by its file name. With no '/', find_last_of
    // returns npos, npos + 1 wraps to 0, and the whole path is shown.
    if (!path.empty() && !installed)
        choices.push_back({path.substr(path.find_last_of('/') + 1), path});
    return choices;
}

void CrosswordDesignDialog::setMinScore(int score)
{
    Preferences& preferences = Preferences::instance();
    preferences.setFillMinScore(score);
    // The score is read back from the preferences rather than taken from the argument, so the
    // stored value is the one the fill uses.
    minimumScore = preferences.fillMinScore();
    preferences.save();
}

std::optional<CrosswordDesignDialog::FillJob> CrosswordDesignDialog::startFill(bool again)
{
    const std::string path = wordListPath();
    if (path.empty()) {
        userInterface.messageBox(ztr("CrosswordDesignDialog", kNoWordListText), MessageIcon::Warning,
                                 MessageButtons::Ok);
        return std::nullopt;
    }
    LoadedWordList loaded = loadWordList(path);
    if (!loaded.list) {
        userInterface.messageBox(loaded.error, MessageIcon::Warning, MessageButtons::Ok);
        return std::nullopt;
    }
    std::string exclusionError;
    std::shared_ptr<const ExcludedWords> excluded =
        fillExclusions(Preferences::instance().fillExcludedWords(), exclusionError);
    if (!excluded) {
        userInterface.messageBox(exclusionError, MessageIcon::Warning, MessageButtons::Ok);
        return std::nullopt;
    }
    // The fill works on a copy, so the grid does not change until finishFill.
    CrosswordModel pattern = grid.model;
    if (again) {
        // Again clears the answers an earlier fill wrote and advances the seed, so the same
        // pattern can fill differently.
        clearFilledAnswers(pattern);
        ++fillSeed;
    }
    cancelFill = false;
    FillOptions options;
    options.seed = fillSeed;
    options.cancel = &cancelFill;
    // There is no time limit; only cancelFill stops the fill.
    options.timeLimitSeconds = std::numeric_limits<double>::infinity();
    options.minScore = minimumScore;
    options.excluded = std::move(excluded);
    return FillJob{std::move(pattern), std::move(loaded.list), options};
}

bool CrosswordDesignDialog::finishFill(const FillJob& job, const FillResult& result)
{
    if (!result.filled()) {
        // A cancelled fill returns false without a message.
        if (result.status != FillStatus::Cancelled)
            userInterface.messageBox(result.message, MessageIcon::Warning, MessageButtons::Ok);
        return false;
    }
    // The result is applied to the pattern the fill started from, not to the grid as it is now.
    CrosswordModel filled = job.pattern;
    applyFill(filled, result);
    grid.model = std::move(filled);
    quality = fillQuality(result);
    return true;
}

bool CrosswordDesignDialog::pressClearFill()
{
    grid.endDrag();
    quality.clear();
    return clearFilledAnswers(grid.model);
}

bool CrosswordDesignDialog::pressOk()
{
    grid.endDrag();
    // With no clashes, OK goes through without asking.
    const std::string clashes = clashList(grid.model);
    if (clashes.empty())
        return true;
    return userInterface.messageBox(
               withArgs(ztr("CrosswordDesignDialog",
                            "%1 Keep the design with these answers? Squares whose letters differ print red."),
                        {clashes}),
               MessageIcon::Question, MessageButtons::YesNo) == MessageChoice::Yes;
}

bool CrosswordDesignDialog::runFill(bool again)
{
    const std::optional<FillJob> job = startFill(again);
    // The fill runs to completion before this returns, and it returns false when startFill
    // refused.
    return job && finishFill(*job, fillCrossword(job->pattern, *job->list, job->options));
}

} // namespace zentrova
