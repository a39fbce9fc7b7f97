/*
 * Tests the tree-structured property dialog. Pages are registered with addPage, optionally under a
 * parent page. The dialog loads a page's controls only when the page is first shown in a run. On
 * OK, each opened page checks its controls and writes them back to its members, while pages never
 * shown keep whatever the caller set. DialogSession stands in for the user: it shows pages by
 * caption, edits their controls, presses OK or Cancel, and records each refusal a page gives.
 */
#include <gtest/gtest.h>

#include "dialogs/CFillPage.h"
#include "dialogs/LineStylePages.h"
#include "dialogs/TextPage.h"
#include "dialogs/TextStylePage.h"
#include "dialogs/TreePropertyDialog.h"
#include "support/ScriptedUi.h"

using namespace zentrova;
using zentrova::test::DialogSession;

namespace {

// Counts the page's load and finishing steps.
class ProbePage : public CSAPrefsSubDlg {
public:
    ProbePage() : CSAPrefsSubDlg(999) {}
    void loadControls() override { ++loads; }
    void onOk() override { ++oks; }
    void onCancel() override { ++cancels; }
    // Counters raised by the overridden steps, so a test can see which pages were loaded, finished
    // with OK, or cancelled.
    int loads = 0, oks = 0, cancels = 0;
};

// Text, Font, Fill, Border as a text box's properties have them.
struct FourPages : ::testing::Test {
    TreePropertyDialog dialog;
    TextPage text;
    TextStylePage style;
    CFillPage fill;
    BorderPage border;

    void SetUp() override
    {
        text.text = "Hello\r\nthere";
        style.justification = 2;
        style.font = defaultArialFont(-12);
        fill.fillColour = 0x123456;
        fill.fillShown = 1;
        border.borderShown = 1;
        border.borderWidth = 0; // below the field's minimum: must survive when never shown
        dialog.addPage(text, "Text");
        dialog.addPage(style, "Font");
        dialog.addPage(fill, "Fill");
        dialog.addPage(border, "Border");
    }
};

TEST_F(FourPages, PagesNeverShownKeepTheCallersValues)
{
    dialog.open();
    DialogSession user(dialog);
    // Only the Text page is shown, so the other pages' controls never load and OK leaves their
    // members as set in SetUp.
    user.show<TextPage>("Text").editText = "Changed";
    ASSERT_TRUE(user.pressOk());

    EXPECT_EQ(text.text, "Changed");
    EXPECT_EQ(style.justification, 2);
    EXPECT_EQ(style.font, defaultArialFont(-12));
    EXPECT_EQ(fill.fillColour, 0x123456u);
    EXPECT_EQ(fill.fillShown, 1);
    EXPECT_EQ(border.borderShown, 1);
    EXPECT_EQ(border.borderWidth, 0.0f);
}

TEST_F(FourPages, ARefusingPageThatIsNotCurrentBecomesCurrentAndTheDialogStaysOpen)
{
    dialog.open();
    DialogSession user(dialog);
    user.show<CFillPage>("Fill").fillChecked = false;
    // The width text "0" lies below the field's minimum, so the Border page will refuse. Showing
    // Text afterwards makes Border not current when OK is pressed.
    user.show<BorderPage>("Border").controls.widthText = "0";
    user.show<TextPage>("Text");
    ASSERT_EQ(dialog.currentPage(), 0);

    // OK fails with exactly one refusal, from page 3, carrying the message and the control that
    // refused.
    EXPECT_FALSE(user.pressOk());
    ASSERT_EQ(user.refusals.size(), 1u);
    EXPECT_EQ(user.refusals[0].page, 3);
    EXPECT_EQ(user.refusals[0].refusal,
              (Refusal{"Please enter a number between 0.0001 and 1000.", LineControls::kWidthEdit}));
    EXPECT_TRUE(dialog.isOpen());
    EXPECT_EQ(dialog.currentPage(), 3);
    EXPECT_EQ(dialog.captionText(), "Border");

    // The typed text survives the refusal; the upper limit is accepted.
    EXPECT_EQ(border.controls.widthText, "0");
    border.controls.widthText = "1000";
    // The second OK succeeds with the upper limit. The Fill box unchecked before the first,
    // refused OK is still written back as fillShown 0.
    EXPECT_TRUE(user.pressOk());
    EXPECT_EQ(border.borderWidth, 1000.0f);
    EXPECT_EQ(fill.fillShown, 0);
}

TEST_F(FourPages, CancelLeavesEveryMemberAsTheCallerSetIt)
{
    dialog.open();
    DialogSession user(dialog);
    user.show<BorderPage>("Border").controls.widthText = "3";
    user.show<CFillPage>("Fill").fillChecked = false;
    // Cancel writes nothing back: the typed width "3" and the unchecked fill never reach the
    // members.
    user.pressCancel();
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(border.borderWidth, 0.0f);
    EXPECT_EQ(fill.fillShown, 1);
}

TEST(TreePropertyDialog, BuildsTheTreeFromParentsAddedEarlier)
{
    BlankPage grid, words;
    CFillPage gridFill, wordsFill, orphan;
    TreePropertyDialog dialog;
    EXPECT_EQ(dialog.title(), "Untitled");
    dialog.addPage(grid, "Puzzle Grid");
    dialog.addPage(gridFill, "Fill", &grid);
    dialog.addPage(orphan, "Orphan", &words); // parent added later: root
    dialog.addPage(words, "Word List");
    dialog.addPage(wordsFill, "Fill", &words);

    // Indices follow add order: grid 0, gridFill 1, orphan 2, words 3, wordsFill 4. A root has
    // parent -1.
    EXPECT_EQ(dialog.parentIndex(0), -1);
    EXPECT_EQ(dialog.parentIndex(1), 0);
    EXPECT_EQ(dialog.parentIndex(2), -1);
    EXPECT_EQ(dialog.parentIndex(4), 3);
    EXPECT_EQ(dialog.entry(1).resourceId, CFillPage::kResource);

    // The start page is chosen by its object, and open makes it current: index 4 here.
    dialog.setStartPage(wordsFill);
    dialog.open();
    EXPECT_EQ(dialog.currentPage(), 4);
    // Once the dialog is open, addPage refuses and the count stays 5. showPage(5) is past the last
    // index, so it fails and page 4 stays current.
    EXPECT_FALSE(dialog.addPage(orphan, "Late"));
    EXPECT_EQ(dialog.pageCount(), 5);
    EXPECT_FALSE(dialog.showPage(5));
    EXPECT_EQ(dialog.currentPage(), 4);
}

TEST(TreePropertyDialog, LoadsAPageOnceWhenFirstShownAndFinishesOnlyOpenedPages)
{
    ProbePage a, b, never;
    TreePropertyDialog dialog;
    dialog.addPage(a, "A");
    dialog.addPage(b, "B");
    dialog.addPage(never, "Never");
    dialog.open();
    EXPECT_EQ(a.loads, 1);
    // open already loaded page 0; choosing it again does not reload, and going back and forth
    // loads each page only once.
    dialog.selectPage(0); // the current page again: no reload
    dialog.selectPage(1);
    dialog.selectPage(0);
    dialog.selectPage(1);
    EXPECT_EQ(a.loads, 1);
    EXPECT_EQ(b.loads, 1);
    EXPECT_FALSE(dialog.ok());
    // Only the two shown pages get onOk; the never-shown page gets no call of any kind.
    EXPECT_EQ(a.oks + b.oks, 2);
    EXPECT_EQ(never.loads + never.oks + never.cancels, 0);

    // A second run starts from the members again.
    dialog.open();
    // Reopening reloads page A, so it loads twice in all. Cancel reaches only A, the one page
    // shown in this second run.
    dialog.cancel();
    EXPECT_EQ(a.loads, 2);
    EXPECT_EQ(a.cancels, 1);
    EXPECT_EQ(b.cancels, 0);
}

} // namespace
