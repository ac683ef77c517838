/*
 * Assembles the main window and answers its window events. The constructor creates the logs, the
 * widgets, the menus and tool bars, then installs the commands and modules, and last loads the
 * saved state and starts the status timer. Subsystems work on the shared state through the
 * Workbench interface, and the window reaches them through hooks for closing, dropping and opening
 * files. Each hook is tested before its call, so an event without one still completes.
 */
#include "app/MainWindow.h"
#include "app/AboutCommands.h"
#include "app/CaptionPanel.h"
#include "core/ComponentIds.h"
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/Module.h"
#include "core/SettingsView.h"
#include "core/StartupProgress.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <Qsci/qsciscintilla.h>

// m_settings takes its first value from m_defaultSettings, which works because that member is
// declared before it.
MainWindow::MainWindow(Dialogs* dialogs, StartupProgress* progress, QWidget* parent)
    : QMainWindow(parent), m_dialogs(dialogs), m_progress(progress),
      m_defaultSettings(std::make_unique<SettingsView>()), m_settings(m_defaultSettings.get()) {
    setObjectName(QStringLiteral("Form1"));
    m_dialogs->setParentWindow(this);
    // Both logs start without a list widget. They must exist before buildLayout(), which creates
    // the lists and attaches them.
    m_history = new HistoryLog(nullptr, this);
    m_errors = new ErrorConsole(nullptr, nullptr, this);
    m_history->setObjectName(QStringLiteral("HistoryLog"));
    m_errors->setObjectName(QStringLiteral("ErrorConsole"));

    m_commandActions = new CommandActions(m_commands, this);
    buildLayout();
    buildMenus();
    buildContextMenus();
    buildToolBars(); // last: buttons show menu commands and open menus
    // The editor has to give up every key that a menu command uses, or it would handle the key
    // itself and the shortcut would not run. This needs the finished m_actions, so it comes after
    // the menus are built.
    QList<QKeySequence> shortcuts;
    for (QAction* a : std::as_const(m_actions))
        shortcuts << a->shortcut();
    shortcuts << QKeySequence(Qt::Key_F10); // the menu bar
    m_editor->releaseKeys(shortcuts);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(100);
    // The timer is only connected here and starts at the end of the constructor.
    connect(m_timer1, &QTimer::timeout, this, &MainWindow::refreshStatusTick);
    m_timer3 = new QTimer(this);
    m_timer3->setObjectName(QStringLiteral("Timer3"));
    m_timer3->setSingleShot(true);
    m_timer3->setInterval(1500);

    installViewCommands();
    installEditCommands();
    DocumentsModule::install(*this);
    InsertModule::install(*this);
    ContentModule::install(*this);
    PreviewModule::install(*this);
    AboutCommands::install(*this, this);

    // Creation: window state, libraries, first status
    m_progress->step(6, QStringLiteral("Загрузка формы..."));
    readWindowState();
    m_progress->step(17, QStringLiteral("Загрузка данных..."));
    loadLibraries();
    m_progress->step(32, QStringLiteral("Настройка программы..."));
    setAcceptDrops(true);
    m_currentFileName = untitledName();
    setWindowTitle(untitledName() + QStringLiteral(" - Pagelor"));
    // Whatever the loading steps did to the editor, the new document begins as unmodified.
    m_editor->setModified(false);
    m_pages->setCurrentIndex(0);
    if (auto* lib = qobject_cast<QTabWidget*>(widget(Ids::PageControl2))) lib->setCurrentIndex(0);
    m_creationCompleted = true;
    m_progress->step(35, QStringLiteral("Загрузка главной формы..."));
    m_timer1->start();
    updateEditorStatus();
}

// The state is saved in this body because the child widgets are still alive here; the base class
// deletes them afterwards.
MainWindow::~MainWindow() {
    if (!m_destroyed) saveStateAndLogs();
}

// Null goes back to the built-in defaults, so m_settings is never null. The caller keeps ownership
// of the object.
void MainWindow::setSettings(SettingsView* settings) {
    m_settings = settings ? settings : m_defaultSettings.get();
}

// An installed refresh function takes over both the status panel and the title. Without one,
// "C:/site/index.htm" is shown in full in panel 0 and as "index.htm - Pagelor" in the title.
void MainWindow::setCurrentFileName(const QString& name) {
    m_currentFileName = name;
    if (m_fileNameRefresh) {
        m_fileNameRefresh(name);
    } else {
        setStatusText(0, name);
        setWindowTitle(QFileInfo(name).fileName() + QStringLiteral(" - Pagelor"));
    }
}

// A panel number outside 0 to 5 is ignored.
void MainWindow::setStatusText(int panel, const QString& text) {
    if (panel >= 0 && panel < 6) m_panels[panel]->setText(text);
}

QString MainWindow::statusText(int panel) const {
    return panel >= 0 && panel < 6 ? m_panels[panel]->text() : QString();
}

QWidget* MainWindow::findWidget(const QString& name) {
    if (name == objectName()) return this;
    return Components::findInForm(this, name);
}

// Show events come again after the window was hidden, so m_shown limits the first-show work to one
// run.
void MainWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!m_shown) {
        m_shown = true;
        firstShow();
    }
}

void MainWindow::firstShow() {
    applyTreeImages();
    m_editor->widget()->setFocus();
    m_editor->setCaretLine(6);
    m_editor->setCaretColumn(0);
    // A path that is empty or names no existing file is dropped without a message.
    if (!m_commandLineFile.isEmpty() && QFileInfo(m_commandLineFile).isFile() && hooks().openCommandLine)
        hooks().openCommandLine(m_commandLineFile);
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // The close check (save prompt) belongs to the documents subsystem.
    if (hooks().closeCheck && !hooks().closeCheck()) {
        // Ignoring the event keeps the window open.
        e->ignore();
        return;
    }
    e->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* e) {
    QStringList files;
    // Web links can be dropped as well; only local files are passed on, and in one call.
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile()) files << u.toLocalFile();
    if (!files.isEmpty() && hooks().dropFiles) hooks().dropFiles(files);
    e->acceptProposedAction();
}

void MainWindow::onEditorKeyReleased(int key) {
    if (key == Qt::Key_F2) {
        // The menu item's F2 shortcut has already run the command on the key press (a hidden or
        // disabled item's shortcut does not work).
        QAction* item = action(Ids::RefreshSyntax1);
        // The key must still be F2 on the item itself. If the item has another shortcut, the press
        // ran nothing and the handler is run here.
        const bool ranByShortcut =
            item && item->isEnabled() && item->isVisible() && item->shortcut() == QKeySequence(Qt::Key_F2);
        if (!ranByShortcut) runHandler(Ids::N135Click);
    } else if (key == Qt::Key_F11)
        m_editor->moveCaretToEnd();
}

void MainWindow::instanceMessage() {
    if (isMinimized())
        showNormal();
    else {
        show();
        raise();
        activateWindow();
    }
    // The path comes through the registry. If the key cannot be opened, the window has still been
    // brought to the front.
    Registry key(QString::fromLatin1(InstanceKey::path()));
    if (!key.create()) return;
    const QString path = key.readString(QStringLiteral("ParamStr1")).value_or(QString());
    // The value is cleared before the file is opened, so a later message without a path does not
    // open the same file again.
    key.writeString(QStringLiteral("ParamStr1"), QString());
    if (!path.isEmpty() && hooks().openHandedOver) hooks().openHandedOver(path);
}
