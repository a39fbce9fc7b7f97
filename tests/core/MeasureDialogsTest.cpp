#include <gtest/gtest.h>

#include "dialogs/GridSettingsModel.h"
#include "dialogs/PageSetupModel.h"
#include "dialogs/UnitsModel.h"
#include "model/PageLayout.h"

using namespace zentrova;

namespace {

std::vector<PaperChoice> papers()
{
    std::vector<PaperChoice> list;
    for (const NamedPaperSize& p : kPaperSizes)
        list.push_back({p.name, p.widthMm, p.heightMm});
    return list;
}

PageSetupModel opened(int units, const std::string& name, float width, float height, int pages = 1)
{
    PageSetupModel m(papers(), units);
    m.sizeName = name;
    m.width = width;
    m.height = height;
    m.pages = pages;
    m.loadControls();
    return m;
}

} // namespace

TEST(PageSetupModel, OpensOnTheNamedSizeInTheUsersUnit)
{
    struct Case {
        int units;
        std::string name;
        float width, height;
        int selected;
        std::string shownName, widthText, heightText;
        bool enabled;
    };
    const Case cases[] = {
        {0, "A4", 210, 297, 1, "A4", "210", "297", false},
        {1, "Letter", 8.5f, 11, 2, "Letter", "8.5", "11", false},
        {1, "A4", 8.267716f, 11.692914f, 1, "A4", "8.26772", "11.6929", false},
        // The list's exact search ignores case; the list's spelling is kept.
        // Named sizes show the short form, without the float's noise.
        {0, "legal", 215.9f, 355.6f, 3, "Legal", "215.9", "355.6", false},
        // A name from a file that is not in the list: Custom, stored size, editable.
        {0, "Poster", 123.5f, 80, 0, "Custom", "123.5", "80", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageSetupModel m = opened(c.units, c.name, c.width, c.height);
        EXPECT_EQ(m.unitName(), c.units == 1 ? "inches" : "mm");
        EXPECT_EQ(m.controls.selected, c.selected);
        EXPECT_EQ(m.sizeName, c.shownName);
        EXPECT_EQ(m.controls.widthText, c.widthText);
        EXPECT_EQ(m.controls.heightText, c.heightText);
        EXPECT_EQ(m.controls.lengthsEnabled, c.enabled);
    }
}

TEST(PageSetupModel, NamedSizeReplacesTypedValuesAndCustomKeepsThem)
{
    PageSetupModel m = opened(1, "Custom", 4, 3);
    m.controls.widthText = "6.5";
    m.selectSize(2);
    EXPECT_EQ(m.controls.widthText, "8.5");
    EXPECT_EQ(m.controls.heightText, "11");
    EXPECT_FALSE(m.controls.lengthsEnabled);
    m.selectSize(0);
    EXPECT_EQ(m.sizeName, "Custom");
    EXPECT_EQ(m.controls.widthText, "8.5");
    EXPECT_TRUE(m.controls.lengthsEnabled);
    m.selectSize(-1); // no entry chosen: nothing happens
    EXPECT_EQ(m.sizeName, "Custom");
}

TEST(PageSetupModel, RefusesInTheOrderHeightPagesWidthWithTheLimitsFilledIn)
{
    PageSetupModel m = opened(0, "Custom", 100, 75);
    m.controls.heightText = "0.5";
    m.controls.pagesText = "many";
    m.controls.widthText = "wide";
    auto r = m.validate();
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, (Refusal{"Please enter a number between 1 and 1000.", PageSetupModel::kHeightEdit}));
    m.controls.heightText = "75";
    EXPECT_EQ(*m.validate(), (Refusal{"Please enter an integer.", PageSetupModel::kPagesEdit}));
    m.controls.pagesText = "1001";
    EXPECT_EQ(*m.validate(), (Refusal{"Please enter an integer between 1 and 1000.", PageSetupModel::kPagesEdit}));
    m.controls.pagesText = "3";
    EXPECT_EQ(*m.validate(), (Refusal{"Please enter a number.", PageSetupModel::kWidthEdit}));
    m.controls.widthText = "1000";
    EXPECT_FALSE(m.validate());

    m.storeControls();
    EXPECT_EQ(m.width, 1000.0f);
    EXPECT_EQ(m.height, 75.0f);
    EXPECT_EQ(m.pages, 3);
    EXPECT_EQ(m.sizeIndex, 0);
}

TEST(PageSetupModel, LimitsApplyInTheUsersUnit)
{
    // 1000 inches is far beyond 1000 mm, yet within the limits when typed in inches.
    PageSetupModel inches = opened(1, "Custom", 4, 3);
    inches.controls.widthText = "1000";
    EXPECT_FALSE(inches.validate());
    inches.controls.widthText = "1000.5";
    EXPECT_TRUE(inches.validate());
}

TEST(PageSetupModel, OffersEachLanguageByItsOwnNameAndKeepsOneItDoesNotOffer)
{
    struct Case {
        const char* language;
        int selected;
        std::size_t listed;
    };
    // English, Deutsch, Español, Français, then a language of a file from elsewhere.
    const Case cases[] = {{"en", 0, 4}, {"fr", 3, 4}, {"pt", 4, 5}};
    for (const Case& c : cases) {
        PageSetupModel m(papers(), 0);
        m.language = c.language;
        m.loadControls();
        ASSERT_EQ(m.languages().size(), c.listed) << c.language;
        EXPECT_EQ(m.controls.languageSelected, c.selected) << c.language;
        EXPECT_EQ(m.languages()[std::size_t(c.selected)].code, c.language);
        m.storeControls();
        EXPECT_EQ(m.language, c.language) << "OK without a change keeps it";
    }
    PageSetupModel m(papers(), 0);
    m.sizeName = "A4";
    m.width = 210;
    m.height = 297;
    m.language = "en";
    m.loadControls();
    EXPECT_EQ(m.languages()[1].name, "Deutsch");
    m.controls.languageSelected = 1;
    ASSERT_FALSE(m.validate());
    m.storeControls();
    EXPECT_EQ(m.language, "de");
}

TEST(GridSettingsModel, AcceptsStepsFromOneHundredthToTwenty)
{
    GridSettingsModel m;
    m.gridValue = 2;
    m.unitName = "mm";
    m.loadControls();
    EXPECT_EQ(m.controls.gridText, "2");
    const std::pair<const char*, const char*> cases[] = {
        {"0.005", "Please enter a number between 0.01 and 20."},
        {"20.5", "Please enter a number between 0.01 and 20."},
        {"two", "Please enter a number."},
        {"", "Please enter a number."},
        {"0.01", nullptr},
        {"20", nullptr},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        m.controls.gridText = text;
        auto r = m.validate();
        if (message) {
            ASSERT_TRUE(r);
            EXPECT_EQ(*r, (Refusal{message, GridSettingsModel::kGridEdit}));
        } else {
            EXPECT_FALSE(r);
        }
    }
    m.controls.gridText = "0.1";
    m.storeControls();
    EXPECT_FLOAT_EQ(m.gridValue, 0.1f);
}

TEST(UnitsModel, OpensOnTheCurrentUnitAndHandsBackTheChoice)
{
    UnitsModel m;
    m.unitIndex = 1;
    m.loadControls();
    EXPECT_EQ(m.controls.selected, 1);
    m.controls.selected = 0;
    m.storeControls();
    EXPECT_EQ(m.unitIndex, 0);
    EXPECT_STREQ(UnitsModel::kUnitNames[0], "mm");
    EXPECT_STREQ(UnitsModel::kUnitNames[1], "inches");
}
