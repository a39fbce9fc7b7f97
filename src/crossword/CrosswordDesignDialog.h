#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crossword/CrosswordDesignGrid.h"
#include "crossword/CrosswordFill.h"
#include "crossword/WordListFiles.h"
#include "foundation/Translate.h"

namespace zentrova {

class Ui;

// The design dialog: the grid over a working copy of the crossword's model and
// the Edit, Delete, Clear, Fill, Fill Again and Clear Fill buttons and the word
// list fills use. The crossword takes the model back on OK.
class CrosswordDesignDialog {
public:
    static constexpr const char* kTitle = ZT_NOOP("CrosswordDesignDialog", "Design Crossword Puzzle");
    static constexpr const char* kEditText = ZT_NOOP("CrosswordDesignDialog", "&Edit");
    static constexpr const char* kDeleteText = ZT_NOOP("CrosswordDesignDialog", "&Delete");
    static constexpr const char* kClearText = ZT_NOOP("CrosswordDesignDialog", "C&lear");
    // Under the grid: the mouse gestures, which nothing else on screen shows.
    static constexpr const char* kHint =
        ZT_NOOP("CrosswordDesignDialog",
                "Drag from an empty square to draw a word. Shift+drag from a letter to start a word that crosses it. "
                "Right-click a square to cut it from the shape. Double-click a word to give it a clue.");
    // Under the grid in block mode, naming the key that places a block.
    static constexpr const char* kBlockHint =
        ZT_NOOP("CrosswordDesignDialog",
                "Click a square or press Space to place or remove a block; its partner under the symmetry follows. "
                "The arrows move between squares; Edit gives the selected word its clue.");
    static constexpr const char* kBlocksText = ZT_NOOP("CrosswordDesignDialog", "&Blocks");
    static constexpr const char* kSymmetryText = ZT_NOOP("CrosswordDesignDialog", "S&ymmetry:");
    static constexpr const char* kSizeText = ZT_NOOP("CrosswordDesignDialog", "Si&ze:");
    static constexpr const char* kNewGridText = ZT_NOOP("CrosswordDesignDialog", "&New Grid");
    static constexpr const char* kListText = ZT_NOOP("CrosswordDesignDialog", "L&ist...");
    static constexpr const char* kFillText = ZT_NOOP("CrosswordDesignDialog", "&Fill");
    static constexpr const char* kFillAgainText = ZT_NOOP("CrosswordDesignDialog", "Fill &Again");
    static constexpr const char* kClearFillText = ZT_NOOP("CrosswordDesignDialog", "Clea&r Fill");
    static constexpr const char* kWordsText = ZT_NOOP("CrosswordDesignDialog", "&Words:");
    static constexpr const char* kMinScoreText = ZT_NOOP("CrosswordDesignDialog", "&Minimum score:");
    static constexpr const char* kMinScoreTip =
        ZT_NOOP("CrosswordDesignDialog",
                "Every filled word scores at least this, from 0 to 100: higher asks for commoner words");
    static constexpr const char* kNoWordListText =
        ZT_NOOP("CrosswordDesignDialog", "No word list is installed: choose a file of words, one word a line");

    // `language` is the document's, the language its clue lists are headed in.
    CrosswordDesignDialog(const CrosswordModel& model, Ui& ui, std::string language = interfaceLanguage());

    CrosswordDesignGrid grid;

    // Edit: the selected word's clue and answer through the Edit Clue dialog.
    // True when they were changed; nothing happens without a selection.
    bool pressEdit();
    bool pressDelete() { return grid.deleteSelected(); }
    void pressClear() { grid.clear(); }
    // List: the words and clues in the Crossword from Word List dialog; on OK
    // its layout replaces the design. True when it did.
    bool pressList();

    // OK: when crossing answers give a square different letters, asks
    // whether to keep the design so (the squares print red); false keeps the
    // dialog open.
    bool pressOk();

    // Fill gives the empty answers words of the list and keeps the others;
    // Fill Again empties the answers a fill gave and fills around those typed
    // once more, with another seed. Both done here, on this thread: true when
    // the grid was filled, otherwise the Ui was told why and the grid is as it was.
    bool pressFill() { return runFill(false); }
    bool pressFillAgain() { return runFill(true); }
    // Clear Fill: empties the answers a fill gave, keeping those typed; true
    // when there were any.
    bool pressClearFill();

    // A fill in three steps, for a view that searches on a worker thread:
    // startFill reads the list (nothing when it cannot, told through the Ui);
    // fillCrossword(job.pattern, *job.list, job.options) may then run anywhere,
    // as it reads the job only; finishFill puts its answers into the grid or
    // tells why there are none (nothing for a cancelled fill).
    struct FillJob {
        CrosswordModel pattern;
        std::shared_ptr<const WordList> list;
        FillOptions options;
    };
    std::optional<FillJob> startFill(bool again);
    bool finishFill(const FillJob& job, const FillResult& result);
    // Set to stop a running fill; cleared by startFill. A fill runs until
    // it is found or cancelled: the window has no time limit.
    std::atomic<bool> cancelFill{false};
    // The last fill's quality for the user (fillQuality), empty until one is
    // done and after its answers are cleared.
    const std::string& fillQualityText() const { return quality; }

    // The lowest score a filled word may have, remembered in the preferences.
    int minScore() const { return minimumScore; }
    void setMinScore(int score);

    // The word list fills use: the path chosen, remembered in the
    // preferences; empty, the first installed list.
    std::string wordListPath() const;
    void chooseWordList(const std::string& path);
    // The installed lists and, when it is none of them, the chosen file.
    std::vector<InstalledWordList> wordListChoices() const;

    Ui& ui() const { return userInterface; }

private:
    bool runFill(bool again);

    Ui& userInterface;
    std::string documentLanguage;
    std::string chosenList;
    std::uint32_t fillSeed = 1;
    int minimumScore;
    std::string quality;
};

} // namespace zentrova
