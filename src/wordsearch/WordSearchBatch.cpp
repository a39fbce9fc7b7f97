#include "wordsearch/WordSearchBatch.h"

#include <algorithm>

#include "foundation/TextLines.h"
#include "foundation/Translate.h"
#include "foundation/Utf8.h"
#include "foundation/XmlOut.h"
#include "model/CompoundFile.h"
#include "model/DocumentModel.h"
#include "model/TextBox.h"
#include "dialogs/Ui.h"
#include "wordsearch/WordSearch.h"

namespace zentrova {

namespace {

constexpr float kPageWidth = 210.0f, kPageHeight = 297.0f;
constexpr float kMargin = 20.0f;
constexpr float kHeading = 12.0f;
constexpr float kGridSide = kPageWidth - 2 * kMargin;
constexpr int kSolutionsPerPage = 4;

TextBox* addHeading(DocumentModel& model, const LengthRect& rect, const std::string& text)
{
    auto* box = static_cast<TextBox*>(model.createItem("textbox", rect, model.nextId()));
    if (!box)
        return nullptr;
    box->text = text;
    box->borderShown = false;
    box->font = defaultArialFont(-14, 700);
    return box;
}

} // namespace

std::optional<std::vector<std::string>> parseWordList(std::string_view text, std::string& error)
{
    std::vector<std::string> words;
    std::string fault;
    forEachLine(withoutByteOrderMark(text), [&](std::string_view line, int number) {
        const std::string_view word = trimBlanks(line);
        if (!fault.empty() || word.empty() || word.front() == '#')
            return;
        const std::string lineNumber = std::to_string(number);
        if (!isUtf8(word) || word.find('\0') != std::string_view::npos)
            fault = withArgs(ztr("WordSearchBatch", "line %1 is not UTF-8 text"), {lineNumber});
        else if (const std::optional<char32_t> control = firstControlCharacter(word))
            fault = withArgs(ztr("WordSearchBatch", "line %1 holds the control character %2, which a puzzle cannot keep"),
                             {lineNumber, characterCode(*control)});
        // Not held: a line of megabytes would otherwise be kept, then quoted whole.
        else if (const int letters = characterCount(word); letters > kMaxGridCells)
            fault = withArgs(ztr("WordSearchBatch", "line %1 holds a word of %2 letters; no grid holds more than %3"),
                             {lineNumber, std::to_string(letters), std::to_string(kMaxGridCells)});
        else
            words.emplace_back(word);
    });
    if (!fault.empty()) {
        error = std::move(fault);
        return std::nullopt;
    }
    return words;
}

std::optional<std::string> checkWordSearchBatch(const std::vector<std::string>& words,
                                                const WordSearchBatchOptions& options)
{
    if (words.empty())
        return ztr("WordSearchBatch", "the word list holds no words");
    for (const std::string& w : words) {
        const int n = characterCount(w);
        if (n > options.size)
            return withArgs(ztr("WordSearchBatch", "the word [%1] has %2 letters, more than a grid of %3 can hold; use "
                                                   "--size %2 or more"),
                            {w, std::to_string(n), std::to_string(options.size)});
    }
    return std::nullopt;
}

std::vector<WordSearchBatchMiss> buildWordSearchSheets(DocumentModel& model, const std::vector<std::string>& words,
                                                       const WordSearchBatchOptions& options,
                                                       const std::function<void(int, int)>& progress,
                                                       const std::function<void(int first)>& laidOut)
{
    const int count = std::max(options.count, 1);
    const int solutionPages = (count + kSolutionsPerPage - 1) / kSolutionsPerPage;
    model.pageLayout().setLayout("A4", LengthPoint(Length::mm(kPageWidth), Length::mm(kPageHeight)),
                                 count + solutionPages);
    model.random().seed(options.seed);

    // Layouts that fail report here, not in a message box per puzzle.
    SilentUi quiet;
    Ui* previous = &model.ui();
    model.setUi(&quiet);

    std::vector<WordSearchBatchMiss> misses;
    for (int k = 0; k < count; ++k) {
        const int first = model.itemCount();
        const float top = static_cast<float>(k) * kPageHeight + kMargin;
        addHeading(model, LengthRect::mm(top, top + kHeading, kMargin, kPageWidth - kMargin),
                   withArgs(model.documentWord(ZT_NOOP("Puzzle", "Word search %1")), {std::to_string(k + 1)}));
        const float gridTop = top + kHeading + 4.0f;
        auto* puzzle = static_cast<WordSearch*>(model.createPuzzle(
            "wordsearch", LengthRect::mm(gridTop, gridTop + kGridSide, kMargin, kPageWidth - kMargin)));
        if (!puzzle)
            break;
        puzzle->setSize(options.size, options.size);
        puzzle->difficulty = options.difficulty;
        puzzle->forcelowercase = options.lower;
        puzzle->words.clear();
        for (const std::string& w : words)
            puzzle->words.push_back({w});
        if (!puzzle->generate()) {
            WordSearchBatchMiss miss{k + 1, {}};
            for (const PlacedWord& w : puzzle->words)
                if (w.xdir == 0 && w.ydir == 0)
                    miss.words.push_back(w.text);
            misses.push_back(std::move(miss));
        }

        // The word list fills the rest of the page below the grid.
        const float listTop = gridTop + kGridSide + 5.0f;
        if (PageItem* list = puzzle->getChild(0))
            list->setRect(LengthRect::mm(listTop, (static_cast<float>(k) + 1) * kPageHeight - kMargin, kMargin,
                                         kPageWidth - kMargin));
        // The solution: a quarter of a later page.
        if (PageItem* answer = puzzle->getChild(1)) {
            const int page = count + k / kSolutionsPerPage, slot = k % kSolutionsPerPage;
            const float cell = (kPageWidth - 2 * kMargin) / 2;
            const float left = kMargin + static_cast<float>(slot % 2) * cell;
            const float slotTop = static_cast<float>(page) * kPageHeight + kMargin + static_cast<float>(slot / 2) * (cell + kHeading + 10.0f);
            addHeading(model, LengthRect::mm(slotTop, slotTop + kHeading, left, left + cell - 5.0f),
                       withArgs(model.documentWord(ZT_NOOP("Puzzle", "Solution %1")), {std::to_string(k + 1)}));
            answer->setRect(LengthRect::mm(slotTop + kHeading + 2.0f, slotTop + kHeading + 2.0f + cell - 5.0f, left,
                                           left + cell - 5.0f));
            answer->setShown(true);
        }
        if (progress)
            progress(k + 1, count);
        if (laidOut)
            laidOut(first);
    }
    model.setUi(previous);
    return misses;
}

bool writeWordSearchSheets(const std::string& path, DocumentModel& model, const std::vector<std::string>& words,
                           const WordSearchBatchOptions& options, const std::function<void(int, int)>& progress,
                           std::vector<WordSearchBatchMiss>& misses, std::string& error)
{
    const auto write = [&](const std::function<bool(std::string_view)>& piece) {
        std::string pending;
        XmlTextWriter out(pending, "zentrova", piece);
        // The page count is known once the sheets are begun: the opening is
        // written with the first puzzle.
        bool opened = false;
        const auto writeAndRetire = [&](int first) {
            if (!opened)
                model.writeOpening(out);
            opened = true;
            for (int i = first; i < model.itemCount(); ++i)
                model.itemAt(i)->writeTo(out);
            model.retireItemsFrom(first);
        };
        misses = buildWordSearchSheets(model, words, options, progress, writeAndRetire);
        if (!opened)
            model.writeOpening(out);
        DocumentModel::writeClosing(out);
        return out.finish();
    };
    return compound_file::writeContents(path, write, error);
}

} // namespace zentrova
