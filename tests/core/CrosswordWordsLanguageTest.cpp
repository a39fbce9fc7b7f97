#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>

#include "crossword/CrosswordFromList.h"
#include "crossword/WordListFiles.h"
#include "crossword/WordListLanguages.h"
#include "crossword/XWord.h"
#include "crossword/XWordClue.h"
#include "foundation/Translate.h"
#include "foundation/XmlDocument.h"
#include "model/DocumentModel.h"

using namespace zentrova;

namespace {

// Stands in for the translation files: German and French words by context.
class FakeTranslator final : public TextTranslator {
public:
    std::map<std::tuple<std::string, std::string, std::string>, std::string> table = {
        {{"de", "Puzzle", "Across"}, "Waagerecht"},
        {{"de", "Puzzle", "Down"}, "Senkrecht"},
        {{"fr", "Puzzle", "Across"}, "Horizontalement"},
        {{"fr", "Puzzle", "Down"}, "Verticalement"},
        {{"de", "WordListFiles", "American English"}, "Amerikanisches Englisch"},
    };

    std::string translate(std::string_view language, const char* context, const char* text, const char*,
                          int) const override
    {
        const auto found = table.find({std::string(language), context, text});
        return found == table.end() ? std::string() : found->second;
    }
};

class CrosswordWordsLanguage : public ::testing::Test {
protected:
    FakeTranslator translator;
    void SetUp() override { setTextTranslator(&translator); }
    void TearDown() override
    {
        setTextTranslator(nullptr);
        setInterfaceLanguage("en");
    }
};

XWordClue* list(const XWord& x, int slot) { return dynamic_cast<XWordClue*>(x.getChild(slot)); }

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

} // namespace

TEST_F(CrosswordWordsLanguage, ClueListsAreHeadedInTheDocumentsLanguageWhateverTheInterfaceSpeaks)
{
    struct Case {
        const char* interface;
        const char* document;
        const char* across;
        const char* down;
    };
    const Case cases[] = {
        {"fr", "de", "Waagerecht", "Senkrecht"},
        {"en", "de", "Waagerecht", "Senkrecht"},
        {"de", "en", "Across", "Down"},
        {"de", "fr", "Horizontalement", "Verticalement"},
        {"de", "es", "Across", "Down"}, // no translation: English, not the interface's German
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.interface) + " / " + c.document);
        setInterfaceLanguage(c.interface);
        DocumentModel doc;
        doc.setLanguage(c.document);
        auto* x = dynamic_cast<XWord*>(doc.createPuzzle("xword", LengthRect::mm(20, 100, 20, 100)));
        ASSERT_TRUE(x);
        EXPECT_EQ(firstLine(list(*x, 0)->listText()), c.across);
        EXPECT_EQ(firstLine(list(*x, 1)->listText()), c.down);
        // The lists a layout measures before the group exists are headed alike.
        const auto [across, down] = clueListTexts(x->model, doc.language());
        EXPECT_EQ(firstLine(across), c.across);
        EXPECT_EQ(firstLine(down), c.down);
    }
}

TEST_F(CrosswordWordsLanguage, AGermanDocumentReadOnAnotherMachinePrintsGerman)
{
    setInterfaceLanguage("de");
    DocumentModel made; // takes the interface's language
    ASSERT_TRUE(made.createPuzzle("xword", LengthRect::mm(20, 100, 20, 100)));
    XmlDocPtr saved = newXmlDocument("zentrova");
    made.writeXml(saved.get(), xmlDocGetRootElement(saved.get()));

    setInterfaceLanguage("fr");
    XmlDocPtr parsed = parseXml(dumpXml(saved.get()));
    ASSERT_TRUE(parsed);
    DocumentModel read;
    read.readXml(parsed.get(), xmlDocGetRootElement(parsed.get())->children);
    const XWord* x = nullptr;
    for (int i = 0; i < read.itemCount() && !x; ++i)
        x = dynamic_cast<const XWord*>(read.itemAt(i));
    ASSERT_TRUE(x);
    // Headed as they are read: nothing after the reading heads them again.
    EXPECT_EQ(read.language(), "de");
    EXPECT_EQ(list(*x, 0)->heading, "Waagerecht");
    EXPECT_EQ(list(*x, 1)->heading, "Senkrecht");
}

TEST_F(CrosswordWordsLanguage, AWordListIsShownTranslatedAndNamedEitherWay)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zentrova-shown-lists-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "american-english") << "word\n";
    const std::string path = (dir / "american-english").string();

    setInterfaceLanguage("de");
    const InstalledWordList installed = installedWordLists(dir.string()).at(0);
    EXPECT_EQ(installed.name, "American English") << "the name --words takes stays English";
    EXPECT_EQ(installed.shownName(), "Amerikanisches Englisch");
    EXPECT_EQ(wordListNamed("American English", dir.string()).path, path);
    EXPECT_EQ(wordListNamed("amerikanisches englisch", dir.string()).path, path);
    std::filesystem::remove_all(dir);
}
