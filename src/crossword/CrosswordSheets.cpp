#include "crossword/CrosswordSheets.h"

#include <algorithm>
#include <cmath>

#include "crossword/CrosswordFromList.h"
#include "crossword/NewCrosswordGroup.h"
#include "crossword/XWord.h"
#include "model/DocumentModel.h"

namespace zentrova {

namespace {
constexpr float kPageWidth = 210.0f, kPageHeight = 297.0f, kMargin = 15.0f;
constexpr int kSolutionsPerPage = 4;

// The first page below every part of the group: its grid and its two lists.
int pageAfter(const XWord& crossword, float pageHeight)
{
    float bottom = crossword.getRect().bottom.millimetres;
    for (int slot : {0, 1})
        if (const PageItem* list = crossword.getChild(slot))
            bottom = std::max(bottom, list->getRect().bottom.millimetres);
    return std::max(1, int(std::ceil(bottom / pageHeight)));
}
} // namespace

int crosswordSolutionPages(int crosswords) { return (crosswords + kSolutionsPerPage - 1) / kSolutionsPerPage; }

void showCrosswordSolutions(DocumentModel& model, const std::vector<XWord*>& crosswords, int firstPage)
{
    PageLayout& pages = model.pageLayout();
    const LengthPoint size = pages.getPageSize();
    const float width = size.x.millimetres, height = size.y.millimetres;
    const float margin = std::min(kMargin, std::min(width, height) / 8);
    const float quarter = (width - 2 * margin) / 2;
    const float rowHeight = (height - 2 * margin) / 2;
    for (std::size_t k = 0; k < crosswords.size(); ++k) {
        PageItem* solution = crosswords[k]->getChild(2);
        if (!solution)
            continue;
        const CrosswordModel& crossword = crosswords[k]->model;
        // The solution in a quarter of its page, its squares as the puzzle's.
        const int page = firstPage + int(k) / kSolutionsPerPage, slot = int(k) % kSolutionsPerPage;
        const float room = std::min(quarter, rowHeight - 10.0f);
        const float square =
            std::min(room / float(std::max(crossword.columns(), 1)), room / float(std::max(crossword.rows(), 1))) *
            0.95f;
        const float left = margin + float(slot % 2) * quarter;
        const float top = float(page) * height + margin + float(slot / 2) * rowHeight;
        solution->setRect(LengthRect::mm(top, top + square * float(crossword.rows()), left,
                                         left + square * float(crossword.columns())));
        solution->setShown(true);
    }
    pages.setLayout(pages.getPageSizeName(), size, firstPage + crosswordSolutionPages(int(crosswords.size())));
}

std::vector<CrosswordSheetMiss> buildCrosswordSheets(DocumentModel& model, const std::vector<AnswerEntry>& entries,
                                                     const CrosswordSheetOptions& options, DrawingContext& measure,
                                                     const std::function<void(int, int)>& progress)
{
    const int count = std::max(options.count, 1);
    // Room for every group to take two pages while they are laid out; the
    // count is set to what they took at the end.
    const LengthPoint a4(Length::mm(kPageWidth), Length::mm(kPageHeight));
    model.pageLayout().setLayout("A4", a4, 2 * count + 1);
    std::vector<CrosswordSheetMiss> misses;
    std::vector<XWord*> crosswords;
    int page = 0; // the first page no group has used
    for (int k = 0; k < count; ++k) {
        CrosswordLayoutOptions layoutOptions;
        layoutOptions.seed = options.seed + std::uint32_t(k);
        const CrosswordLayout layout = layOutAnswers(entries, layoutOptions);
        if (std::string message = unplacedMessage(entries, layout); !message.empty())
            misses.push_back({k + 1, std::move(message)});
        const CrosswordModel crossword =
            crosswordFromLayout(entries, layout, options.blocks ? EmptySquares::Blocks : EmptySquares::OutsideShape);
        // A list longer than a page may take more than two.
        if (model.pageLayout().getPageCount() < page + 3)
            model.pageLayout().setLayout("A4", a4, page + 3 + 2 * (count - k));
        const float top = float(page) * kPageHeight + kMargin;
        XWord* xword = addCrosswordGroup(model, crossword, LengthPoint(kMargin, top, Millimetres), measure);
        if (!xword)
            break;
        crosswords.push_back(xword);
        page = std::max(page + 1, pageAfter(*xword, kPageHeight));
        if (progress)
            progress(k + 1, count);
        // Past the limit the sheets are refused whatever follows.
        if (page + crosswordSolutionPages(k + 1) > kMaxPageCount)
            break;
    }
    showCrosswordSolutions(model, crosswords, page);
    return misses;
}

} // namespace zentrova
