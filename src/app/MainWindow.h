#pragma once
#include "app/CommandActions.h"
#include "core/CommandRegistry.h"
#include "core/Workbench.h"

#include <QHash>
#include <QMainWindow>
#include <QSize>
#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QSplitter;
class QStackedWidget;
class QStatusBar;
class QTabWidget;
class QTimer;
class QToolBar;
class QTreeWidget;
class QWidget;
class EditorSurface;
class HistoryLog;
class ErrorConsole;
class StartupProgress;
class SettingsView;

// The main window: the editor and every panel around it. It owns the widgets, the menus built
// from the tables and the shared state the subsystems reach through Workbench.
class MainWindow : public QMainWindow, public Workbench {
    Q_OBJECT
public:
    MainWindow(Dialogs* dialogs, StartupProgress* progress, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Workbench
    EditorSurface& editor() override { return *m_editor; }
    HistoryLog& history() override { return *m_history; }
    ErrorConsole& errors() override { return *m_errors; }
    Dialogs& dialogs() override { return *m_dialogs; }
    SettingsView& settings() override { return *m_settings; }
    CommandRegistry& commands() override { return m_commands; }
    QString currentFileName() const override { return m_currentFileName; }
    void setCurrentFileName(const QString& name) override;
    void setStatusText(int panel, const QString& text) override;
    QString statusText(int panel) const override;
    void setWindowTitleText(const QString& title) override { setWindowTitle(title); }
    QWidget* window() override { return this; }
    QAction* findAction(const QString& name) override { return m_actions.value(name); }
    QMenu* findMenu(const QString& name) override { return m_menus.value(name); }
    QWidget* findWidget(const QString& name) override;
    QTimer* previewTimer() override { return m_timer3; }
    // InstanceMessage from a second start: restore or raise, then open the handed-over path.
    void instanceMessage();

    // The settings dialog, once it exists.
    void setSettings(SettingsView* settings);
    // The file-name refresh, installed by the documents subsystem.
    void setFileNameRefresh(std::function<void(const QString&)> fn) override {
        m_fileNameRefresh = std::move(fn);
    }
    // Runs a handler by name; false when nobody implements it.
    bool runHandler(const QString& handler) { return m_commands.run(handler); }
    // The commands of the menus, tool bars and context menus.
    const CommandActions& commandActions() const { return *m_commandActions; }
    // Applies the rule again: each command enabled exactly when its handler is registered.
    // (Commands follow their handlers by themselves; this resets what else changed.)
    void wireCommands() { m_commandActions->refresh(); }

    // Writes Window.ini and the two logs (the destruction steps); returns false on a failure.
    bool saveStateAndLogs();
    QString windowStateFile() const;
    static constexpr QSize kDefaultSize{756, 555};

    // The command-line file open of the show handler.
    void setCommandLineFile(const QString& path) { m_commandLineFile = path; }
    bool creationCompleted() const { return m_creationCompleted; }
    QTimer* statusTimer() const { return m_timer1; }
    void refreshStatusTick();
    void updateEditorStatus();

    // Pages of PageControl1 each have their own menu bar.
    QMenuBar* menuBarFor(const QString& bar) const { return m_menuBars.value(bar); }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void buildLayout();
    void buildMenus();
    void buildToolBars();
    void buildContextMenus();
    void readWindowState();
    // Brings the window onto the screen it is on (after Window.ini or the defaults placed it).
    void fitOnScreen();
    bool writeWindowState(QString* error);
    void installViewCommands();
    void installEditCommands();
    void firstShow();
    void loadLibraries();
    bool loadTree(const QString& objectName, const QString& dataFile);
    void applyTreeImages();
    void onPageChanged(int index);
    void onEditorKeyReleased(int key);

    Dialogs* m_dialogs;
    StartupProgress* m_progress;
    std::unique_ptr<SettingsView> m_defaultSettings;
    SettingsView* m_settings;
    CommandRegistry m_commands;
    CommandActions* m_commandActions = nullptr;
    EditorSurface* m_editor = nullptr;
    HistoryLog* m_history = nullptr;
    ErrorConsole* m_errors = nullptr;
    QString m_currentFileName;
    QString m_commandLineFile;
    std::function<void(const QString&)> m_fileNameRefresh;
    bool m_creationCompleted = false;
    bool m_shown = false;

    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    QHash<QString, QMenuBar*> m_menuBars;
    QTabWidget* m_pages = nullptr;
    QStackedWidget* m_menuStack = nullptr;
    QStatusBar* m_status = nullptr;
    QLabel* m_panels[6] = {};
    QTimer* m_timer1 = nullptr;
    QTimer* m_timer3 = nullptr;
    bool m_destroyed = false;
    QString m_saveTemplateDir, m_saveFragmentDir;
    friend class MainWindowLayout;
};
