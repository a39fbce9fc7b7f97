#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "document/CZentrovaDoc.h"
#include "model/Clipboard.h"
#include "model/DocumentText.h"
#include "model/ObjectPicture.h"
#include "model/TextBox.h"
#include "support/RecordingContext.h"
#include "support/RecordingUi.h"
#include "settings/Preferences.h"

using namespace zentrova;
namespace op = zentrova::object_picture;
namespace fs = std::filesystem;

namespace {

// The smallest PNG frame: signature, a 1 x 1 header chunk and the end chunk.
// Their CRCs are not checked by the embedding, only ours is.
std::string tinyPng()
{
    std::string png("\x89PNG\r\n\x1a\n", 8);
    png += std::string("\0\0\0\x0dIHDR", 8);
    png += std::string("\0\0\0\x01\0\0\0\x01\x08\x02\0\0\0", 13);
    png += std::string("\x90\x77\x53\xde", 4);
    png += std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    return png;
}

const char* const kSvg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- drawn -->\n"
                         "<svg width=\"100mm\" height=\"75mm\" xmlns=\"http://www.w3.org/2000/svg\" title=\"a>b\">\n"
                         "<g/></svg>\n";

// Text with everything that could be mangled on the way: markup, a CR,
// a CDATA end and characters beyond ASCII.
const std::string kAwkwardText = "<?xml version=\"1.0\"?>\n<zentrova a=\"&amp;\">x\r\n]]> \xC3\x9F</zentrova>\n";

class ObjectPictureTest : public ::testing::Test {
protected:
    ObjectPictureTest()
    {
        auto store = std::make_unique<MemoryProfileStore>();
        store->setInt("Prefs", "Wizard", 0);
        Preferences::installStore(std::move(store));
        doc.setEmbedded(true);
        doc.onNewDocument();
    }
    ~ObjectPictureTest() override { Preferences::installStore(nullptr); }

    test::RecordingUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc{ui, clipboard};
};

} // namespace

TEST_F(ObjectPictureTest, NewObjectIsItsCustomPage)
{
    EXPECT_EQ(doc.model().pageLayout().getPageSizeName(), "Custom");
    EXPECT_EQ(op::extentHundredthsMm(doc.model()), (DeviceSize{10000, 7500}));
    EXPECT_EQ(op::pixelSize(doc.model(), 254.0), (DeviceSize{1000, 750}));
}

TEST_F(ObjectPictureTest, ItemBeyondThePageEnlargesThePicture)
{
    doc.model().createPuzzle("textbox", LengthRect::mm(60.0f, 130.25f, 80.0f, 140.5f));
    EXPECT_EQ(op::extentHundredthsMm(doc.model()), (DeviceSize{14050, 13025}));

    // The picture draws the item, clipped to the whole extent rather than the page.
    test::RecordingContext dc;
    op::draw(doc.model(), dc);
    const auto clips = dc.ofKind(test::DrawCall::ClipTo);
    ASSERT_FALSE(clips.empty());
    EXPECT_EQ(clips.front().rect, (DeviceRect{0, 0, 1405, -1302}));
    EXPECT_FALSE(dc.ofKind(test::DrawCall::Rectangle).empty());
}

TEST_F(ObjectPictureTest, ScreenZoomLeavesThePictureAlone)
{
    auto* box = static_cast<TextBox*>(doc.model().createPuzzle("textbox", LengthRect::mm(10, 40, 10, 90)));
    box->text = "zoom";
    test::RecordingContext before;
    op::draw(doc.model(), before);
    doc.model().transform(ScreenContext).setZoom(4.0f);
    test::RecordingContext after;
    op::draw(doc.model(), after);
    ASSERT_EQ(before.calls.size(), after.calls.size());
    for (std::size_t i = 0; i < before.calls.size(); ++i) {
        EXPECT_EQ(before.calls[i].rect, after.calls[i].rect) << i;
        EXPECT_EQ(before.calls[i].point, after.calls[i].point) << i;
    }
    EXPECT_EQ(before.texts(), after.texts());
}

TEST(ObjectPictureBytes, KindsByFirstBytes)
{
    const struct {
        std::string bytes;
        op::Kind kind;
    } cases[] = {
        {tinyPng(), op::Kind::Png},
        {kSvg, op::Kind::Svg},
        {"\xEF\xBB\xBF  <svg:svg xmlns:svg=\"http://www.w3.org/2000/svg\"/>", op::Kind::Svg},
        {"<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"x.dtd\">\n<svg/>", op::Kind::Svg},
        {"<?xml version=\"1.0\"?>\n<zentrova><document/></zentrova>\n", op::Kind::None},
        {"<svgfoo/>", op::Kind::None},
        {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", op::Kind::None},
        {"", op::Kind::None},
        {"<?xml unterminated", op::Kind::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(op::kindOf(c.bytes), c.kind) << c.bytes;
}

TEST(ObjectPictureBytes, TextRoundTripsExactlyThroughBothKinds)
{
    const std::optional<std::string> png = op::embedInPng(tinyPng(), kAwkwardText);
    ASSERT_TRUE(png);
    // Right after the header chunk, so the picture's own chunks stay in order.
    EXPECT_EQ(png->substr(37, 4), "iTXt");
    EXPECT_EQ(png->substr(png->size() - 12), tinyPng().substr(tinyPng().size() - 12));
    EXPECT_EQ(op::documentTextOf(*png), kAwkwardText);

    const std::optional<std::string> svg = op::embedInSvg(kSvg, kAwkwardText);
    ASSERT_TRUE(svg);
    EXPECT_EQ(op::kindOf(*svg), op::Kind::Svg);
    EXPECT_NE(svg->find("<g/></svg>"), std::string::npos);
    EXPECT_EQ(op::documentTextOf(*svg), kAwkwardText);

    // A document over the 10 MB a text node may otherwise hold reads back too.
    const std::string large = kAwkwardText + std::string(11'000'000, 'w');
    const std::optional<std::string> largeSvg = op::embedInSvg(kSvg, large);
    ASSERT_TRUE(largeSvg);
    EXPECT_EQ(op::documentTextOf(*largeSvg), large);
}

TEST(ObjectPictureBytes, PicturesWithoutOurDataGiveNothing)
{
    std::string corrupted = *op::embedInPng(tinyPng(), "<zentrova/>");
    corrupted[65] ^= 0x20; // inside our text: the chunk's CRC no longer matches
    std::string truncated = *op::embedInPng(tinyPng(), "<zentrova/>");
    truncated.resize(50);
    std::string otherKeyword = *op::embedInPng(tinyPng(), "<zentrova/>");
    otherKeyword[41] = 'X';
    const std::string otherNamespace =
        "<svg xmlns=\"http://www.w3.org/2000/svg\"><metadata><document xmlns=\"urn:x-other\">x</document>"
        "</metadata></svg>";
    const std::string cases[] = {tinyPng(), corrupted, truncated, otherKeyword, kSvg, otherNamespace,
                                 "<svg><metadata>", "not a picture"};
    for (const std::string& c : cases)
        EXPECT_FALSE(op::documentTextOf(c)) << c;

    EXPECT_FALSE(op::embedInPng("GIF89a", "x"));
    EXPECT_FALSE(op::embedInSvg("<svg/>", "x"));
    EXPECT_FALSE(op::embedInSvg("<html></html>", "x"));
    EXPECT_FALSE(op::embedInSvg(kSvg, std::string("a\x01", 2)));
}

TEST_F(ObjectPictureTest, OpeningPicturesRestoresOrRefusesNamingTheFile)
{
    auto* box = static_cast<TextBox*>(doc.model().createPuzzle("textbox", LengthRect::mm(5, 20, 5, 50)));
    box->text = "inside";
    const std::string text = doc.contents();
    const fs::path dir = fs::temp_directory_path() / ("zentrova-object-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const auto write = [&](const char* name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    };
    const std::string good = write("good.svg", *op::embedInSvg(kSvg, text));
    const std::string foreign = write("foreign.png", tinyPng());

    CZentrovaDoc other{ui, clipboard};
    ASSERT_TRUE(other.load(good));
    EXPECT_EQ(other.contents(), text);
    EXPECT_EQ(other.openedPicture(), op::Kind::Svg);
    EXPECT_FALSE(other.isModified());

    EXPECT_FALSE(other.load(foreign));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "The picture " + foreign + " does not contain a Zentrova document.");
    EXPECT_EQ(other.contents(), text);
    EXPECT_EQ(other.openedPicture(), op::Kind::Svg);

    // A picture whose text is not a document is refused as any such file is.
    const std::string wrong = write("wrong.png", *op::embedInPng(tinyPng(), "<document/>"));
    EXPECT_FALSE(other.load(wrong));
    EXPECT_EQ(ui.messages.back().text, kNotValidFileMessage);
    fs::remove_all(dir);
}
