#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/DocumentModel.h"
#include "model/PageIndex.h"
#include "model/TextBox.h"

using namespace zentrova;

namespace {

// Three A4 pages, 297 mm each, down the column.
class PageIndexTest : public ::testing::Test {
protected:
    PageIndexTest() { model.pageLayout().setLayout("A4", LengthPoint(210.0f, 297.0f, Millimetres), 3); }

    PageItem* box(float top, float bottom)
    {
        return model.createItem("textbox", LengthRect::mm(top, bottom, 20, 190), 0);
    }

    // Which of the given items the index lists on each page.
    std::vector<std::vector<PageItem*>> pagesOf(const std::vector<PageItem*>& watched) const
    {
        const PageIndex index(model);
        std::vector<std::vector<PageItem*>> pages;
        for (int page = 0; page < 3; ++page) {
            std::vector<PageItem*> on;
            for (PageItem* item : index.itemsOn(page))
                if (std::find(watched.begin(), watched.end(), item) != watched.end())
                    on.push_back(item);
            pages.push_back(on);
        }
        return pages;
    }

    DocumentModel model;
};

using Pages = std::vector<std::vector<PageItem*>>;

TEST_F(PageIndexTest, ListsExactlyTheItemsReachingEachPageInDrawingOrder)
{
    PageItem* first = box(50, 100);
    PageItem* acrossBreak = box(280, 320);
    PageItem* third = box(650, 700);
    PageItem* hidden = box(60, 90);
    hidden->setShown(false);
    PageItem* beside = model.createItem("textbox", LengthRect::mm(50, 100, 400, 450), 0);
    PageItem* belowAll = box(1000, 1050);
    PageItem* onTopOfFirst = box(70, 80);

    const std::vector<PageItem*> all{first, acrossBreak, third, hidden, beside, belowAll, onTopOfFirst};
    EXPECT_EQ(pagesOf(all), (Pages{{first, acrossBreak, onTopOfFirst}, {acrossBreak}, {third}}));
}

TEST_F(PageIndexTest, AMovedOrResizedItemIsFoundOnItsNewPage)
{
    PageItem* moved = box(50, 100);
    PageItem* resized = box(350, 400);
    ASSERT_EQ(pagesOf({moved, resized}), (Pages{{moved}, {resized}, {}}));

    moved->setRect(LengthRect::mm(650, 700, 20, 190));
    resized->setRect(LengthRect::mm(350, 640, 20, 190));
    EXPECT_EQ(pagesOf({moved, resized}), (Pages{{}, {resized}, {moved, resized}}));
}

TEST_F(PageIndexTest, TextRunningOnBelowItsBoxReachesThePageItRunsInto)
{
    // Sixteen lines of 10 points run on some 40 mm below the box, over the break.
    auto* overflowing = static_cast<TextBox*>(box(250, 270));
    std::string lines;
    for (int i = 0; i < 16; ++i)
        lines += "line\r\n";
    overflowing->text = lines;
    EXPECT_EQ(pagesOf({overflowing}), (Pages{{overflowing}, {overflowing}, {}}));
}

TEST_F(PageIndexTest, AnItemAcrossManyPagesOrAbsurdlyFarIsListedWhereItReaches)
{
    model.pageLayout().setLayout("A4", LengthPoint(210.0f, 297.0f, Millimetres), 2'000'000'000);
    PageItem* tall = model.createItem("textbox", LengthRect::mm(100, 1e12f, 20, 190), 0);
    PageItem* small = box(700, 720);
    const PageIndex index(model);
    EXPECT_EQ(index.itemsOn(0), std::vector<PageItem*>{tall});
    EXPECT_EQ(index.itemsOn(2), (std::vector<PageItem*>{tall, small}));
    EXPECT_EQ(index.itemsOn(1'999'999'999), std::vector<PageItem*>{tall});
}

TEST(DocumentModelIdsTest, AnIdChangedOrRemovedIsFoundWhereItNowIs)
{
    DocumentModel model;
    PageItem* a = model.createItem("textbox", LengthRect::mm(0, 10, 0, 10), 0);
    PageItem* b = model.createItem("textbox", LengthRect::mm(0, 10, 0, 10), 0);
    const int oldId = a->getId();
    ASSERT_EQ(model.findItemById(oldId), a);
    const int newId = b->getId() == 7 || oldId == 7 ? 8 : 7;
    a->setId(newId);
    EXPECT_EQ(model.findItemById(oldId), nullptr);
    EXPECT_EQ(model.findItemById(newId), a);

    model.selectOnly(0);
    model.deleteSelection();
    EXPECT_EQ(model.findItemById(newId), nullptr);
    EXPECT_EQ(model.findItemById(b->getId()), b);
    for (int i = 0; i < 500; ++i)
        EXPECT_NE(model.nextId(), b->getId());
}

} // namespace
