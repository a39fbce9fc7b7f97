#include <QInputDialog>
#include <QLineEdit>
#include <QSpinBox>

#include "crossword/XWord.h"
#include "interchange/PuzzleImport.h"
#include "output/qt/ResolutionDialog.h"
#include "ui/MainWindowFixture.h"
#include "ui/WhenModal.h"

using namespace zentrova;
using namespace zentrova::test;

namespace {
QString dataFile(const char* name) { return QString::fromUtf8(ZENTROVA_TEST_DATA) + "/interchange/" + name; }

class InterchangeWindow : public MainWindowFixture {};
} // namespace

TEST_F(InterchangeWindow, OpenInsertAndPastePuzzles)
{
    files.answers = {dataFile("umlaut.ipuz")};
    ASSERT_TRUE(frame->executeCommand(ID_FILE_OPEN));
    ASSERT_EQ(model().itemCount(), 4);
    EXPECT_EQ(frame->windowTitle(), "Untitled* - Zentrova"); // new and unsaved
    EXPECT_TRUE(doc.isModified());
    auto* x = dynamic_cast<XWord*>(model().itemAt(0));
    ASSERT_TRUE(x);
    EXPECT_EQ(x->model.words[0].answer, "GRÜN");
    frame->grab().save(dir.filePath("opened-ipuz.png"));
    if (const char* keep = std::getenv("ZENTROVA_SCREENSHOTS"))
        frame->grab().save(QString::fromUtf8(keep) + "/opened-ipuz.png");

    files.answers = {dataFile("accents.puz")};
    frame->executeCommand(ID_INSERT_FROMFILE);
    EXPECT_EQ(model().itemCount(), 10); // with its title and author boxes
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Add Item");
    // Its circled squares are told, not dropped in silence.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("circled squares"), std::string::npos);
    ui.messages.clear();

    // Text of an ipuz file from another program pastes as a group.
    clipboard.put({{kPlainTextClipboardFormat, "{\"kind\": [\"http://ipuz.org/wordsearch#1\"], "
                                               "\"dimensions\": {\"width\": 2, \"height\": 1}, "
                                               "\"puzzle\": [[\"O\", \"K\"]], \"solution\": [\"OK\"]}"}});
    frame->refreshCommandStates();
    EXPECT_TRUE(enabled(ID_EDIT_PASTE));
    frame->executeCommand(ID_EDIT_PASTE);
    EXPECT_EQ(model().itemCount(), 13);
    for (const auto& m : ui.messages)
        ADD_FAILURE() << "unexpected message: " << m.text;

    // A refused file is told and changes nothing.
    QFile bad(dir.filePath("bad.ipuz"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("{\"kind\": [\"http://ipuz.org/sudoku#1\"]}");
    bad.close();
    const std::string before = doc.contents();
    files.answers = {bad.fileName()};
    frame->executeCommand(ID_INSERT_FROMFILE);
    EXPECT_EQ(doc.contents(), before);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("does not have (http://ipuz.org/sudoku#1)"), std::string::npos);
}

TEST_F(InterchangeWindow, ResolutionIsTypedAndConfirmedWithEnter)
{
    whenModal<QInputDialog>([](QInputDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Export");
        auto* field = d->findChild<QSpinBox*>();
        ASSERT_TRUE(field);
        // The offscreen platform activates the dialog a moment after it shows.
        for (int i = 0; i < 200 && !field->hasFocus(); ++i)
            QTest::qWait(5);
        EXPECT_TRUE(field->hasFocus());
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, "300");
        QTest::keyClick(field, Qt::Key_Return);
    });
    EXPECT_EQ(askExportResolution(frame.get(), kDefaultExportDpi), 300);

    whenModal<QInputDialog>([](QInputDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
    EXPECT_EQ(askExportResolution(frame.get(), kDefaultExportDpi), std::nullopt);
}
