/*
 * Drives the measurement dialogs (grid settings, page setup and units) through their real modal
 * windows with gtest and QTest. ModalScript polls on a timer for the active modal widget and hands
 * it to the current step. A step returns false to be offered a later window, so steps complete
 * strictly in order. Each test fills a model, builds its script, then makes the blocking run call.
 * Afterwards it checks that the script finished and what the model now holds.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "dialogs/GridSettingsModel.h"
#include "dialogs/PageSetupModel.h"
#include "dialogs/UnitsModel.h"
#include "dialogs/qt/MeasureDialog.h"
#include "dialogs/qt/MeasureDialogs.h"
#include "model/PageLayout.h"

using namespace zentrova;

namespace {

// Runs `steps` one after another, each once the modal window it wants is up.
class ModalScript {
public:
    using Step = std::function<bool(QWidget* modal)>; // true when done with it
    // The timer starts here, so the script must exist before the blocking run call opens the first
    // dialog; its ticks then arrive through that dialog's event loop.
    explicit ModalScript(std::vector<Step> s) : steps(std::move(s))
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { tick(); });
        timer.start(10);
    }
    // True once every step has returned true; a script that ran out of tries stays false, so the
    // test's check on it fails.
    bool finished() const { return next == steps.size(); }

private:
    void tick()
    {
        // At one tick every 10 ms, the cap of 1000 tries stops polling after about ten seconds
        // when an expected window never shows.
        if (finished() || ++tries > 1000) {
            timer.stop();
            return;
        }
        // A step that finds another kind of window returns false and keeps its turn for a later
        // tick.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && steps[next](modal))
            ++next;
    }
    std::vector<Step> steps;
    std::size_t next = 0;
    int tries = 0;
    QTimer timer;
};

// Takes the first QDialogButtonBox under the dialog and clicks its OK button, as a mouse click
// would.
void pressOk(QWidget* dialog)
{
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

// Selecting everything first makes the typed keys replace the field's text instead of adding to
// it.
void retype(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

TEST(MeasureDialogView, RefusalKeepsTheGridDialogOpenOnTheField)
{
    GridSettingsModel model;
    model.gridValue = 2;
    model.unitName = "mm";
    QString told;
    bool stayedOnField = false;
    ModalScript script({
        [](QWidget* w) {
            auto* dialog = qobject_cast<MeasureDialog*>(w);
            if (!dialog)
                return false;
            EXPECT_EQ(dialog->windowTitle(), "Grid settings");
            auto* edit = qobject_cast<QLineEdit*>(dialog->control(GridSettingsModel::kGridEdit));
            EXPECT_EQ(edit->text(), "2");
            retype(edit, "0.005");
            // OK is pressed from a zero-delay timer so this step returns and the script advances
            // before the refusal box starts its own nested loop. Clicked here, the box would open
            // inside this step and the next tick would offer it to this same step again.
            QTimer::singleShot(0, [dialog] { pressOk(dialog); });
            return true;
        },
        [&told](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box)
                return false;
            told = box->text();
            box->accept();
            return true;
        },
        [&stayedOnField](QWidget* w) {
            auto* dialog = qobject_cast<MeasureDialog*>(w);
            if (!dialog)
                return false;
            auto* edit = qobject_cast<QLineEdit*>(dialog->control(GridSettingsModel::kGridEdit));
            // The refusal must hand focus back to the grid field with the refused text selected,
            // so typing replaces it.
            stayedOnField = dialog->focusWidget() == edit && edit->selectedText() == "0.005";
            retype(edit, "0.1");
            // Clicked directly here because 0.1 is accepted and no further window opens.
            pressOk(dialog);
            return true;
        },
    });
    EXPECT_TRUE(runGridSettingsDialog(model, nullptr));
    EXPECT_TRUE(script.finished());
    // 0.005 lies below the 0.01 lower bound named in the message, so the first OK is refused.
    EXPECT_EQ(told, "Please enter a number between 0.01 and 20.");
    EXPECT_TRUE(stayedOnField);
    EXPECT_FLOAT_EQ(model.gridValue, 0.1f);
}

TEST(MeasureDialogView, PageSetupShowsNamedSizesInInchesAndCancelKeepsTheMembers)
{
    std::vector<PaperChoice> papers;
    for (const NamedPaperSize& p : kPaperSizes)
        papers.push_back({p.name, p.widthMm, p.heightMm});
    PageSetupModel model(papers, 1);
    model.sizeName = "A4";
    // 8.267716 inches is 210 mm divided by 25.4, so the A4 width shows in the field as "8.26772".
    model.width = 8.267716f;
    model.height = 11.692914f;
    model.pages = 2;
    ModalScript script({[](QWidget* w) {
        auto* dialog = qobject_cast<MeasureDialog*>(w);
        if (!dialog)
            return false;
        auto* list = qobject_cast<QComboBox*>(dialog->control(PageSetupModel::kSizeList));
        auto* width = qobject_cast<QLineEdit*>(dialog->control(PageSetupModel::kWidthEdit));
        auto* height = qobject_cast<QLineEdit*>(dialog->control(PageSetupModel::kHeightEdit));
        EXPECT_EQ(list->currentText(), "A4");
        EXPECT_EQ(width->text(), "8.26772");
        // While a named size is chosen, its width cannot be edited.
        EXPECT_FALSE(width->isEnabled());
        // The entry at index 2 fills both fields in inches, here 8.5 by 11. Moving back to index 0
        // then makes the width editable again.
        list->setCurrentIndex(2);
        EXPECT_EQ(width->text(), "8.5");
        EXPECT_EQ(height->text(), "11");
        list->setCurrentIndex(0);
        EXPECT_TRUE(width->isEnabled());
        // Rejecting must leave the model as it was, even though the list and fields were changed.
        dialog->reject();
        return true;
    }});
    EXPECT_FALSE(runPageSetupDialog(model, nullptr));
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(model.pages, 2);
    EXPECT_FLOAT_EQ(model.width, 8.267716f);
}

TEST(MeasureDialogView, PageSetupChoosesTheDocumentsLanguageByKeyboard)
{
    std::vector<PaperChoice> papers;
    for (const NamedPaperSize& p : kPaperSizes)
        papers.push_back({p.name, p.widthMm, p.heightMm});
    PageSetupModel model(papers, 0);
    model.sizeName = "A4";
    model.width = 210;
    model.height = 297;
    model.language = "de";
    QStringList offered;
    ModalScript script({[&offered](QWidget* w) {
        auto* dialog = qobject_cast<MeasureDialog*>(w);
        if (!dialog)
            return false;
        // Mnemonics reach only the active window.
        dialog->activateWindow();
        // If activation has not yet taken effect, the step returns false and tries again on a
        // later tick.
        if (!dialog->isActiveWindow())
            return false;
        auto* list = qobject_cast<QComboBox*>(dialog->control(PageSetupModel::kLanguageList));
        for (int i = 0; i < list->count(); ++i)
            offered << list->itemText(i);
        EXPECT_EQ(list->currentText(), "Deutsch");
        // Alt+L reaches the list; the next language down is chosen and Enter is OK.
        QTest::keyClick(dialog->focusWidget(), Qt::Key_L, Qt::AltModifier);
        EXPECT_EQ(dialog->focusWidget(), list);
        // Down from "Deutsch" reaches "Español", which the model stores as "es".
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        return true;
    }});
    EXPECT_TRUE(runPageSetupDialog(model, nullptr));
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(offered, QStringList({"English", "Deutsch", "Español", "Français"}));
    EXPECT_EQ(model.language, "es");
}

TEST(MeasureDialogView, UnitsDialogHandsBackTheChosenUnit)
{
    UnitsModel model;
    model.unitIndex = 0;
    ModalScript script({[](QWidget* w) {
        auto* dialog = qobject_cast<MeasureDialog*>(w);
        if (!dialog)
            return false;
        auto* list = qobject_cast<QComboBox*>(dialog->control(UnitsModel::kUnitList));
        EXPECT_EQ(list->currentText(), "mm");
        list->setCurrentIndex(1);
        pressOk(dialog);
        return true;
    }});
    EXPECT_TRUE(runUnitsDialog(model, nullptr));
    // Index 1 of the unit list goes back into the model only because OK was pressed.
    EXPECT_EQ(model.unitIndex, 1);
}
