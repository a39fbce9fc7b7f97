/*
 * Drives the tree-style properties dialog view with simulated clicks and keys, and checks what
 * reaches the page records. DialogFixture fills four page records and adds them as Text, Font,
 * Fill and Border, which become page indices 0 to 3 for pageView(). Modal windows that a click
 * opens are handled through whenModal, set up before that click. The tests cover refused input,
 * keys that must not close the dialog, the colour and font choosers, the real text box dialog
 * opened through QtUi, and where the focus starts.
 */
#include "WhenModal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "dialogs/CFillPage.h"
#include "dialogs/LineStylePages.h"
#include "dialogs/TextPage.h"
#include "dialogs/TextStylePage.h"
#include "dialogs/TreePropertyDialog.h"
#include "dialogs/qt/PageView.h"
#include "dialogs/qt/QtMake.h"
#include "dialogs/qt/TreePropertyDialogView.h"
#include "model/DocumentModel.h"
#include "model/TextBox.h"
#include "platform/QtUi.h"
#include "settings/Preferences.h"

using namespace zentrova;
using zentrova::test::whenModal;

namespace {

void clickTreeItem(TreePropertyDialogView& view, const TreePropertyDialog& dialog, const QString& caption)
{
    // Exactly one match is required, searching nested items as well.
    auto items = view.tree()->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(items.size(), 1);
    view.tree()->setCurrentItem(items[0]);
    // The tree item holds its page index in the user role. The wait polls for up to one second
    // until the dialog reports that page as current, so later steps act on it.
    int index = items[0]->data(0, Qt::UserRole).toInt();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.currentPage() == index; }, 1000));
}

struct DialogFixture : ::testing::Test {
    TreePropertyDialog dialog;
    TextPage text;
    TextStylePage style;
    CFillPage fill;
    BorderPage border;

    // These are the starting values the tests check: a 0.5 mm border, a fill colour that must
    // survive a cancelled colour choice, and a font of height -12.
    void SetUp() override
    {
        text.text = "Text Box";
        style.font = defaultArialFont(-12);
        fill.fillColour = 0x00CC8844;
        fill.fillShown = 1;
        border.borderShown = 1;
        border.borderWidth = 0.5f;
        border.units = Millimetres;
        dialog.setTitle("Text Box Properties");
        dialog.addPage(text, "Text");
        dialog.addPage(style, "Font");
        dialog.addPage(fill, "Fill");
        dialog.addPage(border, "Border");
    }
};

TEST_F(DialogFixture, WidthRefusedOnAnotherPageIsShownWithAPlainMessageThenAccepted)
{
    TreePropertyDialogView view(dialog);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    clickTreeItem(view, dialog, "Border");
    auto* width = qobject_cast<QLineEdit*>(view.pageView(3)->control(LineControls::kWidthEdit));
    ASSERT_TRUE(width);
    EXPECT_EQ(width->text(), "0.5");
    width->selectAll();
    // Replacing 0.5 with 0 puts the width below the allowed range. Moving to the Text page raises
    // no box; the check comes with OK.
    QTest::keyClicks(width, "0");
    clickTreeItem(view, dialog, "Text");

    QString message;
    Qt::TextFormat format = Qt::AutoText;
    whenModal<QMessageBox>([&](QMessageBox* box) {
        message = box->text();
        format = box->textFormat();
        box->accept();
    });
    // OK checks every page. The refused width keeps the dialog open, returns to the Border page
    // with the focus in the field, and leaves the record's 0.5 untouched.
    view.okButton()->click();
    EXPECT_EQ(message, "Please enter a number between 0.0001 and 1000.");
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(dialog.currentPage(), 3);
    EXPECT_EQ(view.tree()->currentItem()->text(0), "Border");
    EXPECT_EQ(view.focusWidget(), width);
    EXPECT_EQ(border.borderWidth, 0.5f);

    // Enter in a one-line field presses OK.
    width->selectAll();
    // 1000 is the top of the stated range, so it is accepted.
    QTest::keyClicks(width, "1000");
    QTest::keyClick(width, Qt::Key_Return);
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(view.result(), QDialog::Accepted);
    EXPECT_EQ(border.borderWidth, 1000.0f);
    EXPECT_EQ(fill.fillShown, 1); // never shown: as given
}

TEST_F(DialogFixture, EscapeIsIgnoredAndEnterInTheTextFieldStartsANewLine)
{
    TreePropertyDialogView view(dialog);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto* edit = qobject_cast<QPlainTextEdit*>(view.pageView(0)->control(TextPage::kTextEdit));
    ASSERT_TRUE(edit);
    // The cursor goes to the end so that the new line follows the existing text.
    edit->moveCursor(QTextCursor::End);
    QTest::keyClick(edit, Qt::Key_Escape);
    // Escape goes both to the text field and to the dialog itself, and neither closes it.
    QTest::keyClick(&view, Qt::Key_Escape);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, "Name");
    EXPECT_TRUE(view.isVisible());
    EXPECT_TRUE(dialog.isOpen());

    view.okButton()->click();
    EXPECT_EQ(view.result(), QDialog::Accepted);
    // The line break is stored as a carriage return and line feed pair.
    EXPECT_EQ(text.text, "Text Box\r\nName");
}

TEST_F(DialogFixture, ColourChooserCancelKeepsTheColourAndTheFontChooserReplacesTheRecord)
{
    TreePropertyDialogView view(dialog);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    clickTreeItem(view, dialog, "Fill");
    whenModal<QColorDialog>([](QColorDialog* chooser) {
        chooser->setCurrentColor(Qt::red);
        // Red is picked and then cancelled, so the page keeps the colour set in SetUp.
        chooser->reject();
    });
    qobject_cast<QPushButton*>(view.pageView(2)->control(CFillPage::kColourButton))->click();
    EXPECT_EQ(fill.fillColour, 0x00CC8844u);

    clickTreeItem(view, dialog, "Font");
    auto* fontButton = qobject_cast<QPushButton*>(view.pageView(1)->control(TextStylePage::kFontButton));
    ASSERT_TRUE(fontButton);
    bool effectsOffered = true;
    whenModal<QFontDialog>([&](QFontDialog* chooser) {
        effectsOffered = false;
        // The flag ends true if any checkbox in the font chooser is visible, so false means the
        // chooser offers no effect options.
        for (QCheckBox* box : chooser->findChildren<QCheckBox*>())
            effectsOffered = effectsOffered || box->isVisibleTo(chooser);
        // Accepting with nothing changed keeps the size and face as they were.
        chooser->accept();
    });
    fontButton->click();
    EXPECT_FALSE(effectsOffered);
    EXPECT_EQ(style.font.lfHeight, -12);
    EXPECT_EQ(style.font.faceName(), "Arial");

    whenModal<QFontDialog>([](QFontDialog* chooser) {
        QFont serif("Liberation Serif");
        serif.setPointSize(18);
        serif.setBold(true);
        serif.setItalic(true);
        chooser->setCurrentFont(serif);
        chooser->accept();
    });
    fontButton->click();
    // An 18-point choice is stored as the negative height -18. Bold becomes FW_BOLD, and the unset
    // underline stays 0.
    EXPECT_EQ(style.font.lfHeight, -18);
    EXPECT_EQ(style.font.faceName(), "Liberation Serif");
    EXPECT_EQ(style.font.lfWeight, FW_BOLD);
    EXPECT_EQ(style.font.lfItalic, 1);
    EXPECT_EQ(style.font.lfUnderline, 0);
    // The sample shows the chosen font at its size.
    auto* sample = view.pageView(1)->findChild<QLabel*>("fontSample");
    ASSERT_TRUE(sample);
    const QFontInfo shown(sample->font());
    EXPECT_EQ(shown.family(), "Liberation Serif");
    EXPECT_NEAR(shown.pointSizeF(), 18.0, 0.5);
    EXPECT_TRUE(shown.bold());
    EXPECT_TRUE(shown.italic());
}

// Runs the text box's real Properties dialog through QtUi, visits every page
// and saves a picture of each for review.
TEST(TextBoxPropertiesWindow, PagesShowTheirTextsInFullAndCancelChangesNothing)
{
    Preferences::installStore(std::make_unique<MemoryProfileStore>());
    // With inches as the unit, the Border page shows the 0.5 mm width converted: 0.5 / 25.4 =
    // 0.019685.
    Preferences::instance().setUnits(Inches);
    QtUi ui;
    DocumentModel model;
    model.setUi(&ui);
    auto& box = static_cast<TextBox&>(*model.createItem("textbox", LengthRect::mm(10, 40, 10, 60), 5));

    // box.properties() below opens this dialog. The handler visits every page and then cancels, so
    // properties() returns false.
    whenModal<TreePropertyDialogView>([](TreePropertyDialogView* view) {
        EXPECT_EQ(view->windowTitle(), "Text Box Properties");
        QDir().mkpath("screenshots");
        const char* captions[] = {"Text", "Font", "Fill", "Border"};
        for (int i = 0; i < 4; ++i) {
            auto items = view->tree()->findItems(captions[i], Qt::MatchExactly | Qt::MatchRecursive);
            EXPECT_EQ(items.size(), 1);
            view->tree()->setCurrentItem(items.value(0));
            // The short wait lets the newly selected page be shown and laid out before its size
            // and visibility are checked.
            QTest::qWait(20);
            PageView* page = view->pageView(i);
            EXPECT_TRUE(page && page->isVisible()) << captions[i];
            if (!page)
                continue;
            // Every text fits: nothing is squeezed below what it needs.
            for (QLabel* label : page->findChildren<QLabel*>())
                EXPECT_GE(label->width(), label->minimumSizeHint().width()) << label->text().toStdString();
            view->grab().save(QStringLiteral("screenshots/TextBoxProperties-%1.png").arg(captions[i]));
        }
        auto* width = qobject_cast<QLineEdit*>(view->pageView(3)->control(LineControls::kWidthEdit));
        EXPECT_EQ(width->text(), "0.019685");
        view->cancelButton()->click();
    });
    EXPECT_FALSE(box.properties());
    EXPECT_EQ(box.borderWidth.millimetres, 0.5f);
    model.setUi(nullptr);
    // A fresh store replaces the one set to inches, so later tests do not inherit that unit.
    Preferences::installStore(std::make_unique<MemoryProfileStore>());
}

} // namespace

TEST_F(DialogFixture, OpensWithTheFocusInTheFirstFieldSoTypedTextIsKept)
{
    TreePropertyDialogView view(dialog);
    QString focused;
    whenModal<TreePropertyDialogView>([&](TreePropertyDialogView* shown) {
        QWidget* field = shown->focusWidget();
        focused = field ? field->metaObject()->className() : "none";
        // With no focused field the dialog is rejected, so exec returns and the assertion fails
        // instead of waiting forever.
        if (!field)
            return shown->reject();
        // Typed as a person would: into whatever holds the focus.
        QTest::keyClicks(field, "Hi");
        shown->okButton()->click();
    });
    // exec shows the view modally; the handler above types into it and presses OK.
    ASSERT_EQ(view.exec(), QDialog::Accepted);
    EXPECT_EQ(focused, "QPlainTextEdit");
    EXPECT_NE(text.text.find("Hi"), std::string::npos);
}
