#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "document/CZentrovaDoc.h"
#include "model/Clipboard.h"
#include "model/TextBox.h"
#include "settings/Preferences.h"
#include "support/RecordingUi.h"
#include "support/TableTranslator.h"

using namespace zentrova;
namespace fs = std::filesystem;

namespace {

class DocumentLanguageTest : public ::testing::Test {
protected:
    DocumentLanguageTest()
    {
        char pattern[] = "/tmp/zentrova-language-XXXXXX";
        dir = mkdtemp(pattern);
        Preferences::installStore(std::make_unique<MemoryProfileStore>());
        Preferences::instance().setShowWizard(false);
        german.table[{"de", "Puzzle", "Text Box"}] = "Textfeld";
        german.table[{"de", "UndoHistory", "Undo %1"}] = "%1 rückgängig machen";
        german.table[{"de", "UndoHistory", "Add Item"}] = "Element einfügen";
    }
    ~DocumentLanguageTest() override
    {
        Preferences::installStore(nullptr);
        fs::remove_all(dir);
    }

    std::string newTextBoxText(CZentrovaDoc& doc)
    {
        auto* box = static_cast<TextBox*>(doc.model().createPuzzle("textbox", LengthRect::mm(10, 30, 10, 60)));
        return box ? box->text : std::string();
    }

    fs::path dir;
    test::TableTranslator german;
    test::RecordingUi ui;
    MemoryClipboard clipboard;
};

} // namespace

TEST_F(DocumentLanguageTest, ADocumentPrintsItsOwnWordsInItsLanguageAndTheInterfaceSpeaksTheUsers)
{
    const test::InstalledTranslator installed(german);
    struct Case {
        const char* interface;
        const char* document;
        const char* defaultText;
        const char* undoLabel;
    };
    const Case cases[] = {
        {"en", "de", "Textfeld", "Undo Add Item\tCtrl+Z"},
        {"de", "en", "Text Box", "Element einfügen rückgängig machen\tCtrl+Z"},
        {"de", "de", "Textfeld", "Element einfügen rückgängig machen\tCtrl+Z"},
    };
    for (const Case& c : cases) {
        setInterfaceLanguage(c.interface);
        CZentrovaDoc doc(ui, clipboard);
        doc.onNewDocument();
        doc.model().setLanguage(c.document);
        EXPECT_EQ(newTextBoxText(doc), c.defaultText) << c.interface << " / " << c.document;
        doc.commit("Add Item");
        EXPECT_EQ(doc.history().undoLabel(), c.undoLabel) << c.interface << " / " << c.document;
        EXPECT_EQ(doc.history().undoName(), "Add Item") << "the history keeps the name as it was recorded";
    }
}

TEST_F(DocumentLanguageTest, ANewDocumentTakesTheInterfaceLanguageAndAFileKeepsItsOwn)
{
    const test::InstalledTranslator installed(german);
    setInterfaceLanguage("fr");
    CZentrovaDoc doc(ui, clipboard);
    doc.onNewDocument();
    EXPECT_EQ(doc.model().language(), "fr");

    // Chosen in Page Setup, saved on the document element, read back on a
    // machine that speaks another language.
    doc.model().setLanguage("de");
    const fs::path saved = dir / "german.zvd";
    ASSERT_TRUE(doc.save(saved));
    EXPECT_NE(doc.contents().find("<document language=\"de\">"), std::string::npos) << doc.contents();
    setInterfaceLanguage("es");
    CZentrovaDoc reopened(ui, clipboard);
    ASSERT_TRUE(reopened.load(saved));
    EXPECT_EQ(reopened.model().language(), "de");
    EXPECT_EQ(newTextBoxText(reopened), "Textfeld");

    // Files from before documents had a language printed English; a code that
    // names no language is read as English too.
    struct Case {
        const char* what;
        const char* text;
    };
    const Case files[] = {
        {"no language", "<zentrova><document><items/></document></zentrova>"},
        {"not a language code", "<zentrova><document language=\"../de\"><items/></document></zentrova>"},
        {"no document element", "<zentrova/>"},
    };
    for (const Case& f : files) {
        const fs::path old = dir / "old.xml";
        std::ofstream(old) << f.text;
        CZentrovaDoc opened(ui, clipboard);
        ASSERT_TRUE(opened.load(old)) << f.what;
        EXPECT_EQ(opened.model().language(), "en") << f.what;
    }
    EXPECT_TRUE(ui.messages.empty());
}
