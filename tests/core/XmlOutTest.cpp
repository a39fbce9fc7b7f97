#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "foundation/XmlAttributes.h"
#include "foundation/XmlDocument.h"
#include "foundation/XmlOut.h"
#include "model/DocumentModel.h"
#include "model/DocumentText.h"
#include "model/TextBox.h"
#include "wordsearch/WordSearchBatch.h"

using namespace zentrova;

namespace {

// The same elements given to both sinks: a tree dumped by libxml2, and the text writer.
template <class Write>
void expectSameBytes(Write write)
{
    XmlDocPtr doc = newXmlDocument("zentrova");
    XmlTreeOut tree(xmlDocGetRootElement(doc.get()));
    write(tree);
    std::string text;
    XmlTextWriter writer(text, "zentrova");
    write(writer);
    writer.finish();
    EXPECT_EQ(text, dumpXml(doc.get()));
}

} // namespace

TEST(XmlOut, TextWriterGivesTheBytesLibxml2DumpsForTheSameTree)
{
    const std::vector<std::string> texts = {
        "",
        "plain words",
        "<tag> & \"quoted\" 'single'",
        "line\r\nbreaks\nand\ttabs",
        "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xE6\x97\xA5\xE6\x9C\xAC",
        "\x7F at the end",
        "stray \xC3 bytes \x01 and controls \x1F are dropped",
    };
    for (const std::string& t : texts) {
        SCOPED_TRACE(t);
        expectSameBytes([&t](XmlOut& out) {
            out.open("item");
            setStringAttr(out, "text", t);
            setFloatAttr(out, "f", -1234.5678f);
            setFloatAttr(out, "big", FLT_MAX);
            setIntAttr(out, "i", INT_MIN);
            writeTextChild(out, "content", t);
            out.open("empty");
            out.close();
            out.open("text");
            setIntAttr(out, "justify", 1);
            out.text(xmlSafeText(t));
            out.close();
            out.close();
        });
    }
    expectSameBytes([](XmlOut&) {}); // an empty root
}

TEST(XmlOut, TreeIsWrittenBackAsItWasBuilt)
{
    XmlDocPtr doc = parseXml("<?xml version=\"1.0\"?>\n<zentrova><a x=\"1 &amp; &#xE9;\"><b/>text &lt;&#xD;"
                             "<c y=\"&#10;\">more</c></a></zentrova>\n");
    ASSERT_TRUE(doc);
    std::string text;
    XmlTextWriter writer(text, "zentrova");
    writeTree(writer, xmlDocGetRootElement(doc.get())->children);
    writer.finish();
    EXPECT_EQ(text, dumpXml(doc.get()));
}

// Files, snapshots and the clipboard must agree: every kind of item, written
// straight as text, gives what the tree of the same document dumps.
TEST(XmlOut, DocumentTextIsTheDumpOfTheDocumentTree)
{
    DocumentModel model;
    WordSearchBatchOptions options;
    options.count = 2;
    std::vector<std::string> words = {"CR\xC3\x88ME", "NA\xC3\x8FVE", "\xE6\x97\xA5\xE6\x9C\xAC", "APPLE"};
    buildWordSearchSheets(model, words, options);
    auto* box = dynamic_cast<TextBox*>(model.createItem("textbox", LengthRect::mm(1, 20, 1, 40), 0));
    ASSERT_NE(box, nullptr);
    box->text = "Name: <____> & \"class\"\r\n\tcaf\xC3\xA9";
    ASSERT_NE(model.createPuzzle("xword", LengthRect::mm(30, 90, 10, 70)), nullptr);

    XmlDocPtr doc = newXmlDocument("zentrova");
    model.writeXml(doc.get(), xmlDocGetRootElement(doc.get()));
    EXPECT_EQ(documentText(model), dumpXml(doc.get()));
}

// A saved file is written in pieces: together they are the whole text, and a
// refused piece fails the writing.
TEST(XmlOut, DocumentTextInPiecesIsTheWholeText)
{
    DocumentModel model;
    WordSearchBatchOptions options;
    options.count = 40;
    buildWordSearchSheets(model, {"APPLE", "PEAR", "PLUM", "QUINCE"}, options);
    std::string joined;
    int pieces = 0;
    EXPECT_TRUE(writeDocumentText(model, [&](std::string_view piece) {
        joined += piece;
        ++pieces;
        return true;
    }));
    EXPECT_GT(pieces, 1);
    EXPECT_EQ(joined, documentText(model));

    int offered = 0;
    EXPECT_FALSE(writeDocumentText(model, [&](std::string_view) { return ++offered > 1; }));
}
