/*
 * Builds the main window: one QAction per command entry, then the menus, toolbar and status bar
 * around the central view. Every command id is routed first through the view, then through
 * DocumentCommands, then through the frame's own file and window commands. After each command, on
 * clipboard changes, on view state changes and before a menu opens, refreshCommandStates copies
 * enabled, checked and text state from DocumentCommands into the actions, then updates the status
 * label and title. The document, UI and recent-file list are held by reference and outlive the
 * window, so the destructor unhooks the document's callbacks. New, open and close first pass
 * through saveModified, so unsaved changes are offered for saving before they are lost.
 */
#include "app/CMainFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>

#include "app/AboutBox.h"
#include "app/CZentrovaView.h"
#include "app/CommandTable.h"
#include "app/LanguageDialog.h"
#include "app/PrintSetupDialog.h"
#include "app/RecentFileList.h"
#include "dialogs/qt/QtMake.h"
#include "foundation/qt/QtText.h"
#include "interchange/PuzzleImport.h"
#include "document/CZentrovaDoc.h"
#include "dialogs/Ui.h"
#include "model/CommandIds.h"
#include "settings/Preferences.h"

namespace zentrova {

namespace {

// Splits a "; "-separated list of portable key names into shortcuts, so "Ctrl+Y; Ctrl+Shift+Z"
// gives two. Empty parts are skipped, and an empty string gives no shortcut.
QList<QKeySequence> shortcutsOf(const char* keys)
{
    QList<QKeySequence> list;
    for (const QString& key : QString::fromLatin1(keys).split(QStringLiteral("; "), Qt::SkipEmptyParts))
        list.append(QKeySequence::fromString(key, QKeySequence::PortableText));
    return list;
}

// QFile::encodeName gives the local file system's byte form of the path, which the document and
// import functions take as std::string.
std::string fileSystemName(const QString& path) { return QFile::encodeName(path).toStdString(); }

// "Page 12" in the status bar, and the widest it need be.
QString pageText(const QString& number) { return qtr("CMainFrame", "Page %1").arg(number); }

// The zoom as a percentage: "150%", or "150 %" where a language spaces it.
QString percentText(const QString& number)
{
    //: The zoom in the status bar: "150%".
    return qtr("CMainFrame", "%1%").arg(number);
}

// Drag and drop accepts only local files whose suffix is zvd, xml, svg or png, compared without
// case, so "Grid.PNG" qualifies.
bool isDocumentFile(const QUrl& url)
{
    if (!url.isLocalFile())
        return false;
    const QString suffix = QFileInfo(url.toLocalFile()).suffix().toLower();
    return suffix == QLatin1String("zvd") || suffix == QLatin1String("xml") || suffix == QLatin1String("svg") ||
           suffix == QLatin1String("png");
}

} // namespace

// host and commands are built from the document in the initialiser list. The view must exist
// before setRepaint, before createMenus (which hands it the context menu) and before
// createStatusBar (which reads its zoom).
CMainFrame::CMainFrame(CZentrovaDoc& d, Ui& u, RecentFileList& r, QWidget* parent)
    : QMainWindow(parent), doc(d), ui(u), recent(r), host(d.model(), *this), commands(d, host)
{
    setWindowIcon(QIcon(QStringLiteral(":/zentrova.svg")));
    viewWidget = makeChild<CZentrovaView>(doc, this);
    setCentralWidget(viewWidget);
    host.setRepaint([this] { viewWidget->onUpdate(); });
    // While the window is open, the document measures text through this window's context; the
    // destructor removes it again.
    doc.setTextMeasure(&textMeasure.context());

    createActions();
    createMenus();
    setObjectKind(object_picture::Kind::None);
    createToolBar();
    createStatusBar();
    setAcceptDrops(true);

    connect(viewWidget, &CZentrovaView::stateChanged, this, &CMainFrame::refreshCommandStates);
    connect(viewWidget, &CZentrovaView::positionChanged, this, &CMainFrame::updateStatusPanes);
    connect(viewWidget, &CZentrovaView::nudgeRequested, this, [this](int dx, int dy) {
        commands.nudge(dx, dy);
        refreshCommandStates();
    });
    // Whether Paste is enabled depends on the system clipboard, so every clipboard change
    // refreshes the command states.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &CMainFrame::refreshCommandStates);

    // This default size stays when no geometry was saved.
    resize(1000, 800);
    // Where the user left the window last time.
    const std::string geometry = Preferences::instance().windowGeometry();
    if (!geometry.empty())
        restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(geometry)));
    // An empty path makes the title show the untitled name.
    setDocumentPath(QString());
    refreshCommandStates();
}

CMainFrame::~CMainFrame()
{
    // The document outlives the window: it must not call back into it.
    doc.setViewUpdater(nullptr);
    doc.setTextMeasure(nullptr);
}

// Returns null for an id that commandEntries did not produce, so every caller checks the result
// before using it.
QAction* CMainFrame::action(int id) const
{
    auto it = actions.find(id);
    return it == actions.end() ? nullptr : it->second;
}

void CMainFrame::createActions()
{
    // Each entry gets one action with texts translated in the "Command" context. Triggering it
    // goes through executeCommand, just as the menu does.
    for (const CommandEntry& entry : commandEntries()) {
        auto* a = makeChild<QAction>(qtr("Command", entry.text), this);
        a->setShortcuts(shortcutsOf(entry.keys));
        a->setStatusTip(qtr("Command", entry.prompt));
        a->setToolTip(qtr("Command", entry.tip));
        if (entry.icon)
            a->setIcon(QIcon(QString::fromLatin1(entry.icon)));
        a->setCheckable(entry.checkable);
        const int id = entry.id;
        connect(a, &QAction::triggered, this, [this, id] { executeCommand(id); });
        // Shortcuts work with the toolbar or menu hidden too.
        addAction(a);
        // Menus, the toolbar and refreshCommandStates all look actions up in this map by id. If
        // two entries shared an id, only the last would be found.
        actions[id] = a;
    }
    // The next and previous pane keys move the focus around the window.
    auto* next = makeChild<QAction>(this);
    next->setShortcut(QKeySequence(Qt::Key_F6));
    connect(next, &QAction::triggered, this, [this] { focusNextChild(); });
    addAction(next);
    auto* previous = makeChild<QAction>(this);
    previous->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6));
    connect(previous, &QAction::triggered, this, [this] { focusPreviousChild(); });
    addAction(previous);
    // Keys users bring from other programs, beside the menu's own accelerators.
    const std::pair<QKeySequence, int> habits[] = {{QKeySequence(Qt::Key_Delete), ID_EDIT_CLEAR},
                                                   {QKeySequence(Qt::CTRL | Qt::Key_Q), ID_APP_EXIT}};
    // These extra keys run their command only while its menu action is enabled, so Delete does
    // nothing while Clear is greyed out.
    for (const auto& [key, id] : habits) {
        auto* a = makeChild<QAction>(this);
        a->setShortcut(key);
        const int command = id;
        connect(a, &QAction::triggered, this, [this, command] {
            if (QAction* menuEntry = action(command); menuEntry && menuEntry->isEnabled())
                executeCommand(command);
        });
        addAction(a);
    }
}

QMenu* CMainFrame::buildMenu(const char* title, const std::vector<int>& entries, QWidget* parent)
{
    // An empty title, as for the context menu, gives a menu without a title. Every menu refreshes
    // the command states just before it opens.
    auto* menu = makeChild<QMenu>(*title ? qtr("Command", title) : QString(), parent);
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::refreshCommandStates);
    for (int entry : entries) {
        if (entry == kSeparator) {
            menu->addSeparator();
        } else if (entry == kZoomMenu) {
            menu->addMenu(buildMenu(zoomMenuSpec().title, zoomMenuSpec().entries, menu));
        } else if (entry == kRecentFiles) {
            // The recent-files marker becomes a disabled "Recent File" entry. Its menu is
            // remembered as fileMenu, and rebuildRecentFiles inserts the files above the entry.
            recentPlaceholder = menu->addAction(qtr("CMainFrame", "Recent File"));
            recentPlaceholder->setEnabled(false);
            fileMenu = menu;
        } else if (QAction* a = action(entry)) {
            menu->addAction(a);
        }
    }
    return menu;
}

void CMainFrame::buildMenuBar(const std::vector<MenuSpec>& menus)
{
    // The old menus are children of the menu bar rather than of its actions, so they are deleted
    // explicitly before the bar is cleared.
    for (QAction* a : menuBar()->actions())
        if (QMenu* m = a->menu())
            m->deleteLater();
    menuBar()->clear();
    // The old recent entries and placeholder belonged to the dropped menus; the pointers are reset
    // so that buildMenu can set them again.
    recentActions.clear();
    fileMenu = nullptr;
    recentPlaceholder = nullptr;
    for (const MenuSpec& entry : menus)
        menuBar()->addMenu(buildMenu(entry.title, entry.entries, menuBar()));
    rebuildRecentFiles();
}

void CMainFrame::createMenus()
{
    buildMenuBar(mainMenuSpec());
    // The context menu reuses the same action objects, so its entries share enabled and checked
    // state with the main menu.
    context = buildMenu("", contextMenuSpec(), this);
    viewWidget->setContextMenu(context);
}

void CMainFrame::createToolBar()
{
    //: The toolbar's name, shown where toolbars are listed.
    toolbar = makeChild<QToolBar>(qtr("CMainFrame", "Standard"), this);
    // A fixed object name identifies the toolbar whatever the translated title is.
    toolbar->setObjectName(QStringLiteral("StandardToolBar"));
    toolbar->setMovable(true);
    toolbar->setFloatable(true);
    toolbar->setAllowedAreas(Qt::AllToolBarAreas);
    toolbar->setIconSize(QSize(20, 20));
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // As in the menus, separators are kept and ids without an action are skipped.
    for (int id : toolbarSpec()) {
        if (id == kSeparator)
            toolbar->addSeparator();
        else if (QAction* a = action(id))
            toolbar->addAction(a);
    }
    addToolBar(Qt::TopToolBarArea, toolbar);
}

void CMainFrame::createStatusBar()
{
    // A temporary message (a command's prompt) hides the normal widget.
    readyLabel = makeChild<QLabel>(qtr("CMainFrame", "Ready"), statusBar());
    readyLabel->setObjectName(QStringLiteral("ready"));
    // A stretch of 1 lets the ready label take the free width, which keeps the permanent panes at
    // the right.
    statusBar()->addWidget(readyLabel, 1);
    pagePane = makeChild<QLabel>(statusBar());
    pagePane->setObjectName(QStringLiteral("pagePane"));
    // The page pane is sized for a four-digit page number, so its width does not jump as the
    // pointer moves.
    pagePane->setMinimumWidth(pagePane->fontMetrics().horizontalAdvance(pageText(QStringLiteral("0000"))));
    statusBar()->addPermanentWidget(pagePane);
    zoomPane = makeChild<QLabel>(statusBar());
    zoomPane->setObjectName(QStringLiteral("zoomPane"));
    // The zoom pane is likewise sized for a four-digit percentage with a space.
    zoomPane->setMinimumWidth(zoomPane->fontMetrics().horizontalAdvance(percentText(QStringLiteral("0000 "))));
    statusBar()->addPermanentWidget(zoomPane);
    answersPane = makeChild<QLabel>(statusBar());
    answersPane->setObjectName(QStringLiteral("answersPane"));
    statusBar()->addPermanentWidget(answersPane);
    statusBar()->setSizeGripEnabled(true);
    updateStatusPanes();
}

void CMainFrame::updateStatusPanes()
{
    // The zoom is a factor: 1.5 shows "150%", rounded to a whole percent.
    zoomPane->setText(percentText(QString::number(qRound(double(viewWidget->zoom()) * 100.0))));
    const int page = viewWidget->pageUnderPointer();
    // A value of 0 or less means the pointer is over no page, and the pane is then left empty.
    pagePane->setText(page > 0 ? pageText(QString::number(page)) : QString());
}

void CMainFrame::rebuildRecentFiles()
{
    // Until a menu holding the recent-files marker exists, there is nowhere to put the entries.
    if (!fileMenu)
        return;
    // The previous entries are removed first, so repeated rebuilds do not pile entries up.
    for (QAction* a : recentActions) {
        fileMenu->removeAction(a);
        a->deleteLater();
    }
    recentActions.clear();
    const auto& files = recent.files();
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto* a = makeChild<QAction>(QString::fromStdString(recent.menuText(i)), fileMenu);
        a->setStatusTip(qtr("CMainFrame", "Open this document"));
        a->setToolTip(QString::fromStdString(files[i]));
        // The lambda captures the index, not the name; openRecentFile checks it against the list
        // as it stands at the time of the click.
        connect(a, &QAction::triggered, this, [this, i] { openRecentFile(i); });
        fileMenu->insertAction(recentPlaceholder, a);
        recentActions.push_back(a);
    }
    // The placeholder shows only when the list is empty.
    recentPlaceholder->setVisible(files.empty());
}

void CMainFrame::openRecentFile(std::size_t index)
{
    // An index past the current end of the list is ignored.
    if (index >= recent.files().size())
        return;
    const QString file = QString::fromStdString(recent.files()[index]);
    // The entry is dropped only when opening failed and the file is gone. A cancelled save prompt,
    // or a file that exists but cannot be read, keeps the entry.
    if (!openDocument(file) && !QFileInfo::exists(file)) {
        recent.remove(file.toStdString());
        rebuildRecentFiles();
    }
}

bool CMainFrame::executeCommand(int id)
{
    // The text of an ipuz file on the clipboard pastes as a puzzle group.
    if (id == ID_EDIT_PASTE && pasteIpuz(doc)) {
        refreshCommandStates();
        return true;
    }
    // The view gets the first chance at a command. A document command follows, and afterwards the
    // view's cursor is synced to the changed document.
    bool handled = viewWidget->executeCommand(id);
    if (!handled && DocumentCommands::handles(id)) {
        handled = commands.execute(id);
        viewWidget->syncCursor();
    }
    if (!handled)
        handled = executeFrameCommand(id);
    // The states are refreshed whether or not any handler took the command.
    refreshCommandStates();
    return handled;
}

bool CMainFrame::executeFrameCommand(int id)
{
    // The range covers the kSize recent-file ids. The id minus the first id is the index, so
    // ID_FILE_MRU_FILE1 + 2 opens the third file.
    if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + int(RecentFileList::kSize)) {
        openRecentFile(std::size_t(id - ID_FILE_MRU_FILE1));
        return true;
    }
    switch (id) {
    case ID_FILE_NEW: newDocument(); return true;
    // A cancelled chooser gives no name; the command still counts as handled.
    case ID_FILE_OPEN:
        if (std::optional<QString> file = fileChooser->openFileName(this))
            openDocument(*file);
        return true;
    case ID_INSERT_FROMFILE:
        if (std::optional<QString> file = fileChooser->puzzleFileName(this))
            insertPuzzleFile(doc, fileSystemName(*file));
        return true;
    case ID_FILE_SAVE: saveDocument(); return true;
    case ID_FILE_SAVE_AS: saveDocumentAs(); return true;
    case ID_OBJECT_UPDATE: updateObject(); return true;
    case ID_OBJECT_SAVE_COPY_AS: saveCopyAs(); return true;
    case ID_FILE_PRINT_SETUP: printSetup(); return true;
    case ID_APP_EXIT: close(); return true;
    case ID_APP_ABOUT: showAbout(); return true;
    case ID_VIEW_LANGUAGE: chooseLanguage(); return true;
    // Each bar toggles its own visibility, and refreshCommandStates mirrors that in the check
    // mark.
    case ID_VIEW_TOOLBAR: toolbar->setVisible(toolbar->isHidden()); return true;
    case ID_VIEW_STATUS_BAR: statusBar()->setVisible(statusBar()->isHidden()); return true;
    // Unknown ids return false, so executeCommand reports the command as unhandled.
    default: return false;
    }
}

void CMainFrame::refreshCommandStates()
{
    // Only document commands and the two bar toggles get their state here; the frame's other
    // actions keep theirs.
    for (const auto& [id, a] : actions) {
        if (DocumentCommands::handles(id)) {
            const CommandState s = commands.state(id);
            a->setEnabled(s.enabled);
            if (a->isCheckable())
                a->setChecked(s.checked);
            if (s.text) {
                // "Undo Move\tCtrl+Z": the name, then the key the menu shows.
                const QString text = QString::fromStdString(*s.text);
                // "Undo Move\tCtrl+Z" sets the text "Undo Move". Ctrl+Z is moved to the front of
                // the shortcuts, with any duplicate removed, so the menu shows that key.
                const qsizetype tab = text.indexOf(QLatin1Char('\t'));
                a->setText(tab < 0 ? text : text.left(tab));
                if (tab >= 0) {
                    const QKeySequence key = QKeySequence::fromString(text.mid(tab + 1), QKeySequence::PortableText);
                    QList<QKeySequence> keys = a->shortcuts();
                    // The shortcuts are reset only when the key is not already first, because this
                    // runs on every refresh.
                    if (!key.isEmpty() && (keys.isEmpty() || keys.first() != key)) {
                        keys.removeAll(key);
                        keys.prepend(key);
                        a->setShortcuts(keys);
                    }
                }
            }
        } else if (id == ID_VIEW_TOOLBAR) {
            a->setChecked(!toolbar->isHidden());
        } else if (id == ID_VIEW_STATUS_BAR) {
            a->setChecked(!statusBar()->isHidden());
        }
    }
    // The text of an ipuz file on the clipboard can be pasted too.
    if (QAction* paste = action(ID_EDIT_PASTE); paste && !paste->isEnabled() && clipboardHoldsIpuz(doc.clipboard()))
        paste->setEnabled(true);
    // A paste or a prepared group waits for a click on the page; say so rather than wait silently.
    const char* waiting = doc.tracker().isPlacementArmed() ? doc.pending.waitingPrompt : nullptr;
    // A pending placement shows its prompt, translated in the "Command" context; otherwise the
    // label reads Ready.
    readyLabel->setText(waiting ? qtr("Command", waiting) : qtr("CMainFrame", "Ready"));
    // What prints follows View > Show Solution unless the print dialog says otherwise.
    answersPane->setText(commands.state(ID_VIEW_SOLUTION).checked ? qtr("CMainFrame", "Answers shown") : QString());
    // The asterisk follows isModified, so the title is recomputed on every refresh.
    updateTitle();
}

void CMainFrame::updateTitle()
{
    // The asterisk marks unsaved changes in any language.
    const QString title = qtr("CMainFrame", "%1 - Zentrova")
                              .arg(documentTitle() + (doc.isModified() ? QStringLiteral("*") : QString()));
    // The title is set only when it differs, since refreshes are frequent.
    if (windowTitle() != title)
        setWindowTitle(title);
}

QString CMainFrame::untitledName() { return qtr("CMainFrame", "Untitled"); }

QString CMainFrame::documentTitle() const
{
    // Only the file name is shown, without its folder.
    return path.isEmpty() ? untitledName() : QFileInfo(path).fileName();
}

void CMainFrame::setDocumentPath(const QString& file)
{
    // The path is stored in absolute form; an empty name means the document is untitled.
    path = file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
    // The command host is given the same path as the window.
    host.setDocumentPath(path);
    updateTitle();
}

bool CMainFrame::saveModified()
{
    if (!doc.isModified())
        return true;
    // Yes saves and returns that save's result, which may fail. No allows discarding. Cancel or
    // any other answer returns false, and the caller stops.
    const std::string question = withArgs(ztr("CMainFrame", "Save changes to %1?"), {documentTitle().toStdString()});
    switch (ui.messageBox(question, MessageIcon::Warning, MessageButtons::YesNoCancel)) {
    case MessageChoice::Yes: return saveDocument();
    case MessageChoice::No: return true;
    default: return false;
    }
}

bool CMainFrame::newDocument()
{
    if (!saveModified())
        return false;
    // A new document is never an embedded object.
    doc.setEmbedded(false);
    doc.onNewDocument();
    setObjectKind(object_picture::Kind::None);
    setDocumentPath(QString());
    // The scroll position is reset to the top left for the new document.
    viewWidget->horizontalScrollBar()->setValue(0);
    viewWidget->verticalScrollBar()->setValue(0);
    doc.updateAllViews();
    viewWidget->syncCursor();
    return true;
}

bool CMainFrame::openDocument(const QString& file)
{
    if (!saveModified())
        return false;
    // An exchange file becomes a new untitled document, so Save never overwrites it.
    const bool puzzleFile = puzzleFormatForPath(fileSystemName(file)).has_value();
    // If opening fails, the path, title and recent list stay as they were.
    if (!openAnyDocument(doc, fileSystemName(file)))
        return false;
    setObjectKind(puzzleFile ? object_picture::Kind::None : doc.openedPicture());
    setDocumentPath(puzzleFile ? QString() : file);
    if (!puzzleFile)
        recent.add(path.toStdString());
    // The menu is rebuilt even when nothing was added.
    rebuildRecentFiles();
    viewWidget->horizontalScrollBar()->setValue(0);
    viewWidget->verticalScrollBar()->setValue(0);
    doc.updateAllViews();
    viewWidget->syncCursor();
    return true;
}

bool CMainFrame::saveTo(const QString& file)
{
    // The title is refreshed whatever the result, since a successful save clears the asterisk.
    const bool saved = doc.save(fileSystemName(file));
    updateTitle();
    return saved;
}

bool CMainFrame::saveDocument()
{
    // In an object window, Save rewrites the picture instead of a document file.
    if (isObjectWindow())
        return updateObject();
    // An untitled document goes to Save As.
    if (path.isEmpty())
        return saveDocumentAs();
    return saveTo(path);
}

bool CMainFrame::saveDocumentAs()
{
    // Suggests the translated untitled name with .zvd, or the current path.
    const QString suggested = path.isEmpty() ? untitledName() + QStringLiteral(".zvd") : path;
    std::optional<QString> chosen = fileChooser->saveFileName(this, suggested);
    if (!chosen || chosen->isEmpty())
        return false;
    const QString file = withDocumentExtension(*chosen);
    // On failure the old path and title stay. Only a successful write renames the window and adds
    // the file to the recent list.
    if (!saveTo(file))
        return false;
    setDocumentPath(file);
    recent.add(path.toStdString());
    rebuildRecentFiles();
    return true;
}

void CMainFrame::showAbout()
{
    AboutBox box(this);
    box.exec();
}

void CMainFrame::chooseLanguage()
{
    Preferences& preferences = Preferences::instance();
    const std::optional<std::string> chosen = runLanguageDialog(preferences.interfaceLanguage(), this);
    // A cancelled dialog changes nothing.
    if (!chosen)
        return;
    preferences.setInterfaceLanguage(*chosen);
    // The preference is written at once rather than at exit.
    preferences.save();
    // The texts already shown stay as they are: every window and message would have to be made again.
    ui.messageBox(ztr("CMainFrame", "The interface will be in the chosen language when Zentrova starts again."),
                  MessageIcon::Information, MessageButtons::Ok);
}

void CMainFrame::printSetup()
{
    // The dialog edits the view's printer, which later printing uses.
    PrintSetupDialog dialog(viewWidget->printer(), this);
    dialog.exec();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Cancel keeps the window open, and the geometry is saved only when the close goes ahead.
    if (!saveModified()) {
        event->ignore();
        return;
    }
    Preferences& preferences = Preferences::instance();
    // The geometry is stored as base64, the form the constructor decodes.
    preferences.setWindowGeometry(saveGeometry().toBase64().toStdString());
    preferences.save();
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // The drag is accepted if any of its URLs is a document file.
    if (std::any_of(urls.begin(), urls.end(), isDocumentFile))
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first document file in the drop is opened; the rest are ignored.
    for (const QUrl& url : urls) {
        if (isDocumentFile(url)) {
            event->acceptProposedAction();
            // The drop ends before the document opens, so the source is not left waiting.
            const QString file = url.toLocalFile();
            // The queued call runs after the drop handler has returned.
            QMetaObject::invokeMethod(this, [this, file] { openDocument(file); }, Qt::QueuedConnection);
            return;
        }
    }
}

} // namespace zentrova
