#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "document/CZentrovaDoc.h"
#include "model/Clipboard.h"
#include "model/CompoundFile.h"
#include "model/TextBox.h"
#include "support/CompoundFileBuilder.h"
#include "support/HostileFiles.h"
#include "support/RecordingUi.h"
#include "settings/Preferences.h"

using namespace zentrova;
using zentrova::test::RecordingUi;
namespace fs = std::filesystem;

namespace {

const char* const kEmptyDocument =
    "<?xml version=\"1.0\"?>\n<zentrova><document><grid size=\"2.000000\"/><pagelayout xsize=\"210.000000\" "
    "ysize=\"297.000000\" pages=\"1\" pagesizename=\"A4\"/><items/></document></zentrova>\n";

std::string readFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& p, std::string_view bytes)
{
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string replaceAll(std::string s, std::string_view from, std::string_view to)
{
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// A stream name as the compound file's directory stores it.
std::string utf16(std::string_view ascii)
{
    std::string out;
    for (char c : ascii) {
        out.push_back(c);
        out.push_back('\0');
    }
    return out;
}

std::string selfLinkedDirectory()
{
    test::CompoundFileBuilder b = test::CompoundFileBuilder::chain(2);
    b.entries[2].right = 2;
    return b.bytes();
}

std::string rootWithSibling()
{
    test::CompoundFileBuilder b = test::CompoundFileBuilder::chain(1);
    b.entries.push_back({"Extra", 2, test::CompoundFileBuilder::kNoStream, test::CompoundFileBuilder::kNoStream,
                         test::CompoundFileBuilder::kNoStream, {}});
    b.entries[0].right = 2;
    return b.bytes();
}

class DocumentFileTest : public ::testing::Test {
protected:
    DocumentFileTest()
    {
        char pattern[] = "/tmp/zentrova-doc-XXXXXX";
        dir = mkdtemp(pattern);
        auto store = std::make_unique<MemoryProfileStore>();
        store->setInt("Prefs", "Wizard", 0);
        Preferences::installStore(std::move(store));
        doc.onNewDocument();
    }
    ~DocumentFileTest() override
    {
        chmod(dir.c_str(), 0700);
        fs::remove_all(dir);
    }

    TextBox& addTextBox(const LengthRect& r, const std::string& text)
    {
        auto* t = static_cast<TextBox*>(doc.model().createPuzzle("textbox", r));
        t->text = text;
        return *t;
    }

    // A document with something in it, changed and with an undo step.
    void fillDocument()
    {
        addTextBox(LengthRect::mm(10, 30, 10, 60), "keep me");
        doc.history().record("Add Item");
        doc.setModifiedFlag();
    }

    void expectUntouched(const std::string& before)
    {
        EXPECT_EQ(doc.contents(), before);
        EXPECT_TRUE(doc.isModified());
        EXPECT_TRUE(doc.history().canUndo());
        EXPECT_EQ(doc.history().undoName(), "Add Item");
    }

    void expectInvalidFileMessage()
    {
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "This is not a valid Zentrova file");
        EXPECT_EQ(ui.messages[0].icon, MessageIcon::Stop);
        EXPECT_EQ(ui.messages[0].buttons, MessageButtons::Ok);
        ui.messages.clear();
    }

    std::string savedEmptyDocument()
    {
        CZentrovaDoc other(ui, clipboard);
        const fs::path p = dir / "empty.zvd";
        EXPECT_TRUE(other.save(p));
        return readFile(p);
    }

    fs::path dir;
    RecordingUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc{ui, clipboard};
};

} // namespace

TEST_F(DocumentFileTest, NewDocumentIsSavedAsTheExactTextInAContentsStream)
{
    EXPECT_EQ(doc.contents(), kEmptyDocument);
    const std::string file = savedEmptyDocument();
    ASSERT_GE(file.size(), 512u);
    EXPECT_EQ(file.substr(0, 8), "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
    EXPECT_EQ(compound_file::readContents(file), kEmptyDocument);
    EXPECT_NE(file.find(std::string(reinterpret_cast<const char*>(compound_file::kClassId), 16)), std::string::npos);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DocumentFileTest, SavingAndReopeningKeepsEverything)
{
    doc.model().setGridSize(Length::mm(1.5f));
    doc.model().pageLayout().setLayout("Custom", LengthPoint(120.0f, 80.5f, Millimetres), 3);
    TextBox& a = addTextBox(LengthRect::mm(1.25f, 30, -4, 60), "Fish & <chips>\r\n\"quoted\" caf\xC3\xA9");
    a.justify = 1;
    a.borderShown = false;
    a.borderWidth = Length::mm(0.75f);
    a.fillColour = 0x00FF8040;
    a.font.lfWeight = 700;
    a.font.lfItalic = 1;
    a.font.setFaceName("Times New Roman");
    addTextBox(LengthRect::mm(200, 250, 5, 6), "").setSelected(true);
    addTextBox(LengthRect::mm(0, 1, 0, 1), "last");
    doc.setModifiedFlag();

    const fs::path path = dir / "full.zvd";
    ASSERT_TRUE(doc.save(path));
    EXPECT_FALSE(doc.isModified());
    const std::string saved = doc.contents();

    CZentrovaDoc reopened(ui, clipboard);
    ASSERT_TRUE(reopened.load(path));
    EXPECT_EQ(reopened.contents(), saved);
    const DocumentModel& m = reopened.model();
    ASSERT_EQ(m.itemCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m.itemAt(i)->getId(), doc.model().itemAt(i)->getId());
    const auto& b = static_cast<const TextBox&>(*m.itemAt(0));
    EXPECT_EQ(b.text, a.text);
    EXPECT_EQ(b.font, a.font);
    EXPECT_FLOAT_EQ(b.getRect().top.millimetres, 1.25f);
    EXPECT_FALSE(b.borderShown);
    EXPECT_TRUE(m.itemAt(1)->isSelected());
    EXPECT_FLOAT_EQ(m.pageLayout().getPageSize().y.millimetres, 80.5f);
    EXPECT_FALSE(reopened.history().canUndo());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DocumentFileTest, UndoMeasuresTheModifiedStateFromWhatWasWrittenLast)
{
    addTextBox(LengthRect::mm(0, 10, 0, 10), "one");
    doc.commit("Add Item");
    // A copy is not the document's file: the change is still pending.
    ASSERT_TRUE(doc.saveCopy(dir / "copy.zvd"));
    EXPECT_TRUE(doc.isModified());
    addTextBox(LengthRect::mm(20, 30, 0, 10), "two");
    doc.commit("Add Item");
    doc.undo();
    EXPECT_TRUE(doc.isModified()) << "the first text box was never saved";

    // Marked clean where it was written (as an object picture's Update does),
    // undo is a change again and redo comes back to it.
    doc.redo();
    doc.markClean();
    doc.undo();
    EXPECT_TRUE(doc.isModified());
    doc.redo();
    EXPECT_FALSE(doc.isModified());
}

TEST_F(DocumentFileTest, PlainTextFilesOpenToo)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"one document", kEmptyDocument, {}},
        {"no declaration, unknown parts",
         "<zentrova version=\"9\"><other/><document><grid size=\"3\"/><items><textbox><text>a</text></textbox>"
         "<crystal/></items></document></zentrova>",
         {"a"}},
        {"two documents",
         "<zentrova><document><items><textbox><text>a</text></textbox></items></document>"
         "<document><items><textbox><text>b</text></textbox></items></document></zentrova>",
         {"a", "b"}},
        {"no document", "<zentrova/>", {}},
        {"a document type without entities", "<!DOCTYPE zentrova><zentrova/>", {}},
    };
    for (const auto& c : cases) {
        fillDocument();
        const fs::path path = dir / "plain.xml";
        writeFile(path, c.text);
        ASSERT_TRUE(doc.load(path)) << c.name;
        std::vector<std::string> texts;
        for (int i = 0; i < doc.model().itemCount(); ++i)
            texts.push_back(static_cast<TextBox*>(doc.model().itemAt(i))->text);
        EXPECT_EQ(texts, c.texts) << c.name;
        EXPECT_FALSE(doc.isModified());
        EXPECT_FALSE(doc.history().canUndo()) << c.name;
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DocumentFileTest, ContentsStreamIsFoundInAnyLetterCase)
{
    const std::string lower = replaceAll(savedEmptyDocument(), utf16("Contents"), utf16("contents"));
    writeFile(dir / "lower.zvd", lower);
    fillDocument();
    EXPECT_TRUE(doc.load(dir / "lower.zvd"));
    EXPECT_EQ(doc.contents(), kEmptyDocument);
}

TEST_F(DocumentFileTest, InvalidFilesAreRejectedAndTheOpenDocumentStaysAsItWas)
{
    const std::string good = savedEmptyDocument();
    const std::string signature = good.substr(0, 8);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"plain text", "This is a shopping list, not a puzzle.\n"},
        {"foreign root", "<?xml version=\"1.0\"?>\n<document><items/></document>\n"},
        {"root differs in case", "<Zentrova><document/></Zentrova>"},
        {"malformed", "<zentrova><document>"},
        {"signature only", signature},
        {"truncated under a sector", good.substr(0, 300)},
        {"truncated to half", good.substr(0, good.size() / 2)},
        {"signature then garbage", signature + std::string(4000, 'x')},
        {"no contents stream", replaceAll(good, utf16("Contents"), utf16("Contentz"))},
        {"foreign text in the stream", replaceAll(good, "zentrova>", "zentrovo>")},
        {"external entity",
         "<!DOCTYPE zentrova [<!ENTITY x SYSTEM \"/etc/hostname\">]><zentrova><document><items><textbox>"
         "<text>&x;</text></textbox></items></document></zentrova>"},
        {"entity bomb in a text", test::hostile::entityBombInText()},
        {"entity bomb in an attribute", test::hostile::entityBombInAttribute()},
        {"unused parameter entity", "<!DOCTYPE zentrova [<!ENTITY % p \"x\">]><zentrova/>"},
        {"more items than there are ids", test::hostile::textBoxes(DocumentModel::kMaxItems + 1)},
        {"a directory chained through 60,000 entries", test::hostile::chainedDirectory(60000)},
        {"a directory entry that is its own sibling", selfLinkedDirectory()},
        // The reading library leaks the sibling's entry; refused before it reads.
        {"a root entry with a sibling", rootWithSibling()},
    };
    fillDocument();
    const std::string before = doc.contents();
    for (const auto& c : cases) {
        const fs::path path = dir / "bad.zvd";
        writeFile(path, c.bytes);
        EXPECT_FALSE(doc.load(path)) << c.name;
        expectInvalidFileMessage();
        expectUntouched(before);
    }
}

TEST_F(DocumentFileTest, UnreadablePathsAreReportedAndChangeNothing)
{
    fillDocument();
    const std::string before = doc.contents();
    fs::create_directory(dir / "folder.zvd");
    for (const fs::path& p : {dir / "nowhere.zvd", dir / "folder.zvd"}) {
        EXPECT_FALSE(doc.load(p)) << p;
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text.rfind("The file " + p.string() + " could not be opened.\n", 0), 0u)
            << ui.messages[0].text;
        EXPECT_EQ(ui.messages[0].icon, MessageIcon::Stop);
        ui.messages.clear();
        expectUntouched(before);
    }
}

namespace {
// A failed save's message names the document and no file of its folder
// besides, such as a temporary one the user never chose.
bool namesNoOtherFile(std::string message, const fs::path& target)
{
    for (std::size_t at; (at = message.find(target.string())) != std::string::npos;)
        message.erase(at, target.string().size());
    return message.find(target.parent_path().string()) == std::string::npos;
}
} // namespace

TEST_F(DocumentFileTest, FailedSaveTellsWhyAndKeepsTheOldFile)
{
    fillDocument();
    const fs::path inTheWay = dir / "folder.zvd";
    fs::create_directory(inTheWay);
    const fs::path missing = dir / "no-such-folder" / "doc.zvd";
    for (const fs::path& target : {inTheWay, missing}) {
        EXPECT_FALSE(doc.save(target)) << target;
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text.rfind("The document could not be saved as " + target.string() + ".\n", 0), 0u)
            << ui.messages[0].text;
        EXPECT_GT(ui.messages[0].text.size(), target.string().size() + 40) << "the reason follows";
        EXPECT_TRUE(namesNoOtherFile(ui.messages[0].text, target)) << ui.messages[0].text;
        EXPECT_EQ(ui.messages[0].icon, MessageIcon::Stop);
        ui.messages.clear();
        EXPECT_TRUE(doc.isModified());
    }
    EXPECT_TRUE(fs::is_directory(inTheWay));
    EXPECT_TRUE(fs::is_empty(inTheWay));
}

namespace {
// Runs a save in a child process under a restriction the parent keeps clear
// of; exits 0 when the save failed with a reason and said so.
[[noreturn]] void saveExpectingFailure(CZentrovaDoc& doc, RecordingUi& ui, const fs::path& target)
{
    const bool saved = doc.save(target);
    const bool told = ui.messages.size() == 1 && ui.messages[0].text.find(target.string()) != std::string::npos &&
                      namesNoOtherFile(ui.messages[0].text, target);
    std::_Exit(!saved && told ? 0 : 1);
}

[[noreturn]] void saveAsOrdinaryUser(CZentrovaDoc& doc, RecordingUi& ui, const fs::path& target)
{
    // Permissions do not bind the superuser.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
        std::_Exit(2);
    saveExpectingFailure(doc, ui, target);
}

[[noreturn]] void saveOntoFullDisk(CZentrovaDoc& doc, RecordingUi& ui, const fs::path& target)
{
    // A file size limit fails writes the way a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{8192, 8192};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        std::_Exit(2);
    saveExpectingFailure(doc, ui, target);
}
} // namespace

TEST_F(DocumentFileTest, SaveIntoAnUnwritableFolderKeepsTheOldFile)
{
    const fs::path target = dir / "old.zvd";
    ASSERT_TRUE(doc.save(target));
    const std::string old = readFile(target);
    fillDocument();
    ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
    EXPECT_EXIT(saveAsOrdinaryUser(doc, ui, target), ::testing::ExitedWithCode(0), "");
    chmod(dir.c_str(), 0700);
    EXPECT_EQ(readFile(target), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no stray temporary file";
}

TEST_F(DocumentFileTest, SaveOntoAFullDiskKeepsTheOldFile)
{
    const fs::path target = dir / "old.zvd";
    ASSERT_TRUE(doc.save(target));
    const std::string old = readFile(target);
    for (int i = 0; i < 200; ++i)
        addTextBox(LengthRect::mm(float(i), float(i) + 10, 0, 50), "a text long enough to need some room on disk");
    EXPECT_EXIT(saveOntoFullDisk(doc, ui, target), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(readFile(target), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no stray temporary file";
}

TEST_F(DocumentFileTest, NewDocumentForgetsThePreviousOne)
{
    fillDocument();
    ASSERT_TRUE(doc.onNewDocument());
    EXPECT_EQ(doc.contents(), kEmptyDocument);
    EXPECT_FALSE(doc.isModified());
    EXPECT_FALSE(doc.history().canUndo());
    doc.model().createPuzzle("textbox", LengthRect::mm(0, 10, 0, 10));
    doc.history().record("Add Item");
    doc.history().undo();
    EXPECT_EQ(doc.contents(), kEmptyDocument) << "undo never reaches the previous document";
}

namespace {
class AddingWizard : public NewDocumentWizard {
public:
    void run(CZentrovaDoc& document) override
    {
        ++runs;
        document.model().createPuzzle("textbox", LengthRect::mm(20, 100, 20, 100));
    }
    int runs = 0;
};
} // namespace

TEST_F(DocumentFileTest, WizardRunsForNewDocumentsWhenWanted)
{
    AddingWizard wizard;
    doc.setNewDocumentWizard(&wizard);
    ASSERT_TRUE(doc.onNewDocument());
    EXPECT_EQ(wizard.runs, 0) << "the preference is off";

    Preferences::instance().setShowWizard(true);
    ASSERT_TRUE(doc.onNewDocument());
    EXPECT_EQ(wizard.runs, 1);
    EXPECT_EQ(doc.model().itemCount(), 1);
    EXPECT_FALSE(doc.history().canUndo()) << "the wizard's layout is where the new document starts";
    EXPECT_FALSE(doc.isModified());

    doc.setEmbedded(true);
    ASSERT_TRUE(doc.onNewDocument());
    EXPECT_EQ(wizard.runs, 1) << "no wizard for an embedded object";
    EXPECT_EQ(doc.model().itemCount(), 0);
    EXPECT_EQ(doc.model().pageLayout().getPageSizeName(), "Custom");
    EXPECT_FLOAT_EQ(doc.model().pageLayout().getExtent().x.millimetres, 100);
    EXPECT_FLOAT_EQ(doc.model().pageLayout().getExtent().y.millimetres, 75);
    doc.setNewDocumentWizard(nullptr);
}

TEST_F(DocumentFileTest, ANameEndingInXmlIsSavedAsThePlainTextAndEveryOtherAsACompoundFile)
{
    addTextBox(LengthRect::mm(10, 30, 10, 60), "plain");
    const struct {
        const char* name;
        bool plain;
    } rows[] = {{"doc.xml", true},      {"DOC.Xml", true}, {"doc.zvd", false},
                {"doc.xml.zvd", false}, {"doc", false},    {"xml", false}};
    for (const auto& [name, plain] : rows) {
        doc.setModifiedFlag();
        const fs::path path = dir / name;
        ASSERT_TRUE(doc.save(path)) << name;
        EXPECT_FALSE(doc.isModified()) << name;
        const std::string bytes = readFile(path);
        if (plain)
            EXPECT_EQ(bytes, doc.contents()) << name;
        else
            EXPECT_EQ(compound_file::readContents(bytes), doc.contents()) << name;
        EXPECT_EQ(bytes.rfind("\xD0\xCF\x11\xE0", 0) == 0, !plain) << name;
    }
}

TEST_F(DocumentFileTest, AnEndlessInputIsRefusedWithAMessage)
{
    fillDocument();
    const std::string before = doc.contents();
    EXPECT_FALSE(doc.load("/dev/zero"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("larger than 256 MB"), std::string::npos) << ui.messages[0].text;
    expectUntouched(before);
}

TEST_F(DocumentFileTest, AHandMadeCompoundFileWithASoundDirectoryOpens)
{
    // Checks the hand-made files of the refusal cases: built soundly, they open.
    test::CompoundFileBuilder b = test::CompoundFileBuilder::chain(3);
    std::string text(kEmptyDocument);
    text.insert(text.find("<zentrova>"), std::string(5000, ' ')); // a stream beyond the small-stream size
    b.entries[2].name = "Contents";
    b.entries[2].data = text;
    writeFile(dir / "hand.zvd", b.bytes());
    fillDocument();
    ASSERT_TRUE(doc.load(dir / "hand.zvd"));
    EXPECT_EQ(doc.contents(), kEmptyDocument);
}
