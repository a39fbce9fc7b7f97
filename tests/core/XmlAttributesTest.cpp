#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>
#include <vector>

#include "foundation/XmlAttributes.h"
#include "foundation/XmlDocument.h"

using namespace zentrova;

namespace {

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

class XmlAttributes : public ::testing::Test {
protected:
    XmlDocPtr doc = newXmlDocument("zentrova");
    xmlNodePtr node = xmlDocGetRootElement(doc.get());

    void set(const char* name, const char* value) { xmlSetProp(node, X(name), X(value)); }
    std::string get(const char* name)
    {
        xmlChar* v = xmlGetProp(node, X(name));
        std::string s = v ? reinterpret_cast<const char*>(v) : "<missing>";
        xmlFree(v);
        return s;
    }
};

} // namespace

TEST_F(XmlAttributes, FloatsReadTheNumericPrefixAndKeepTheDefaultOtherwise)
{
    struct Case { const char* text; float expected; };
    const Case cases[] = {
        {"12.5", 12.5f}, {"3.5mm", 3.5f}, {"-0.25", -0.25f}, {"abc", 7.0f}, {"", 7.0f},
        {"nan", 7.0f},   {"inf", 7.0f},   {"-inf", 7.0f},    {"1e60", 7.0f},
    };
    for (const auto& c : cases) {
        set("v", c.text);
        EXPECT_EQ(getFloatAttr(node, "v", 7.0f), c.expected) << '"' << c.text << '"';
    }
    EXPECT_EQ(getFloatAttr(node, "missing", 7.0f), 7.0f);
}

TEST_F(XmlAttributes, FloatsAreWrittenWithSixDecimalsAndNoExponent)
{
    struct Case { float value; const char* text; };
    const Case cases[] = {
        {2.0f, "2.000000"}, {-0.25f, "-0.250000"}, {0.1f, "0.100000"}, {-0.5f, "-0.500000"},
    };
    for (const auto& c : cases) {
        setFloatAttr(node, "v", c.value);
        EXPECT_EQ(get("v"), c.text);
    }
    // The largest float is written whole and reads back unchanged.
    setFloatAttr(node, "v", FLT_MAX);
    EXPECT_EQ(get("v").find('e'), std::string::npos);
    EXPECT_EQ(getFloatAttr(node, "v", 0.0f), FLT_MAX);
}

TEST_F(XmlAttributes, IntsColoursFlagsAndLengths)
{
    setColourAttr(node, "red", 255);
    setColourAttr(node, "white", kWhite);
    EXPECT_EQ(get("red"), "255");
    EXPECT_EQ(get("white"), "16777215");
    EXPECT_EQ(getColourAttr(node, "white", kBlack), kWhite);

    struct Case { const char* text; int expected; };
    const Case cases[] = {
        {"-12", -12}, {"42px", 42}, {"abc", 5}, {"", 5}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
    };
    for (const auto& c : cases) {
        set("i", c.text);
        EXPECT_EQ(getIntAttr(node, "i", 5), c.expected) << '"' << c.text << '"';
    }

    set("flag", "2");
    EXPECT_TRUE(getBoolAttr(node, "flag", false));
    set("flag", "0");
    EXPECT_FALSE(getBoolAttr(node, "flag", true));

    // Files hold millimetres only; inches are derived on reading.
    set("len", "25.4");
    Length l = getLengthAttr(node, "len", Length());
    EXPECT_FLOAT_EQ(l.millimetres, 25.4f);
    EXPECT_NEAR(l.inches, 1.0f, 1e-6);
}

TEST_F(XmlAttributes, StringsAreTakenWholeEvenWhenEmpty)
{
    set("s", "");
    EXPECT_EQ(getStringAttr(node, "s", "keep"), "");
    EXPECT_EQ(getStringAttr(node, "missing", "keep"), "keep");
    setStringAttr(node, "s", "a & <b>");
    EXPECT_EQ(getStringAttr(node, "s", ""), "a & <b>");
}

TEST_F(XmlAttributes, WriteFontSetsSevenAttributesInOrder)
{
    FontSpec f = defaultArialFont(-42, FW_BOLD);
    f.lfItalic = 1;
    f.lfStrikeOut = 255;
    writeFont(node, f);

    std::vector<std::pair<std::string, std::string>> attrs;
    for (xmlAttrPtr a = node->properties; a; a = a->next)
        attrs.emplace_back(reinterpret_cast<const char*>(a->name), get(reinterpret_cast<const char*>(a->name)));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"height", "-42"}, {"weight", "700"}, {"italic", "1"}, {"underline", "0"},
        {"strikeout", "255"}, {"face", "Arial"}, {"paf", "34"},
    };
    EXPECT_EQ(attrs, expected);

    FontSpec back;
    readFont(node, back);
    back.lfOutPrecision = f.lfOutPrecision;
    back.lfQuality = f.lfQuality;
    EXPECT_EQ(back, f);
}

TEST_F(XmlAttributes, ReadFontKeepsLowBytesAndCutsLongFaces)
{
    FontSpec f = defaultArialFont(-30);
    set("italic", "300");
    set("underline", "-1");
    readFont(node, f);
    EXPECT_EQ(f.lfItalic, 44);
    EXPECT_EQ(f.lfUnderline, 255);
    EXPECT_EQ(f.lfHeight, -30);
    EXPECT_EQ(f.faceName(), "Arial") << "a missing face keeps the current one";

    set("face", "");
    readFont(node, f);
    EXPECT_EQ(f.faceName(), "");

    const std::string forty(40, 'x');
    set("face", forty.c_str());
    readFont(node, f);
    EXPECT_EQ(f.faceName(), forty.substr(0, 31));
    EXPECT_EQ(f.lfFaceName[31], '\0');

    // 30 ASCII bytes and a two-byte character: the character does not fit whole.
    set("face", (std::string(30, 'y') + "\xC3\xA9").c_str());
    readFont(node, f);
    EXPECT_EQ(f.faceName(), std::string(30, 'y'));
}

TEST_F(XmlAttributes, ControlCharactersAreDroppedSoTheDocumentStaysReadable)
{
    setStringAttr(node, "text", "a\x01" "b\tc\r\n");
    newTextChild(node, "content", "x\x02y\x1f");
    XmlDocPtr back = parseXml(dumpXml(doc.get()));
    ASSERT_TRUE(back) << "the written text must parse again";
    xmlNodePtr root = xmlDocGetRootElement(back.get());
    EXPECT_EQ(getStringAttr(root, "text", ""), "ab\tc\r\n");
    EXPECT_EQ(elementText(back.get(), root->children), "xy");
}

TEST_F(XmlAttributes, CharactersXmlCannotCarryAreDroppedAndTheRestOfTheTextKept)
{
    // Each row: what was typed or pasted, and what must come back from the file.
    const struct {
        const char* typed;
        const char* kept;
    } rows[] = {
        {"a\xEF\xBF\xBE" "b", "ab"},                      // U+FFFE
        {"a\xEF\xBF\xBF" "b", "ab"},                      // U+FFFF
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},       // ordinary accents stay
        {"\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80!"},       // beyond the BMP stays
        {"\xEF\xBF\xBD", "\xEF\xBF\xBD"},                 // U+FFFD itself stays
        {"a\xFF" "b\x80" "c", "abc"},                     // bytes that start nothing
        {"a\xC3" "b", "ab"},                              // a sequence cut short
        {"a\xED\xA0\x80" "b", "ab"},                      // an encoded surrogate
        {"a\xC0\xAF" "b", "ab"},                          // an overlong form
    };
    for (const auto& row : rows) {
        XmlDocPtr d = newXmlDocument("zentrova");
        xmlNodePtr root = xmlDocGetRootElement(d.get());
        setStringAttr(root, "text", row.typed);
        newTextChild(root, "content", row.typed);
        XmlDocPtr back = parseXml(dumpXml(d.get()));
        ASSERT_TRUE(back) << row.typed;
        xmlNodePtr r = xmlDocGetRootElement(back.get());
        EXPECT_EQ(getStringAttr(r, "text", "<missing>"), row.kept) << row.typed;
        EXPECT_EQ(elementText(back.get(), r->children), row.kept) << row.typed;
    }
}
