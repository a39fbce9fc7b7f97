/*
 * Tests for the object window, which edits a document embedded in an SVG or PNG picture: opening
 * it, its reduced menus and shortcuts, updating the picture in place, a failed update, Save Copy
 * As, new objects, refusing foreign pictures, command-line switches and undo. The fixture's
 * makePicture writes a picture from a separate one-box document and keeps that document's text in
 * sourceText. Tests then open the picture in the fixture's frame and compare against it.
 * addTextBox makes an undoable change, so the document reads as modified until the picture is
 * written.
 */
#include <QFile>
#include <QMenuBar>

#include <sys/stat.h>
#include <unistd.h>

#include "app/CommandLine.h"
#include "model/DocumentText.h"
#include "model/TextBox.h"
#include "output/qt/ObjectPictureWriter.h"
#include "ui/MainWindowFixture.h"

using namespace zentrova;
using namespace zentrova::test;

namespace {

// Gives an empty string when the file cannot be opened, so a missing file compares unequal to any
// real contents instead of failing the test here.
std::string readBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray a = f.readAll();
    return std::string(a.constData(), std::size_t(a.size()));
}

// Texts of a menu's entries, "-" for a separator.
QStringList entries(QMenu* menu)
{
    QStringList list;
    for (QAction* a : menu->actions())
        list << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return list;
}

// Matches the action text exactly, ampersand mnemonic included; nullptr when no top-level menu has
// that title.
QMenu* menuNamed(QMenuBar* bar, const QString& title)
{
    for (QAction* a : bar->actions())
        if (a->text() == title)
            return a->menu();
    return nullptr;
}

// Permissions do not bind the superuser: act as nobody for a while.
class AsOrdinaryUser {
public:
    // Changes the effective user only when running as root; otherwise the expectation holds
    // without any call.
    AsOrdinaryUser() : wasRoot(geteuid() == 0) { EXPECT_TRUE(!wasRoot || seteuid(65534) == 0); }
    ~AsOrdinaryUser()
    {
        if (wasRoot) {
            // Restores root so the later chmod and the temporary directory's cleanup run with the
            // original rights.
            EXPECT_EQ(seteuid(0), 0);
        }
    }

private:
    bool wasRoot;
};

class ObjectWindowTest : public MainWindowFixture {
protected:
    // An object picture of a document holding one text box.
    QString makePicture(const char* name, object_picture::Kind kind)
    {
        // A document of its own, so writing the picture leaves the window under test untouched.
        CZentrovaDoc source{ui, clipboard};
        source.onNewDocument();
        auto* box = static_cast<TextBox*>(source.model().createPuzzle("textbox", LengthRect::mm(10, 40, 10, 90)));
        box->text = "Object";
        const QString file = dir.filePath(QString::fromLatin1(name));
        std::string error;
        EXPECT_TRUE(writeObjectPicture(source.model(), QFile::encodeName(file).toStdString(), kind, error)) << error;
        // Kept so a test can check that opening the picture yields exactly this document.
        sourceText = source.contents();
        return file;
    }

    void addTextBox()
    {
        model().createPuzzle("textbox", LengthRect::mm(50, 70, 10, 60));
        // The commit is what makes isModified true and gives Ctrl+Z a step to undo.
        doc.commit("Add Item");
    }

    std::string sourceText;
};

} // namespace

TEST_F(ObjectWindowTest, AnObjectPictureOpensInTheObjectWindow)
{
    const QString picture = makePicture("object.svg", object_picture::Kind::Svg);
    ASSERT_TRUE(frame->openDocument(picture));
    EXPECT_EQ(doc.contents(), sourceText);
    EXPECT_TRUE(frame->isObjectWindow());
    EXPECT_EQ(frame->windowTitle(), "object.svg - Zentrova");

    QMenuBar* bar = frame->menuBar();
    QStringList titles;
    for (QAction* a : bar->actions())
        titles << a->text();
    // The object window has its own menu bar; the checks below compare it with the main one.
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Layout", "&Insert", "&Help"}));
    EXPECT_EQ(entries(menuNamed(bar, "&File")),
              (QStringList{"&Update", "Save Copy &As...", "-", "&Export", "-", "&Print...", "Print Pre&view",
                           "P&rint Setup...", "-", "E&xit"}));
    EXPECT_FALSE(entries(menuNamed(bar, "&Edit")).contains("Copy &Image"));
    EXPECT_TRUE(entries(menuNamed(bar, "&Edit")).contains("&Paste"));
    EXPECT_EQ(entries(menuNamed(bar, "&Help")), QStringList{"&About Zentrova..."});
    // Ctrl+S moves to Update, and Save gives it up, so the key reaches only one action.
    EXPECT_EQ(frame->action(ID_OBJECT_UPDATE)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_TRUE(frame->action(ID_FILE_SAVE)->shortcuts().isEmpty());

    // An ordinary document brings the main menu back, and Ctrl+S to Save.
    const QString plain = dir.filePath("plain.zvd");
    ASSERT_TRUE(doc.save(QFile::encodeName(plain).toStdString()));
    ASSERT_TRUE(frame->openDocument(plain));
    EXPECT_FALSE(frame->isObjectWindow());
    EXPECT_TRUE(entries(menuNamed(frame->menuBar(), "&File")).contains("Save &As..."));
    EXPECT_TRUE(entries(menuNamed(frame->menuBar(), "&Edit")).contains("Copy &Image"));
    EXPECT_EQ(frame->action(ID_FILE_SAVE)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
}

TEST_F(ObjectWindowTest, CtrlSUpdatesThePictureInPlace)
{
    // makePicture rewrites sourceText on each pass, so each kind is checked against its own
    // picture.
    for (const auto kind : {object_picture::Kind::Svg, object_picture::Kind::Png}) {
        const QString picture = makePicture(kind == object_picture::Kind::Svg ? "u.svg" : "u.png", kind);
        ASSERT_TRUE(frame->openDocument(picture));
        addTextBox();
        ASSERT_TRUE(doc.isModified());

        QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(doc.isModified());
        const std::string written = readBytes(picture);
        // The update keeps the picture's kind: an SVG stays SVG and a PNG stays PNG.
        EXPECT_EQ(object_picture::kindOf(written), kind);
        EXPECT_EQ(object_picture::documentTextOf(written), doc.contents());
        // Two items: the box from the picture plus the one added; updating does not reload the
        // document.
        EXPECT_EQ(model().itemCount(), 2);
        EXPECT_TRUE(ui.messages.empty());
    }
}

TEST_F(ObjectWindowTest, AnUpdateThatCannotWriteKeepsTheOldPictureAndSaysWhy)
{
    // Others get read and search rights so the unprivileged user can reach the folder inside the
    // temporary directory.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
    const QString folder = dir.filePath("locked");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString picture = makePicture("locked/object.png", object_picture::Kind::Png);
    ASSERT_TRUE(frame->openDocument(picture));
    const std::string old = readBytes(picture);
    addTextBox();

    // A folder without write rights, so no file can be created beside the picture.
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);
    {
        // The scope ends before the chmod below, which needs the original user back.
        AsOrdinaryUser nobody;
        frame->executeCommand(ID_OBJECT_UPDATE);
    }
    // Gives back write rights so the temporary directory can be removed.
    chmod(QFile::encodeName(folder).constData(), 0755);

    EXPECT_EQ(readBytes(picture), old);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"object.png"}) << "no stray temporary file";
    EXPECT_TRUE(doc.isModified());
    ASSERT_EQ(ui.messages.size(), 1u);
    const std::string& text = ui.messages[0].text;
    // The message must name the picture, say it was left unchanged and carry the system's reason;
    // the leading P is left out to match either case.
    EXPECT_NE(text.find(picture.toStdString()), std::string::npos) << text;
    EXPECT_NE(text.find("left as it was"), std::string::npos) << text;
    EXPECT_NE(text.find("ermission denied"), std::string::npos) << text;
}

TEST_F(ObjectWindowTest, SaveCopyAsWritesADocumentAndStaysOnThePicture)
{
    const QString picture = makePicture("copy.svg", object_picture::Kind::Svg);
    ASSERT_TRUE(frame->openDocument(picture));
    addTextBox();
    // The answer has no extension; the copy is then loaded from copy.zvd, so the extension is
    // added.
    files.answers = {dir.filePath("copy")};
    frame->executeCommand(ID_OBJECT_SAVE_COPY_AS);
    EXPECT_EQ(files.suggestions.back(), dir.filePath("copy.zvd"));

    CZentrovaDoc copy{ui, clipboard};
    ASSERT_TRUE(copy.load(QFile::encodeName(dir.filePath("copy.zvd")).toStdString()));
    EXPECT_EQ(copy.contents(), doc.contents());
    EXPECT_EQ(copy.openedPicture(), object_picture::Kind::None);
    // The window still edits the picture, not the copy.
    EXPECT_EQ(frame->documentPath(), picture);
    EXPECT_TRUE(doc.isModified()) << "the picture itself still waits for its update";
}

TEST_F(ObjectWindowTest, ANewObjectIsSmallAndAsksWhereItsPictureGoes)
{
    // Counts runs, to show that a new object skips the wizard even with the preference set.
    struct CountingWizard : NewDocumentWizard {
        void run(CZentrovaDoc&) override { ++runs; }
        int runs = 0;
    } wizard;
    doc.setNewDocumentWizard(&wizard);
    Preferences::instance().setShowWizard(true);
    ASSERT_TRUE(frame->newObject(QString()));
    EXPECT_EQ(wizard.runs, 0);
    EXPECT_TRUE(frame->isObjectWindow());
    EXPECT_EQ(model().pageLayout().getPageSizeName(), "Custom");
    // 10000 by 7500 hundredths of a millimetre is 100 mm by 75 mm, the size the written SVG must
    // declare.
    EXPECT_EQ(object_picture::extentHundredthsMm(model()), (DeviceSize{10000, 7500}));

    // A new object has no path yet, so Update asks the file dialog; the answer "fresh" becomes
    // fresh.svg.
    files.answers = {dir.filePath("fresh")};
    frame->executeCommand(ID_OBJECT_UPDATE);
    const std::string written = readBytes(dir.filePath("fresh.svg"));
    EXPECT_EQ(object_picture::documentTextOf(written), doc.contents());
    EXPECT_EQ(frame->windowTitle(), "fresh.svg - Zentrova");
    EXPECT_TRUE(written.find("width=\"100mm\" height=\"75mm\"") != std::string::npos);
    // Detaches the wizard before the local object goes out of scope.
    doc.setNewDocumentWizard(nullptr);
}

TEST_F(ObjectWindowTest, AForeignPictureIsRefusedByName)
{
    const QString foreign = dir.filePath("foreign.png");
    // An ordinary PNG with no document inside it.
    QImage(10, 10, QImage::Format_RGB32).save(foreign, "PNG");
    const std::string before = doc.contents();
    EXPECT_FALSE(frame->openDocument(foreign));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "The picture " + QFile::encodeName(foreign).toStdString() +
                                       " does not contain a Zentrova document.");
    // The refused file leaves the open document and the window as they were.
    EXPECT_EQ(doc.contents(), before);
    EXPECT_FALSE(frame->isObjectWindow());
}

TEST(ObjectCommandLine, ServerSwitchesStartTheObjectWindow)
{
    using A = CommandLine::Action;
    const struct {
        std::vector<std::string> args;
        A action;
        std::string file;
    } cases[] = {
        {{"/Embedding"}, A::Embedding, ""},
        {{"-Embedding"}, A::Embedding, ""},
        {{"/automation", "pic.svg"}, A::Embedding, "pic.svg"},
        {{"/Embedding", ""}, A::Invalid, ""},
        {{"/Embedding", "a.svg", "b.svg"}, A::Invalid, ""},
        {{"/Embed"}, A::Open, "/Embed"},
        {{"--Embedding"}, A::Invalid, ""},
    };
    // Each failure names the case by its first argument. "/Embed" is not a switch, so it opens as
    // a file. An empty file or two files make the line invalid.
    for (const auto& c : cases) {
        const CommandLine line = parseCommandLine(c.args);
        EXPECT_EQ(line.action, c.action) << c.args[0];
        EXPECT_EQ(line.file, c.file) << c.args[0];
    }
}

TEST_F(ObjectWindowTest, UndoAfterAnUpdateOrACopyChangesThePictureAgain)
{
    const QString picture = makePicture("undo.svg", object_picture::Kind::Svg);
    ASSERT_TRUE(frame->openDocument(picture));
    // The Ctrl key clicks below reach the shortcuts only once the window is active.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    addTextBox();
    QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(doc.isModified());
    QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(model().itemCount(), 1);
    EXPECT_TRUE(doc.isModified()) << "the picture still holds the text box undone";
    // Lets events run before the title, with its modified star, is read.
    QTest::qWait(50);
    EXPECT_EQ(frame->windowTitle(), "undo.svg* - Zentrova");

    // The picture updated again, a change, a copy, another change and its undo:
    // the first change still waits for the picture.
    QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(doc.isModified());
    addTextBox();
    files.answers = {dir.filePath("copy")};
    // Save Copy As does not count as writing the picture: after it and one undo the document still
    // differs from the picture, and a second undo returns to the state last written.
    frame->executeCommand(ID_OBJECT_SAVE_COPY_AS);
    addTextBox();
    QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(model().itemCount(), 2);
    EXPECT_TRUE(doc.isModified()) << "the picture has not got the second text box";
    QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(doc.isModified()) << "back where the picture was last written";
}
