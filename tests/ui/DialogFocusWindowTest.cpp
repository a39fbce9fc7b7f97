#include "MainWindowFixture.h"
#include "WhenModal.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "model/TextBox.h"
#include "platform/QtUi.h"
#include "model/TextBoxKind.h"

using namespace zentrova;
using namespace zentrova::test;

namespace {

// Every dialog of the window opens with the focus in its first input field:
// what a user types at once lands there, and Enter (or OK) takes it.
class DialogFocusWindow : public MainWindowFixture {
protected:
    DialogFocusWindow() { model().setUi(&dialogs); }
    ~DialogFocusWindow() override { model().setUi(&ui); }

    // Types into whatever has the focus as soon as the dialog shows, then
    // confirms it; returns the class of the widget that had the focus.
    QString typeAtOnce(int command, const QString& keys, bool enterConfirms)
    {
        QString focused;
        whenModal<QDialog>([&](QDialog* dialog) {
            // The dialog's own focus: offscreen windows need not be active.
            QWidget* field = dialog->focusWidget();
            if (!field || !dialog->isAncestorOf(field)) {
                ADD_FAILURE() << "no field of the dialog has the focus";
                dialog->reject(); // never leave the test waiting on the dialog
                return;
            }
            focused = QString::fromLatin1(field->metaObject()->className());
            QTest::keyClicks(field, keys);
            if (enterConfirms) {
                QTest::keyClick(field, Qt::Key_Return);
            } else {
                const auto buttons = dialog->findChildren<QPushButton*>();
                for (QPushButton* b : buttons)
                    if (b->text() == "OK")
                        b->click();
            }
        });
        frame->executeCommand(command);
        return focused;
    }

    QtUi dialogs{frame.get()};
};

TEST_F(DialogFocusWindow, TypedTextLandsInTheFirstFieldOfEveryDialog)
{
    auto* box = dynamic_cast<TextBox*>(insert(ID_INSERT_TEXTBOX, 20, 20, 100, 60));
    ASSERT_TRUE(box);

    // The text box's text, from Edit and from Properties alike.
    EXPECT_EQ(typeAtOnce(ID_ITEM_EDIT, "Hello ", false), "QPlainTextEdit");
    EXPECT_NE(box->text.find("Hello "), std::string::npos) << box->text;
    box->text = "x";
    EXPECT_EQ(typeAtOnce(ID_ITEM_PROPERTIES, "World ", false), "QPlainTextEdit");
    EXPECT_NE(box->text.find("World "), std::string::npos) << box->text;

    // Page Setup: the paper list, chosen by its first letter.
    EXPECT_EQ(typeAtOnce(ID_LAYOUT_PAGESETUP, "Le", true), "QComboBox");
    EXPECT_EQ(model().pageLayout().getPageSizeName(), "Letter");

    // Grid settings: the step, replacing what the field showed.
    EXPECT_EQ(typeAtOnce(ID_LAYOUT_GRID, "5", true), "QLineEdit");
    EXPECT_FLOAT_EQ(model().gridSize().millimetres, 5.0f);

    // Units of measure: the list of units.
    EXPECT_EQ(typeAtOnce(ID_LAYOUT_UNITS, "i", true), "QComboBox");
    EXPECT_EQ(Preferences::instance().units(), 1);
}

} // namespace
