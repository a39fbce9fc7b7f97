/*
 * Builds sheets of crosswords on A4 pages and then their solutions. Each crossword is laid out
 * into the space from the top of its first page, and its group is added. The next crossword starts
 * on the page after the lowest part of that group. Solutions go on the pages that follow, one, two
 * or four to a page as solutionSlots picks. showCrosswordSolutions and crosswordSolutionPages both
 * use that choice, so the page count they give agrees.
 */
#include "crossword/CrosswordSheets.h"

#include <algorithm>
#include <cmath>

#include "crossword/CrosswordFromList.h"
#include "crossword/CrosswordGroupFit.h"
#include "crossword/NewCrosswordGroup.h"
#include "crossword/XWord.h"
#include "model/DocumentModel.h"

namespace zentrova {

namespace {
// A4 and its margin, in millimetres.
constexpr float kPageWidth = 210.0f, kPageHeight = 297.0f, kMargin = 15.0f;

// The first page below every part of the group: its grid and its two lists.
int pageAfter(const XWord& crossword, float pageHeight)
{
    // Bottoms count from the top of the first page, as each page's top is page times the page
    // height.
    float bottom = crossword.getRect().bottom.millimetres;
    for (int slot : {0, 1})
        if (const PageItem* list = crossword.getChild(slot))
            bottom = std::max(bottom, list->getRect().bottom.millimetres);
    // The index of the first page wholly below the group: a bottom at 320 mm on 297 mm pages gives
    // ceil(1.08) = 2; never less than 1.
    return std::max(1, int(std::ceil(bottom / pageHeight)));
}

// How solutions share a page: columns x rows of equal slots.
struct SolutionSlots {
    int columns = 1, rows = 1;
    int perPage() const { return columns * rows; }
};
// From fewest to most solutions per page.
constexpr SolutionSlots kSlotChoices[] = {{1, 1}, {1, 2}, {2, 2}};
constexpr float kSolutionGapMm = 10.0f;

// The usual margin, or an eighth of the shorter side on pages too small for it.
float pageMargin(const LengthPoint& size) { return std::min(kMargin, std::min(size.x.millimetres, size.y.millimetres) / 8); }

// The square of a solution in one slot of a page.
float solutionSquare(const CrosswordModel& crossword, SolutionSlots slots, const LengthPoint& size)
{
    const float margin = pageMargin(size);
    // A slot is the page less both margins and the gaps between slots, shared out: A4 with 2
    // columns gives (210 - 30 - 10) / 2 = 85 mm.
    const float slotW = (size.x.millimetres - 2 * margin - float(slots.columns - 1) * kSolutionGapMm) / float(slots.columns);
    const float slotH = (size.y.millimetres - 2 * margin - float(slots.rows - 1) * kSolutionGapMm) / float(slots.rows);
    // The square is capped at the largest size and held by both the slot's width and height; an 85
    // mm slot for 15 columns gives about 5.67 mm.
    return std::min({kSolutionMaxCellMm, slotW / float(std::max(crossword.columns(), 1)),
                     slotH / float(std::max(crossword.rows(), 1))});
}

SolutionSlots solutionSlots(const std::vector<XWord*>& crosswords, const LengthPoint& size)
{
    SolutionSlots best = kSlotChoices[0];
    // Rounds up: 5 crosswords at 4 a page take 2 pages.
    const auto pages = [&](SolutionSlots s) { return (int(crosswords.size()) + s.perPage() - 1) / s.perPage(); };
    for (const SolutionSlots slots : kSlotChoices) {
        bool readable = true;
        for (const XWord* x : crosswords)
            readable = readable && solutionSquare(x->model, slots, size) >= kSolutionMinCellMm;
        // Strict < keeps the earlier choice on a tie, which has fewer to a page and larger
        // squares; if no choice is readable, one to a page stays.
        if (readable && pages(slots) < pages(best))
            best = slots;
    }
    return best;
}
} // namespace

int crosswordSolutionPages(const std::vector<XWord*>& crosswords, const LengthPoint& pageSize)
{
    const int perPage = solutionSlots(crosswords, pageSize).perPage();
    return (int(crosswords.size()) + perPage - 1) / perPage;
}

void showCrosswordSolutions(DocumentModel& model, const std::vector<XWord*>& crosswords, int firstPage)
{
    PageLayout& pages = model.pageLayout();
    const LengthPoint size = pages.getPageSize();
    const float width = size.x.millimetres, height = size.y.millimetres, margin = pageMargin(size);
    const SolutionSlots slots = solutionSlots(crosswords, size);
    // The step between slots, one slot plus one gap, since (width - 2m + gap) / columns equals the
    // slot width plus the gap.
    const float slotW = (width - 2 * margin + kSolutionGapMm) / float(slots.columns);
    const float slotH = (height - 2 * margin + kSolutionGapMm) / float(slots.rows);
    for (std::size_t k = 0; k < crosswords.size(); ++k) {
        // Child 2 holds the solution; a group without one is skipped but still takes its slot.
        PageItem* solution = crosswords[k]->getChild(2);
        if (!solution)
            continue;
        const CrosswordModel& crossword = crosswords[k]->model;
        const int page = firstPage + int(k) / slots.perPage(), slot = int(k) % slots.perPage();
        const float square = solutionSquare(crossword, slots, size);
        const float w = square * float(crossword.columns()), h = square * float(crossword.rows());
        // Centred across the slot's own width, the step less the gap.
        const float left = margin + float(slot % slots.columns) * slotW + (slotW - kSolutionGapMm - w) / 2;
        // Solutions are set at the top of their slot, not centred down it.
        const float top = float(page) * height + margin + float(slot / slots.columns) * slotH;
        solution->setRect(LengthRect::mm(top, top + h, left, left + w));
        solution->setShown(true);
    }
    // The page count ends with the last page of solutions.
    pages.setLayout(pages.getPageSizeName(), size, firstPage + crosswordSolutionPages(crosswords, size));
}

std::vector<CrosswordSheetMiss> buildCrosswordSheets(DocumentModel& model, const std::vector<AnswerEntry>& entries,
                                                     const CrosswordSheetOptions& options, DrawingContext& measure,
                                                     const std::function<void(int, int)>& progress)
{
    // At least one crossword is built.
    const int count = std::max(options.count, 1);
    // Room for every group to take two pages while they are laid out; the
    // count is set to what they took at the end.
    const LengthPoint a4(Length::mm(kPageWidth), Length::mm(kPageHeight));
    // Room for every group to take two pages, plus one.
    model.pageLayout().setLayout("A4", a4, 2 * count + 1);
    std::vector<CrosswordSheetMiss> misses;
    std::vector<XWord*> crosswords;
    int page = 0; // the first page no group has used
    for (int k = 0; k < count; ++k) {
        // A list longer than a page may take more than two.
        if (model.pageLayout().getPageCount() < page + 3)
            model.pageLayout().setLayout("A4", a4, page + 3 + 2 * (count - k));
        const float pageTop = float(page) * kPageHeight;
        // The group's space runs from margin to margin on its first page.
        CrosswordGroupSpace space{LengthRect::mm(pageTop + kMargin, pageTop + kPageHeight - kMargin, kMargin,
                                                 kPageWidth - kMargin),
                                  kPageHeight};
        space.centreGridOverLists = true;
        // The area's top moves down by what addPlainTextBox returns plus the group gap, so the
        // title sits above the grid.
        if (!options.title.empty())
            space.area.top = Length::mm(space.area.top.millimetres +
                                        addPlainTextBox(model, measure, options.title, kPuzzleTitlePoints, true,
                                                        space.area.top.millimetres, space.area) +
                                        kGroupGapMm);
        CrosswordLayoutOptions layoutOptions;
        // Each crossword gets its own seed, so a sheet's layouts differ but repeat with the same
        // options.
        layoutOptions.seed = options.seed + std::uint32_t(k);
        const CrosswordLayout layout = layOutForPage(entries, layoutOptions, measure, space, model.language());
        // Crosswords are numbered from 1 in the misses.
        if (std::string message = unplacedMessage(entries, layout); !message.empty())
            misses.push_back({k + 1, std::move(message)});
        const CrosswordModel crossword =
            crosswordFromLayout(entries, layout, options.blocks ? EmptySquares::Blocks : EmptySquares::OutsideShape);
        XWord* xword = addCrosswordGroup(model, crossword, space, measure);
        // A group that cannot be added ends the sheets; the solutions are still shown for those
        // built.
        if (!xword)
            break;
        crosswords.push_back(xword);
        // At least one page further, even when pageAfter points at an earlier page.
        page = std::max(page + 1, pageAfter(*xword, kPageHeight));
        if (progress)
            progress(k + 1, count);
        // Past the limit the sheets are refused whatever follows.
        if (page + crosswordSolutionPages(crosswords, a4) > kMaxPageCount)
            break;
    }
    showCrosswordSolutions(model, crosswords, page);
    return misses;
}

} // namespace zentrova
