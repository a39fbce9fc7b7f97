#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "document/CZentrovaDoc.h"
#include "foundation/XmlOut.h"
#include "model/Clipboard.h"
#include "model/ItemKinds.h"
#include "support/RecordingUi.h"
#include "model/CommandIds.h"
#include "document/DocumentCommands.h"
#include "settings/Preferences.h"
#include "model/TextBoxKind.h"
#include "wordsearch/WordSearchKind.h"
#include "crossword/CrosswordKind.h"
#include "crossword/XWordClue.h"
#include "foundation/Translate.h"

using namespace zentrova;

namespace {

class FakeHost : public CommandHost {
public:
    void updateAllViews() override { ++repaints; }
    bool runGridSettings(float& value, const std::string& unitName) override
    {
        shownGrid = value;
        shownUnit = unitName;
        value = gridAnswer;
        return true;
    }
    bool runPageSetup(std::string& name, float& width, float& height, int& pages, std::string& language) override
    {
        name = "Custom";
        width = 100;
        height = 75;
        pages = 3;
        shownLanguage = language;
        if (!languageAnswer.empty())
            language = languageAnswer;
        return true;
    }
    bool runUnits(int& unitIndex) override
    {
        unitIndex = 1;
        return true;
    }
    std::string helpFilePath() override { return manual; }
    OpenResult openWithDesktop(const std::string& file) override
    {
        opened = file;
        return openResult;
    }
    void exportPages() override {}
    void copyImage() override {}

    int repaints = 0;
    float gridAnswer = 0;
    float shownGrid = 0;
    std::string shownUnit;
    std::string shownLanguage;
    std::string languageAnswer;
    std::string opened;
    std::string manual = "zentrova.pdf";
    OpenResult openResult = OpenResult::Opened;
};

struct CommandsFixture : ::testing::Test {
    CommandsFixture()
    {
        Preferences::installStore(std::make_unique<MemoryProfileStore>());
        Preferences::instance().setShowWizard(false);
        doc.onNewDocument();
    }
    ~CommandsFixture() override { Preferences::installStore(nullptr); }

    PageItem* place(int insertCommand, float t, float b, float l, float r)
    {
        commands.execute(insertCommand);
        doc.placeItem(LengthRect::mm(t, b, l, r));
        return doc.model().selectedItem();
    }

    test::RecordingUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc{ui, clipboard};
    FakeHost host;
    DocumentCommands commands{doc, host};
};

} // namespace

TEST_F(CommandsFixture, UndoAndRedoLabelsFollowTheHistory)
{
    CommandState undo = commands.state(ID_EDIT_UNDO);
    EXPECT_FALSE(undo.enabled);
    EXPECT_EQ(undo.text, "Undo\tCtrl+Z");

    PageItem* box = place(ID_INSERT_TEXTBOX, 10, 20, 10, 50);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(commands.state(ID_EDIT_UNDO).text, "Undo Add Item\tCtrl+Z");

    commands.execute(ID_EDIT_UNDO);
    EXPECT_EQ(doc.model().itemCount(), 0);
    EXPECT_EQ(commands.state(ID_EDIT_REDO).text, "Redo Add Item\tCtrl+Y");
    EXPECT_TRUE(commands.state(ID_EDIT_REDO).enabled);
    commands.execute(ID_EDIT_REDO);
    EXPECT_EQ(doc.model().itemCount(), 1);
    EXPECT_GT(host.repaints, 0);
}

TEST_F(CommandsFixture, InsertCommandsArmPlacementAndSelectObjectsDisarmsIt)
{
    EXPECT_TRUE(commands.state(ID_SELECT_OBJECTS).checked);
    commands.execute(ID_INSERT_TEXTBOX);
    commands.execute(ID_INSERT_TEXTBOX);
    EXPECT_TRUE(doc.tracker().isPlacementArmed());
    EXPECT_TRUE(commands.state(ID_INSERT_TEXTBOX).checked);
    EXPECT_FALSE(commands.state(ID_INSERT_WORDSEARCH).checked);
    EXPECT_FALSE(commands.state(ID_SELECT_OBJECTS).checked);

    commands.execute(ID_SELECT_OBJECTS);
    EXPECT_FALSE(doc.tracker().isPlacementArmed());
    EXPECT_FALSE(commands.state(ID_INSERT_TEXTBOX).checked);
    EXPECT_TRUE(commands.state(ID_SELECT_OBJECTS).checked);
}

TEST_F(CommandsFixture, PasteIsEnabledByTheClipboardOrAnArmedPaste)
{
    EXPECT_FALSE(commands.state(ID_EDIT_PASTE).enabled);
    commands.execute(ID_EDIT_PASTE);
    EXPECT_TRUE(commands.state(ID_EDIT_PASTE).enabled);
    EXPECT_TRUE(commands.state(ID_EDIT_PASTE).checked);

    // A paste without usable data creates nothing, says so and records nothing.
    doc.placeItem(LengthRect::mm(0, 10, 0, 10));
    EXPECT_EQ(doc.model().itemCount(), 0);
    EXPECT_FALSE(doc.history().canUndo());
    EXPECT_FALSE(doc.isModified());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Nothing was pasted: the clipboard holds no items of a Zentrova document.");
}

TEST_F(CommandsFixture, APasteIsWholeOrRefusedWithAMessageAndNoUndoStep)
{
    // A word search with its two companions and a text box: four items.
    DocumentModel& m = doc.model();
    PageItem* puzzle = place(ID_INSERT_WORDSEARCH, 20, 100, 20, 100);
    PageItem* box = place(ID_INSERT_TEXTBOX, 20, 40, 120, 180);
    ASSERT_TRUE(puzzle && box);
    puzzle->setSelected(true);
    commands.execute(ID_EDIT_COPY);

    // A crowded document with room for three more. Most of its ids are held
    // by items let go as a batch does, which keeps the undo snapshots small.
    const int kept = m.itemCount();
    for (int fill = m.freeIdCount() - 4; fill > 0; --fill)
        m.createItem("textbox", LengthRect::mm(200, 210, 0, 10), 0);
    m.retireItemsFrom(kept);
    m.createItem("textbox", LengthRect::mm(200, 210, 0, 10), 0);
    ASSERT_EQ(m.freeIdCount(), 3);
    doc.history().reset();
    doc.setModifiedFlag(false);
    const int crowded = m.itemCount();

    commands.execute(ID_EDIT_PASTE);
    doc.placeItem(LengthRect::mm(150, 160, 20, 30));
    EXPECT_EQ(m.itemCount(), crowded) << "not three of the four";
    EXPECT_FALSE(doc.history().canUndo());
    EXPECT_FALSE(doc.isModified());
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().text, "Nothing was pasted: the clipboard holds 4 items and this document has room "
                                       "for 3 more (a document holds at most 32767 items).");

    // Room for one more: all four come, as one undo step.
    m.selectOnly(crowded - 1);
    m.deleteSelection();
    const std::size_t messages = ui.messages.size();
    commands.execute(ID_EDIT_PASTE);
    doc.placeItem(LengthRect::mm(150, 160, 20, 30));
    EXPECT_EQ(m.itemCount(), crowded - 1 + 4);
    EXPECT_EQ(m.freeIdCount(), 0);
    EXPECT_EQ(ui.messages.size(), messages);
    EXPECT_EQ(doc.history().undoName(), "Add Item");
    const std::vector<PageItem*> pasted = m.selectedItems();
    ASSERT_EQ(pasted.size(), 2u) << "the word search and the text box";
    EXPECT_NE(pasted[0]->getChild(0), nullptr);
    EXPECT_NE(pasted[0]->getChild(1), nullptr);

    // A full document refuses a new item the same way.
    commands.execute(ID_INSERT_TEXTBOX);
    doc.placeItem(LengthRect::mm(0, 10, 0, 10));
    EXPECT_EQ(m.itemCount(), crowded + 3);
    EXPECT_EQ(doc.history().entryCount(), 2u);
    EXPECT_EQ(ui.messages.back().text, "Nothing was added: a document holds at most 32767 items, and this one is full.");
}

TEST_F(CommandsFixture, CutPasteAndDeleteWorkOnWholeGroups)
{
    PageItem* puzzle = place(ID_INSERT_WORDSEARCH, 20, 100, 20, 100);
    ASSERT_NE(puzzle, nullptr);
    ASSERT_EQ(doc.model().itemCount(), 3);
    EXPECT_TRUE(commands.state(ID_EDIT_CUT).enabled);

    commands.execute(ID_EDIT_CUT);
    EXPECT_EQ(doc.model().itemCount(), 0);
    EXPECT_EQ(doc.history().undoName(), "Cut");
    EXPECT_FALSE(commands.state(ID_EDIT_CUT).enabled);

    commands.execute(ID_EDIT_PASTE);
    doc.placeItem(LengthRect::mm(50, 60, 50, 60));
    ASSERT_EQ(doc.model().itemCount(), 3);
    EXPECT_EQ(doc.model().selectedIndex(), 0);

    doc.model().selectOnly(1); // the word list
    commands.execute(ID_EDIT_CLEAR);
    EXPECT_EQ(doc.model().itemCount(), 0);
    EXPECT_EQ(doc.history().undoName(), "Delete");
}

TEST_F(CommandsFixture, StackingCommandsCommitEvenWhenNothingMoves)
{
    place(ID_INSERT_TEXTBOX, 0, 10, 0, 10);
    place(ID_INSERT_TEXTBOX, 0, 10, 20, 30);
    doc.setModifiedFlag(false);
    const PageItem* topmost = doc.model().selectedItem();
    commands.execute(ID_LAYOUT_FORWARD);
    EXPECT_EQ(doc.model().itemAt(1), topmost);
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(doc.history().undoName(), "Forward");

    const struct { int id; const char* name; int index; } cases[] = {
        {ID_LAYOUT_BACK, "Back", 0}, {ID_LAYOUT_TOFRONT, "To Front", 1}, {ID_LAYOUT_TOBACK, "To Back", 0}};
    for (const auto& c : cases) {
        commands.execute(c.id);
        EXPECT_EQ(doc.model().itemAt(c.index), topmost) << c.name;
        EXPECT_EQ(doc.history().undoName(), c.name);
    }
}

TEST_F(CommandsFixture, ItemCommandsFollowWhatTheSelectionSupports)
{
    for (int id : {ID_ITEM_EDIT, ID_ITEM_PROPERTIES, ID_ITEM_DESIGN, ID_ITEM_RECALC, ID_EDIT_COPY})
        EXPECT_FALSE(commands.state(id).enabled) << id;
    place(ID_INSERT_TEXTBOX, 0, 10, 0, 10);
    EXPECT_TRUE(commands.state(ID_ITEM_EDIT).enabled);
    EXPECT_TRUE(commands.state(ID_ITEM_PROPERTIES).enabled);
    EXPECT_FALSE(commands.state(ID_ITEM_DESIGN).enabled);
    EXPECT_FALSE(commands.state(ID_ITEM_RECALC).enabled);
    place(ID_INSERT_WORDSEARCH, 20, 100, 20, 100);
    EXPECT_TRUE(commands.state(ID_ITEM_RECALC).enabled);
}

TEST_F(CommandsFixture, SeveralSelectedNudgeAsOneStepAndLeaveSingleItemCommandsOff)
{
    PageItem* puzzle = place(ID_INSERT_CROSSWORD, 20, 100, 20, 100);
    PageItem* box = place(ID_INSERT_TEXTBOX, 120, 130, 20, 60);
    doc.model().selectOnly(-1);
    doc.model().findItemById(puzzle->getChildId(0))->setSelected(true); // the across clues
    EXPECT_TRUE(commands.state(ID_EDIT_SELECT_GROUP).enabled);
    commands.execute(ID_EDIT_SELECT_GROUP);
    EXPECT_EQ(doc.model().selectedCount(), 3) << "the grid and both clue lists; the hidden answer stays out";
    EXPECT_TRUE(puzzle->isSelected());
    box->setSelected(true);
    for (int id : {ID_ITEM_EDIT, ID_ITEM_PROPERTIES, ID_ITEM_DESIGN, ID_ITEM_RECALC})
        EXPECT_FALSE(commands.state(id).enabled) << id;
    EXPECT_TRUE(commands.state(ID_EDIT_CUT).enabled);

    const int puzzleId = puzzle->getId(), boxId = box->getId();
    commands.nudge(1, -1); // one 2 mm grid step right and up
    EXPECT_FLOAT_EQ(puzzle->getRect().left.millimetres, 22);
    EXPECT_FLOAT_EQ(box->getRect().top.millimetres, 118);
    EXPECT_EQ(doc.history().undoName(), "Move");
    commands.execute(ID_EDIT_UNDO); // one undo takes every item back
    EXPECT_FLOAT_EQ(doc.model().findItemById(puzzleId)->getRect().left.millimetres, 20);
    EXPECT_FLOAT_EQ(doc.model().findItemById(boxId)->getRect().top.millimetres, 120);
}

// German for the one document word the test prints.
class AcrossInGerman final : public TextTranslator {
public:
    std::string translate(std::string_view language, const char*, const char* text, const char*, int) const override
    {
        return language == "de" && std::string_view(text) == "Across" ? "Waagerecht" : "";
    }
};

TEST_F(CommandsFixture, PageSetupChangesTheDocumentsLanguageAsAnUndoStep)
{
    AcrossInGerman german;
    setTextTranslator(&german);
    doc.model().setLanguage("en");
    auto* crossword = doc.model().createPuzzle("xword", LengthRect::mm(20, 100, 20, 100));
    ASSERT_TRUE(crossword);
    const int acrossId = crossword->getChildId(0);
    auto heading = [&] {
        return static_cast<XWordClue*>(doc.model().findItemById(acrossId))->heading;
    };
    EXPECT_EQ(heading(), "Across");
    host.languageAnswer = "de";
    commands.execute(ID_LAYOUT_PAGESETUP);
    EXPECT_EQ(heading(), "Waagerecht") << "the printed heading follows at once";
    EXPECT_EQ(host.shownLanguage, "en");
    EXPECT_EQ(doc.model().language(), "de");
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(commands.state(ID_EDIT_UNDO).text, "Undo Page Setup\tCtrl+Z");

    commands.execute(ID_EDIT_UNDO);
    EXPECT_EQ(doc.model().language(), "en");
    commands.execute(ID_EDIT_REDO);
    EXPECT_EQ(doc.model().language(), "de");
    EXPECT_EQ(heading(), "Waagerecht");
    setTextTranslator(nullptr);
}

TEST_F(CommandsFixture, GridSettingsAndPageSetupWorkInTheUsersUnitAndCommitAnUndoStep)
{
    Preferences::instance().setUnits(1);
    host.gridAnswer = 0.1f;
    commands.execute(ID_LAYOUT_GRID);
    EXPECT_EQ(host.shownUnit, "inches");
    EXPECT_NEAR(host.shownGrid, 2.0f * 0.03937008f, 1e-6);
    EXPECT_EQ(doc.model().gridSize().inches, 0.1f);
    EXPECT_NEAR(doc.model().gridSize().millimetres, 2.54f, 1e-5);
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(commands.state(ID_EDIT_UNDO).text, "Undo Grid Settings\tCtrl+Z");

    commands.execute(ID_LAYOUT_PAGESETUP);
    EXPECT_EQ(doc.model().pageLayout().getPageCount(), 3);
    EXPECT_NEAR(doc.model().pageLayout().getPageSize().x.millimetres, 2540.0f, 1e-2); // 100 inches
    EXPECT_EQ(commands.state(ID_EDIT_UNDO).text, "Undo Page Setup\tCtrl+Z");

    // Undo and redo step through both, instead of silently reverting them.
    commands.execute(ID_EDIT_UNDO);
    EXPECT_EQ(doc.model().pageLayout().getPageCount(), 1);
    EXPECT_NEAR(doc.model().gridSize().millimetres, 2.54f, 1e-5);
    commands.execute(ID_EDIT_UNDO);
    EXPECT_NEAR(doc.model().gridSize().millimetres, 2.0f, 1e-5);
    commands.execute(ID_EDIT_REDO);
    commands.execute(ID_EDIT_REDO);
    EXPECT_EQ(doc.model().pageLayout().getPageCount(), 3);
    EXPECT_NEAR(doc.model().gridSize().millimetres, 2.54f, 1e-5);
}

TEST_F(CommandsFixture, TheDocumentIsModifiedExactlyWhenItDiffersFromTheSavedState)
{
    const std::string path = ::testing::TempDir() + "modified-follows-undo.zvd";
    place(ID_INSERT_TEXTBOX, 0, 10, 0, 10);
    place(ID_INSERT_TEXTBOX, 0, 10, 20, 30);
    ASSERT_TRUE(doc.save(path));
    EXPECT_FALSE(doc.isModified());

    commands.execute(ID_EDIT_UNDO);
    EXPECT_TRUE(doc.isModified()) << "the undone state is not what was saved";
    commands.execute(ID_EDIT_REDO);
    EXPECT_FALSE(doc.isModified()) << "redo came back to the saved state";
    commands.execute(ID_EDIT_UNDO);
    commands.execute(ID_EDIT_UNDO);
    EXPECT_TRUE(doc.isModified());

    // A new action after undo drops the saved state from the history for good.
    place(ID_INSERT_TEXTBOX, 0, 10, 40, 50);
    commands.execute(ID_EDIT_UNDO);
    EXPECT_TRUE(doc.isModified());

    ASSERT_TRUE(doc.load(path));
    EXPECT_FALSE(doc.isModified());
    place(ID_INSERT_TEXTBOX, 0, 10, 40, 50);
    commands.execute(ID_EDIT_UNDO);
    EXPECT_FALSE(doc.isModified()) << "undone back to the state that was opened";
    std::remove(path.c_str());
}

TEST_F(CommandsFixture, PreferenceTogglesSaveAllThreeValues)
{
    commands.execute(ID_VIEW_SOLUTION);
    EXPECT_TRUE(commands.state(ID_VIEW_SOLUTION).checked);
    ProfileStore& store = Preferences::store();
    EXPECT_EQ(store.getInt("Prefs", "Solution", -1), 1);
    EXPECT_EQ(store.getInt("Prefs", "Wizard", -1), 0);
    EXPECT_EQ(store.getString("Prefs", "Units", ""), "mm");

    commands.execute(ID_LAYOUT_UNITS);
    EXPECT_EQ(store.getString("Prefs", "Units", ""), "inches");
    commands.execute(ID_HELP_WIZARDS);
    EXPECT_TRUE(commands.state(ID_HELP_WIZARDS).checked);
}

TEST_F(CommandsFixture, HelpFailuresTellTheUser)
{
    commands.execute(ID_HELP_HELP);
    EXPECT_EQ(host.opened, "zentrova.pdf");
    EXPECT_TRUE(ui.messages.empty());

    host.openResult = CommandHost::OpenResult::NoApplication;
    commands.execute(ID_HELP_HELP);
    host.openResult = CommandHost::OpenResult::NoLauncher;
    commands.execute(ID_HELP_HELP);
    host.openResult = CommandHost::OpenResult::Failed;
    commands.execute(ID_HELP_HELP);
    ASSERT_EQ(ui.messages.size(), 3u);
    // Without a viewer or a launcher the message says what is missing and where the manual is.
    EXPECT_EQ(ui.messages[0].text, "No program to open PDF files is installed. Install a PDF viewer from your "
                                   "distribution; the manual is the file zentrova.pdf.");
    EXPECT_EQ(ui.messages[1].text, "No program to open files with is installed (xdg-open, from the package "
                                   "xdg-utils). Install it; the manual is the file zentrova.pdf.");
    EXPECT_EQ(ui.messages[2].text,
              "Could not open the help file. Please re-install the program, or contact the vendor");
}

TEST_F(CommandsFixture, HelpOpensTheManualWhereTheHostFindsIt)
{
    host.manual = "/usr/share/doc/zentrova/zentrova.pdf";
    host.openResult = CommandHost::OpenResult::NoApplication;
    commands.execute(ID_HELP_HELP);
    EXPECT_EQ(host.opened, "/usr/share/doc/zentrova/zentrova.pdf");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("the manual is the file /usr/share/doc/zentrova/zentrova.pdf."),
              std::string::npos);
}

namespace {
// A kind of item no folder of the program has: what a new puzzle costs is one registration.
constexpr int kInsertNote = 39001;

template <const char* Element>
class NoteItem : public PageItem {
public:
    using PageItem::PageItem;
    void draw(DrawingContext&, const ViewTransform&) override {}
    bool supportsCommand(int) const override { return false; }
    std::string typeName() const override { return Element; }
    void writeTo(XmlOut& out) override
    {
        writeCommonAttributes(out, Element);
        out.close();
    }
    void readXml(xmlDocPtr, xmlNodePtr e) override { readCommonAttributes(e); }
};
constexpr char kNote[] = "note";
constexpr char kNoteMargin[] = "notemargin";
using Note = NoteItem<kNote>;
using NoteMargin = NoteItem<kNoteMargin>;

ItemKind noteKind()
{
    return {.key = "note",
            .elements = {itemElement<Note>(kNote), itemElement<NoteMargin>(kNoteMargin)},
            .build = [](DocumentModel& m, const LengthRect& r) {
                return buildPuzzleGroup(m, r, kNote, {{0, kNoteMargin, CompanionPlace::BelowUpperHalf}});
            },
            .clickSize = LengthPoint(30.0f, 40.0f, Millimetres),
            .insert = {kInsertNote, "New &Note", "Add a note", "New Note", nullptr},
            .preparedInserts = {}};
}
} // namespace

TEST_F(CommandsFixture, AKindRegisteredOnceIsInsertedPlacedSavedAndReadBack)
{
    ASSERT_TRUE(registerItemKind(noteKind()) || findItemKind("note"));
    ASSERT_TRUE(DocumentCommands::handles(kInsertNote));

    commands.execute(kInsertNote);
    EXPECT_TRUE(commands.state(kInsertNote).checked);
    EXPECT_FALSE(commands.state(ID_INSERT_TEXTBOX).checked);
    EXPECT_EQ(doc.clickPlacementSize().x.millimetres, 30.0f);
    doc.placeItem(LengthRect::mm(10, 50, 10, 40));
    PageItem* note = doc.model().selectedItem();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->typeName(), "note");
    ASSERT_NE(note->getChild(0), nullptr);
    EXPECT_EQ(note->getChild(0)->getParent(), note);

    const std::string saved = doc.contents();
    EXPECT_NE(saved.find("<notemargin "), std::string::npos);
    CZentrovaDoc reopened(ui, clipboard);
    ASSERT_TRUE(reopened.loadBytes(saved));
    EXPECT_EQ(reopened.model().itemCount(), 2);
    EXPECT_EQ(reopened.contents(), saved);
}

TEST(ItemKinds, ARegistrationThatClashesIsRefusedWhole)
{
    const std::size_t before = itemKinds().size();
    const auto clashing = [](auto change) {
        ItemKind k = noteKind();
        k.key = "unclashed";
        k.elements = {itemElement<Note>("unclashed")};
        k.insert.id = 39002;
        change(k);
        return registerItemKind(std::move(k));
    };
    EXPECT_FALSE(clashing([](ItemKind& k) { k.key = "textbox"; }));
    EXPECT_FALSE(clashing([](ItemKind& k) { k.elements.push_back(itemElement<Note>("xwordclue")); }));
    EXPECT_FALSE(clashing([](ItemKind& k) { k.insert.id = ID_INSERT_WORDSEARCH; }));
    EXPECT_FALSE(clashing([](ItemKind& k) { k.preparedInserts.push_back({{ID_INSERT_CROSSWORD_LIST}, {}, {}}); }));
    EXPECT_EQ(itemKinds().size(), before);
    EXPECT_FALSE(isItemElementName("unclashed"));
    // The built-in kinds in the order menus offer them.
    ASSERT_GE(before, 3u);
    EXPECT_EQ(itemKinds()[0]->key, "textbox");
    EXPECT_EQ(itemKinds()[1]->key, "wordsearch");
    EXPECT_EQ(itemKinds()[2]->key, "xword");
}
