#include "crossword/CrosswordSheets.h"

#include <algorithm>

#include "crossword/CrosswordFromList.h"
#include "crossword/NewCrosswordGroup.h"
#include "crossword/XWord.h"
#include "model/DocumentModel.h"

namespace zentrova {

namespace {
constexpr float kPageWidth = 210.0f, kPageHeight = 297.0f, kMargin = 15.0f;
constexpr int kSolutionsPerPage = 4;
} // namespace

std::vector<CrosswordSheetMiss> buildCrosswordSheets(DocumentModel& model, const std::vector<AnswerEntry>& entries,
                                                     const CrosswordSheetOptions& options, DrawingContext& measure,
                                                     const std::function<void(int, int)>& progress)
{
    const int count = std::max(options.count, 1);
    const int solutionPages = (count + kSolutionsPerPage - 1) / kSolutionsPerPage;
    model.pageLayout().setLayout("A4", LengthPoint(Length::mm(kPageWidth), Length::mm(kPageHeight)),
                                 count + solutionPages);
    std::vector<CrosswordSheetMiss> misses;
    for (int k = 0; k < count; ++k) {
        CrosswordLayoutOptions layoutOptions;
        layoutOptions.seed = options.seed + std::uint32_t(k);
        const CrosswordLayout layout = layOutAnswers(entries, layoutOptions);
        if (std::string message = unplacedMessage(entries, layout); !message.empty())
            misses.push_back({k + 1, std::move(message)});
        const CrosswordModel crossword =
            crosswordFromLayout(entries, layout, options.blocks ? EmptySquares::Blocks : EmptySquares::OutsideShape);
        const float top = float(k) * kPageHeight + kMargin;
        XWord* xword = addCrosswordGroup(model, crossword, LengthPoint(kMargin, top, Millimetres), measure);
        if (!xword)
            break;
        // The solution in a quarter of a later page, its squares as the puzzle's.
        if (PageItem* solution = xword->getChild(2)) {
            const int page = count + k / kSolutionsPerPage, slot = k % kSolutionsPerPage;
            const float quarter = (kPageWidth - 2 * kMargin) / 2;
            const float square = std::min(quarter / float(crossword.columns()), quarter / float(crossword.rows())) * 0.95f;
            const float left = kMargin + float(slot % 2) * quarter;
            const float slotTop = float(page) * kPageHeight + kMargin + float(slot / 2) * (quarter + 10.0f);
            solution->setRect(LengthRect::mm(slotTop, slotTop + square * float(crossword.rows()), left,
                                             left + square * float(crossword.columns())));
            solution->setShown(true);
        }
        if (progress)
            progress(k + 1, count);
    }
    return misses;
}

} // namespace zentrova
