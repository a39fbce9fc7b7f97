/*
 * Tests the undo history kept over a document model. Each record(name) call stores the document as
 * it stands after an action, under that name. undo and redo move the model between stored states,
 * and the menu labels carry the name of the step they would take. Changes made without a record
 * are stored with the next record. reset makes the current content the single base state. The
 * history is limited in how many states it keeps, which the tests count through entryCount and
 * undoSteps.
 */
#include <gtest/gtest.h>

#include "model/DocumentModel.h"
#include "model/DocumentText.h"
#include "model/UndoHistory.h"

using namespace zentrova;

namespace {

class UndoHistoryTest : public ::testing::Test {
protected:
    // Starting from reset gives every test one base state for the empty document.
    UndoHistoryTest() { history.reset(); }

    float leftOfFirst() const { return model.itemAt(0)->getRect().left.millimetres; }

    // Undoes until nothing is left, leaving the model at the oldest kept state, and returns how
    // many steps that took.
    int undoSteps()
    {
        int n = 0;
        while (history.canUndo()) {
            history.undo();
            ++n;
        }
        return n;
    }

    // The model must be declared before the history: history{model} binds to it, and members are
    // initialised in declaration order.
    DocumentModel model;
    UndoHistory history{model};
};

} // namespace

TEST_F(UndoHistoryTest, NewDocumentHasNothingToUndoOrRedo)
{
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.undoName(), "");
    EXPECT_EQ(history.undoLabel(), "Undo\tCtrl+Z");
    EXPECT_EQ(history.redoLabel(), "Redo\tCtrl+Y");

    const std::string before = documentText(model);
    // With nothing recorded, undo and redo change nothing; the document text before and after
    // shows this.
    history.undo();
    history.redo();
    EXPECT_EQ(documentText(model), before);
}

TEST_F(UndoHistoryTest, UndoAndRedoAMoveWithTheirLabels)
{
    model.createPuzzle("textbox", LengthRect::mm(10, 30, 10, 50))->setSelected(true);
    history.record("Add Item");
    // In LengthRect::mm the third value is the left edge, as leftOfFirst reads it, so the move
    // goes from left 10 to left 70.
    model.itemAt(0)->setRect(LengthRect::mm(10, 30, 70, 110));
    history.record("Move");
    const int id = model.itemAt(0)->getId();
    EXPECT_EQ(history.undoLabel(), "Undo Move\tCtrl+Z");

    history.undo();
    ASSERT_EQ(model.itemCount(), 1);
    EXPECT_FLOAT_EQ(leftOfFirst(), 10);
    // Undo brings back the same item id and its selected flag, not just its position.
    EXPECT_EQ(model.itemAt(0)->getId(), id);
    EXPECT_TRUE(model.itemAt(0)->isSelected());
    EXPECT_EQ(history.undoLabel(), "Undo Add Item\tCtrl+Z");
    EXPECT_EQ(history.redoLabel(), "Redo Move\tCtrl+Y");

    history.redo();
    EXPECT_FLOAT_EQ(leftOfFirst(), 70);
    EXPECT_FALSE(history.canRedo());

    history.undo();
    history.undo();
    EXPECT_EQ(model.itemCount(), 0);
    EXPECT_EQ(history.redoLabel(), "Redo Add Item\tCtrl+Y");
    EXPECT_EQ(history.undoLabel(), "Undo\tCtrl+Z");
}

TEST_F(UndoHistoryTest, RecordingAfterUndoDiscardsTheRedoStates)
{
    model.createPuzzle("textbox", LengthRect::mm(10, 30, 10, 50));
    history.record("Add Item");
    model.itemAt(0)->setRect(LengthRect::mm(10, 30, 70, 110));
    history.record("Move");
    // After undoing Move, recording Add Item drops Move from redo. That leaves three entries
    // (base, Add Item, Add Item) and two undo steps.
    history.undo();
    model.createPuzzle("textbox", LengthRect::mm(0, 5, 0, 5));
    history.record("Add Item");

    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.redoLabel(), "Redo\tCtrl+Y");
    EXPECT_EQ(history.entryCount(), 3u);
    EXPECT_EQ(undoSteps(), 2);
}

TEST_F(UndoHistoryTest, KeepsNineUndoSteps)
{
    // Ten records on top of the base would make eleven states, but only ten are kept. That gives
    // nine undo steps, and the first add is folded into the base, leaving item 1 in place.
    for (int i = 1; i <= 10; ++i) {
        model.createItem("textbox", LengthRect::mm(0, 1, float(i), float(i) + 1), i);
        history.record("Add Item");
    }
    EXPECT_EQ(history.entryCount(), 10u);
    EXPECT_EQ(undoSteps(), 9);
    ASSERT_EQ(model.itemCount(), 1) << "the first action can no longer be undone";
    EXPECT_EQ(model.itemAt(0)->getId(), 1);
}

TEST_F(UndoHistoryTest, UnrecordedChangesAreUndoneWithTheNextAction)
{
    // Zoom, page layout and grid size change with no record of their own. Undoing the next
    // recorded action takes back the layout and grid together with the added item.
    model.transform(ScreenContext).setZoom(3);
    model.pageLayout().setLayout("Letter", LengthPoint(8.5f, 11.0f, Inches), 2);
    model.setGridSize(Length::mm(5));
    model.createPuzzle("textbox", LengthRect::mm(10, 30, 10, 50));
    history.record("Add Item");

    history.undo();
    EXPECT_EQ(model.itemCount(), 0);
    EXPECT_EQ(model.pageLayout().getPageSizeName(), "A4");
    EXPECT_EQ(model.pageLayout().getPageCount(), 1);
    EXPECT_FLOAT_EQ(model.gridSize().millimetres, 2);
    EXPECT_FLOAT_EQ(model.transform(ScreenContext).zoom, 3) << "the view is not part of the document";

    history.redo();
    EXPECT_EQ(model.pageLayout().getPageSizeName(), "Letter");
    EXPECT_FLOAT_EQ(model.gridSize().millimetres, 5);
}

TEST_F(UndoHistoryTest, ResetMakesTheCurrentContentTheBase)
{
    model.createPuzzle("textbox", LengthRect::mm(10, 30, 10, 50));
    history.record("Add Item");
    // After reset, the recorded item stays in the document but can no longer be undone, and only
    // one state remains.
    history.reset();
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(history.entryCount(), 1u);
    EXPECT_EQ(model.itemCount(), 1);
}
