/*
 * Tests TextBox on its own within a DocumentModel: its defaults, the XML element it writes and
 * reads, the commands it accepts, and how draw renders border, fill and text through a
 * RecordingContext. The fixture creates the box lazily with id 5, and read() resets the model so
 * each parsed element starts from a new default box. Drawing with the default view maps one
 * millimetre to ten device units with y negated, which is where the expected coordinates come
 * from.
 */
#include <gtest/gtest.h>

#include "drawing/TextPainter.h"
#include "foundation/XmlDocument.h"
#include "model/DocumentModel.h"
#include "model/TextBox.h"
#include "support/RecordingContext.h"

using namespace zentrova;
using zentrova::test::DrawCall;
using zentrova::test::RecordingContext;

namespace {

class TextBoxTest : public ::testing::Test {
protected:
    TextBox& box()
    {
        // Created on first use, so a test can change the box before anything reads it, and read()
        // can rebuild it after model.reset().
        if (model.itemCount() == 0)
            model.createItem("textbox", LengthRect::mm(10, 40, 10, 60), 5);
        return static_cast<TextBox&>(*model.itemAt(0));
    }

    std::string xmlOf(TextBox& t)
    {
        XmlDocPtr doc = newXmlDocument("items");
        t.writeXml(doc.get(), xmlDocGetRootElement(doc.get()));
        return dumpXml(doc.get());
    }

    // Reads the element into a fresh text box with id 5.
    TextBox& read(const std::string& element)
    {
        // Kept in the fixture rather than a local, so the parsed document is still alive when
        // read() returns.
        parsed = parseXml(element);
        EXPECT_TRUE(parsed) << element;
        model.reset();
        TextBox& t = box();
        t.readXml(parsed.get(), xmlDocGetRootElement(parsed.get()));
        return t;
    }

    DocumentModel model;
    XmlDocPtr parsed;
};

// The element a new box writes: 16777215 is 0xFFFFFF, the white fill, and the rectangle comes out
// as l=10 r=60 t=10 b=40.
const char* const kDefaultElement =
    "<textbox l=\"10.000000\" r=\"60.000000\" t=\"10.000000\" b=\"40.000000\" sel=\"0\" id=\"5\">"
    "<text color=\"0\" justify=\"0\">Text Box</text>"
    "<border color=\"0\" width=\"0.500000\" show=\"1\"/>"
    "<fill color=\"16777215\" show=\"1\"/>"
    "<font height=\"-10\" weight=\"0\" italic=\"0\" underline=\"0\" strikeout=\"0\" face=\"Arial\" paf=\"34\"/>"
    "</textbox>";

} // namespace

TEST_F(TextBoxTest, NewTextBoxHasTheDefaultsAndTheirElement)
{
    TextBox& t = box();
    EXPECT_EQ(t.text, "Text Box");
    EXPECT_TRUE(t.isShown());
    EXPECT_FALSE(t.isSelected());
    EXPECT_EQ(t.getParentId(), 0);
    EXPECT_EQ(t.font, defaultArialFont(-10));
    EXPECT_EQ(t.font.lfQuality, 2);
    EXPECT_EQ(t.font.lfOutPrecision, 4);
    EXPECT_EQ(t.typeName(), "TextBox");
    EXPECT_EQ(xmlOf(t), std::string("<?xml version=\"1.0\"?>\n<items>") + kDefaultElement + "</items>\n");
}

TEST_F(TextBoxTest, SupportsEverythingButDesignAndRecalc)
{
    TextBox& t = box();
    // Of commands -1 to 7 only 0, 1, 3, 4 and 5 are accepted.
    for (int command = -1; command <= 7; ++command)
        EXPECT_EQ(t.supportsCommand(command), command == 0 || command == 1 || (command >= 3 && command <= 5))
            << command;
    // With no UI attached to this model, both dialogs return false.
    EXPECT_FALSE(t.edit());
    EXPECT_FALSE(t.properties());
}

TEST_F(TextBoxTest, AnyTextSurvivesTheElement)
{
    // Covers empty text, XML markup characters, CR LF and lone CR or LF, tabs, multi-byte UTF-8
    // and a CDATA terminator.
    const std::string texts[] = {
        "",
        "Fish & chips <b>\"quoted\" 'single'\r\nsecond line\r\n\r\n",
        "\r\rlone CR\nlone LF  \t tab",
        "caf\xC3\xA9 \xE2\x82\xAC ]]> &amp;",
    };
    for (const auto& text : texts) {
        box().text = text;
        box().justify = 2;
        const std::string xml = xmlOf(box());
        if (text.empty()) {
            EXPECT_NE(xml.find("<text color=\"0\" justify=\"2\"/>"), std::string::npos);
        }
        EXPECT_EQ(xml.find('\r'), std::string::npos) << "a raw CR would read back as LF";

        XmlDocPtr doc = parseXml(xml);
        ASSERT_TRUE(doc) << xml;
        TextBox copy(&model, 9);
        // The written document's root is items, so the text box element is its first child.
        copy.readXml(doc.get(), xmlDocGetRootElement(doc.get())->children);
        EXPECT_EQ(copy.text, text);
        EXPECT_EQ(copy.justify, 2);
    }
}

TEST_F(TextBoxTest, ReadingStartsFromTheDefaults)
{
    box().borderShown = false;
    box().fillColour = 255;
    box().setSelected(true);
    TextBox& t = read("<textbox l=\"1\" r=\"2\" t=\"3\" b=\"4\" sel=\"2\"><text color=\"255\">hi</text>"
                      "<fill show=\"0\"/><font height=\"-12\" face=\"Courier New\"/><extra/></textbox>");
    EXPECT_EQ(t.getId(), 5) << "a missing id keeps the one given at creation";
    // Any non-zero sel, here 2, selects the box.
    EXPECT_TRUE(t.isSelected());
    EXPECT_FLOAT_EQ(t.getRect().right.millimetres, 2);
    EXPECT_FLOAT_EQ(t.getRect().bottom.millimetres, 4);
    EXPECT_EQ(t.text, "hi");
    EXPECT_EQ(t.textColour, 255u);
    EXPECT_TRUE(t.borderShown) << "no border element: the default border";
    EXPECT_FLOAT_EQ(t.borderWidth.millimetres, 0.5f);
    EXPECT_EQ(t.borderColour, kBlack);
    // A fill element with only show keeps the default white colour.
    EXPECT_FALSE(t.fillShown);
    EXPECT_EQ(t.fillColour, kWhite);
    EXPECT_EQ(t.font.lfHeight, -12);
    EXPECT_EQ(t.font.faceName(), "Courier New");
    EXPECT_EQ(t.font.lfQuality, 2);

    // The smallest element still reads: no sel attribute means not selected.
    TextBox& bare = read("<textbox><text/></textbox>");
    EXPECT_EQ(bare.text, "");
    EXPECT_FALSE(bare.isSelected());
}

TEST_F(TextBoxTest, DrawsBorderFillAndTextInsideTheMargin)
{
    struct Case {
        int justify;
        int x;
    };
    // 8 characters of 17 units in a 476-unit-wide area.
    const Case cases[] = {{0, 112}, {1, 282}, {2, 452}, {7, 112}};
    for (const auto& c : cases) {
        box().justify = c.justify;
        box().textColour = 255;
        RecordingContext dc;
        box().draw(dc, ViewTransform());

        const auto rects = dc.ofKind(DrawCall::Rectangle);
        ASSERT_EQ(rects.size(), 1u);
        EXPECT_EQ(rects[0].rect, (DeviceRect{100, -100, 600, -400}));
        // A 0.5 mm border at ten units per millimetre gives a 5-unit pen.
        EXPECT_EQ(rects[0].pen, Pen::solid(5, kBlack));
        EXPECT_EQ(rects[0].brush, Brush::solid(kWhite));

        const auto texts = dc.ofKind(DrawCall::TextOut);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "Text Box");
        EXPECT_EQ(texts[0].point, (DevicePoint{c.x, -112})) << "justify " << c.justify;
        EXPECT_EQ(texts[0].font.lfHeight, 35);
        EXPECT_EQ(texts[0].font.faceName(), "Arial");
        EXPECT_EQ(texts[0].textColour, 255u);
        EXPECT_TRUE(texts[0].transparent);

        // After drawing, the context's pen, brush, font and text colour are back to their
        // defaults.
        EXPECT_EQ(dc.pen, Pen());
        EXPECT_EQ(dc.brush, Brush());
        EXPECT_EQ(dc.font, FontSpec());
        EXPECT_EQ(dc.textColour, kBlack);
    }
}

TEST_F(TextBoxTest, WithoutBorderAndFillOnlyTheTextIsDrawnAtTheSameMargin)
{
    box().borderShown = false;
    box().fillShown = false;
    box().text = "one two three";
    ViewTransform zoom2;
    zoom2.setZoom(2);
    RecordingContext dc;
    box().draw(dc, zoom2);

    EXPECT_TRUE(dc.ofKind(DrawCall::Rectangle).empty());
    // Zoom 2: pen 10, font 70, margin 10 + 74 / 5 = 24.
    const auto texts = dc.ofKind(DrawCall::TextOut);
    ASSERT_EQ(texts.size(), 1u);
    // At zoom 2 the 10 mm corner lies at 200 units, plus the 24-unit margin.
    EXPECT_EQ(texts[0].point, (DevicePoint{224, -224}));
    EXPECT_EQ(texts[0].font.lfHeight, 70);
}

TEST_F(TextBoxTest, TheMostNegativeFontHeightDoesNotOverflow)
{
    // An INT_MIN height cannot be negated in int; the drawn height saturates at INT_MAX instead.
    TextBox& t = read("<textbox l=\"10\" r=\"60\" t=\"10\" b=\"40\"><text/><font height=\"-2147483648\"/></textbox>");
    RecordingContext dc;
    t.draw(dc, ViewTransform());
    ASSERT_EQ(dc.ofKind(DrawCall::Rectangle).size(), 1u);
    EXPECT_EQ(dc.ofKind(DrawCall::Rectangle)[0].font.lfHeight, 2147483647);
}
