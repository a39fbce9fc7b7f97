#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <memory>

#include "app/CMainFrame.h"
#include "app/CZentrovaApp.h"
#include "app/CZentrovaView.h"
#include "app/RecentFileList.h"
#include "document/CZentrovaDoc.h"
#include "model/Clipboard.h"
#include "support/RecordingUi.h"
#include "model/CommandIds.h"
#include "settings/Preferences.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace zentrova::test {

// Answers the file dialogs from a script.
class ScriptedFileChooser : public FileChooser {
public:
    std::optional<QString> openFileName(QWidget*) override { return next(); }
    std::optional<QString> puzzleFileName(QWidget*) override { return next(); }
    std::optional<QString> saveFileName(QWidget*, const QString& suggested) override
    {
        suggestions.push_back(suggested);
        return next();
    }
    std::deque<QString> answers; // an empty string cancels
    std::vector<QString> suggestions;

private:
    std::optional<QString> next()
    {
        if (answers.empty())
            return std::nullopt;
        QString a = answers.front();
        answers.pop_front();
        return a.isEmpty() ? std::nullopt : std::optional<QString>(a);
    }
};

// The real main window over a fresh document, shown offscreen, with message
// boxes and file dialogs answered from scripts.
class MainWindowFixture : public ::testing::Test {
protected:
    MainWindowFixture()
    {
        initResources();
        Preferences::installStore(std::make_unique<MemoryProfileStore>());
        Preferences::instance().setShowWizard(false);
        frame = std::make_unique<CMainFrame>(doc, ui, recent);
        frame->setFileChooser(&files);
        frame->newDocument();
        frame->resize(1000, 800);
        frame->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }
    ~MainWindowFixture() override
    {
        frame.reset();
        Preferences::installStore(nullptr);
    }

    CZentrovaView& view() { return *frame->view(); }
    QWidget* viewport() { return view().viewport(); }
    DocumentModel& model() { return doc.model(); }

    // The window pixel showing document point (x, y) in millimetres.
    QPoint at(float xMm, float yMm)
    {
        const double k = view().dpi() / 254.0 * model().transform(ScreenContext).zoom * 10.0;
        const QPoint s = view().scrollOffset();
        return QPoint(int(std::lround(xMm * k)) - s.x(), int(std::lround(yMm * k)) - s.y());
    }

    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport(), (from + to) / 2);
        QTest::mouseMove(viewport(), to);
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, to);
    }

    void click(QPoint p) { QTest::mouseClick(viewport(), Qt::LeftButton, {}, p); }

    // Arms the insert command and draws the item's rectangle. The band
    // starts ten pixels wide and high, so the pointer stops that short.
    PageItem* insert(int command, float left, float top, float right, float bottom)
    {
        frame->executeCommand(command);
        drag(at(left, top), at(right, bottom) - QPoint(10, 10));
        return model().selectedItem();
    }

    QString actionText(int id) { return frame->action(id)->text(); }
    bool enabled(int id) { return frame->action(id)->isEnabled(); }
    bool checked(int id) { return frame->action(id)->isChecked(); }

    QTemporaryDir dir;
    RecordingUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc{ui, clipboard};
    MemoryProfileStore profile;
    RecentFileList recent{profile};
    ScriptedFileChooser files;
    std::unique_ptr<CMainFrame> frame;
};

inline void expectRect(const LengthRect& r, float left, float top, float right, float bottom)
{
    EXPECT_NEAR(r.left.millimetres, left, 1e-3);
    EXPECT_NEAR(r.top.millimetres, top, 1e-3);
    EXPECT_NEAR(r.right.millimetres, right, 1e-3);
    EXPECT_NEAR(r.bottom.millimetres, bottom, 1e-3);
}

} // namespace zentrova::test
