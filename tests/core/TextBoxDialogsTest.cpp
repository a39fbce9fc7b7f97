/*
 * Scripts the text box's edit and properties dialogs through ScriptedUi: each test queues a
 * handler with onNextDialog, which fills in dialog pages and presses OK or Cancel, then checks
 * what the box stored. The fixture gives the model the scripted UI and one text box with id 5. It
 * installs a fresh preference store before and after each test so a units choice never carries
 * into the next one.
 */
#include <gtest/gtest.h>

#include "dialogs/CFillPage.h"
#include "dialogs/LineStylePages.h"
#include "dialogs/TextPage.h"
#include "dialogs/TextStylePage.h"
#include "model/DocumentModel.h"
#include "model/TextBox.h"
#include "support/ScriptedUi.h"
#include "settings/Preferences.h"

using namespace zentrova;
using zentrova::test::DialogSession;
using zentrova::test::ScriptedUi;

namespace {

class TextBoxDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Preferences::installStore(std::make_unique<MemoryProfileStore>());
        model.setUi(&ui);
        model.createItem("textbox", LengthRect::mm(10, 40, 10, 60), 5);
    }
    void TearDown() override
    {
        model.setUi(nullptr);
        Preferences::installStore(std::make_unique<MemoryProfileStore>());
    }

    TextBox& box() { return static_cast<TextBox&>(*model.itemAt(0)); }

    // Everything a dialog may change, to compare before and after.
    static auto state(const TextBox& t)
    {
        // Both units of the border width are compared, so a change stored in only one of them
        // still shows.
        return std::make_tuple(t.text, t.justify, t.textColour, t.font, t.fillColour, t.fillShown, t.borderColour,
                               t.borderShown, t.borderWidth.millimetres, t.borderWidth.inches);
    }

    ScriptedUi ui;
    DocumentModel model;
};

TEST_F(TextBoxDialogsTest, EditShowsTheTextOnOnePageAndStoresItOnlyOnOk)
{
    ui.onNextDialog([](DialogSession& user) {
        EXPECT_EQ(user.dialog.title(), "Edit Text Box");
        EXPECT_EQ(user.dialog.constantText(), "Text Box");
        ASSERT_EQ(user.dialog.pageCount(), 1);
        TextPage& page = user.show<TextPage>("Text");
        EXPECT_EQ(page.editText, "Text Box");
        page.editText = "Changed";
        user.pressCancel();
    });
    auto before = state(box());
    // Cancel makes edit return false and discards the typed text.
    EXPECT_FALSE(box().edit());
    EXPECT_EQ(state(box()), before);

    ui.onNextDialog([](DialogSession& user) {
        // CR LF line breaks are stored as typed.
        user.show<TextPage>("Text").editText = "Name:\r\nDate:";
        user.pressOk();
    });
    EXPECT_TRUE(box().edit());
    EXPECT_EQ(box().text, "Name:\r\nDate:");
}

TEST_F(TextBoxDialogsTest, PropertiesCancelChangesNothing)
{
    ui.onNextDialog([](DialogSession& user) {
        EXPECT_EQ(user.dialog.title(), "Text Box Properties");
        user.show<TextPage>("Text").editText = "x";
        user.show<TextStylePage>("Font").justificationChoice = 2;
        user.show<CFillPage>("Fill").fillColour = 0xFF;
        user.show<BorderPage>("Border").controls.widthText = "3";
        user.pressCancel();
    });
    auto before = state(box());
    EXPECT_FALSE(box().properties());
    EXPECT_EQ(state(box()), before);
}

TEST_F(TextBoxDialogsTest, PropertiesInInchesShowAndStoreTheWidthInInches)
{
    Preferences::instance().setUnits(Inches);
    ui.onNextDialog([](DialogSession& user) {
        BorderPage& border = user.show<BorderPage>("Border");
        // The default 0.5 mm border shown in inches: 0.5 / 25.4 ≈ 0.019685.
        EXPECT_EQ(border.controls.widthText, "0.019685");
        EXPECT_EQ(border.units, Inches);
        border.controls.widthText = "0.02";
        user.show<CFillPage>("Fill").fillChecked = false;
        user.pressOk();
    });
    FontSpec font = box().font;
    EXPECT_TRUE(box().properties());
    EXPECT_EQ(box().borderWidth.inches, 0.02f);
    // 0.02 inches times 25.4 gives 0.508 mm; both units are kept on the border width.
    EXPECT_FLOAT_EQ(box().borderWidth.millimetres, 0.508f);
    EXPECT_FALSE(box().fillShown);
    EXPECT_TRUE(box().borderShown);
    // Pages the script never touched leave the font and text as they were.
    EXPECT_EQ(box().font, font);
    EXPECT_EQ(box().text, "Text Box");
}

TEST_F(TextBoxDialogsTest, PropertiesOkWithoutChangesKeepsEveryValueInMillimetres)
{
    // A non-default justification checks that the font page gives the stored choice back
    // unchanged.
    box().justify = TextBox::Centre;
    ui.onNextDialog([](DialogSession& user) {
        user.show<TextStylePage>("Font");
        user.show<BorderPage>("Border");
        user.pressOk();
    });
    auto before = state(box());
    EXPECT_TRUE(box().properties());
    EXPECT_EQ(state(box()), before);
    // No page refused its values when OK was pressed.
    EXPECT_TRUE(ui.refusals.empty());
}

} // namespace
