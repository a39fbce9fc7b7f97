#pragma once

#include <QMainWindow>

#include <map>
#include <vector>

#include "app/FileChooser.h"
#include "app/TextMeasureContext.h"
#include "app/QtCommandHost.h"
#include "model/ObjectPicture.h"
#include "document/DocumentCommands.h"

class QLabel;
class QMenu;
class QToolBar;

namespace zentrova {

class CZentrovaDoc;
class CZentrovaView;
class RecentFileList;
class Ui;
struct MenuSpec;

// The main window: menu, toolbar, status bar and the view, the document's
// file commands and the routing of every command id.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    CMainFrame(CZentrovaDoc& doc, Ui& ui, RecentFileList& recent, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CZentrovaView* view() const { return viewWidget; }
    QToolBar* toolBar() const { return toolbar; }
    QMenu* contextMenu() const { return context; }
    QAction* action(int id) const;
    // The recent-file entries of the File menu, in order.
    const std::vector<QAction*>& recentFileActions() const { return recentActions; }

    // Carries out a command as the menu would: view, then document, then frame.
    bool executeCommand(int id);
    // Brings every action's enabled, checked and text state up to date.
    void refreshCommandStates();

    // The document's life cycle. Each asks to save a modified document first
    // and changes nothing when the user cancels or a file cannot be read.
    bool newDocument();
    bool openDocument(const QString& path);
    bool saveDocument();
    bool saveDocumentAs();
    // Yes / No / Cancel for a modified document; true when it may be discarded.
    bool saveModified();

    // The window of an object picture: menu and Ctrl+S update the picture.
    // A new object (no file yet) asks for the picture's name on its first update.
    bool newObject(const QString& picture);
    bool isObjectWindow() const { return objectKind != object_picture::Kind::None; }
    // Rewrites the object picture with the current document; on failure the
    // old picture stays whole and the user is told.
    bool updateObject();
    // Writes an ordinary document file; the window stays on the picture.
    bool saveCopyAs();

    QString documentPath() const { return path; }
    // "Untitled" or the file's name.
    QString documentTitle() const;

    // Null brings back the file dialogs.
    void setFileChooser(FileChooser* chooser) { fileChooser = chooser ? chooser : &dialogs; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createActions();
    void createMenus();
    void buildMenuBar(const std::vector<MenuSpec>& menus);
    void setObjectKind(object_picture::Kind kind);
    void createToolBar();
    void createStatusBar();
    QMenu* buildMenu(const char* title, const std::vector<int>& entries, QWidget* parent);
    // New, open, save, print setup, exit, about, the bars and the recent files.
    bool executeFrameCommand(int id);
    void rebuildRecentFiles();
    void openRecentFile(std::size_t index);
    bool saveTo(const QString& file);
    void setDocumentPath(const QString& file);
    void showAbout();
    // View > Language: the preference for the next start.
    void chooseLanguage();
    void printSetup();
    // A document without a file yet: "Untitled" in the interface language.
    static QString untitledName();
    // The name, an asterisk while there are unsaved changes, the program.
    void updateTitle();
    void updateStatusPanes();

    CZentrovaDoc& doc;
    Ui& ui;
    RecentFileList& recent;
    QtCommandHost host;
    DocumentCommands commands;
    QtFileChooser dialogs;
    TextMeasureContext textMeasure;
    FileChooser* fileChooser = &dialogs;

    CZentrovaView* viewWidget = nullptr;
    QToolBar* toolbar = nullptr;
    QMenu* context = nullptr;
    QMenu* fileMenu = nullptr;
    QAction* recentPlaceholder = nullptr;
    QLabel* readyLabel = nullptr;
    QLabel* zoomPane = nullptr;
    QLabel* pagePane = nullptr;
    QLabel* answersPane = nullptr;
    std::map<int, QAction*> actions;
    std::vector<QAction*> recentActions;
    QString path;
    object_picture::Kind objectKind = object_picture::Kind::None;
};

} // namespace zentrova
