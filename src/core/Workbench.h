#pragma once
#include <QString>
#include <functional>

class EditorSurface;
class HistoryLog;
class ErrorConsole;
class Dialogs;
class SettingsView;
class CommandRegistry;
class QAction;
class QWidget;
class QMenu;
class QTimer;
#include <QStringList>

// The narrow interface through which subsystems reach the main window's shared state.
class Workbench {
public:
    virtual ~Workbench() = default;

    virtual EditorSurface& editor() = 0;
    virtual HistoryLog& history() = 0;
    virtual ErrorConsole& errors() = 0;
    virtual Dialogs& dialogs() = 0;
    virtual SettingsView& settings() = 0;
    virtual CommandRegistry& commands() = 0;

    // CurrentFileName: UntitledName, a bare name set by a page kind, or a full path.
    virtual QString currentFileName() const = 0;
    // Sets it and runs the file-name refresh (status bar, title, highlighter, language box).
    virtual void setCurrentFileName(const QString& name) = 0;
    // The file-name refresh run by setCurrentFileName (installed by the documents subsystem).
    virtual void setFileNameRefresh(std::function<void(const QString&)> refresh) = 0;
    static QString untitledName() { return QStringLiteral("Страница.html"); }
    bool isUntitled() const { return currentFileName() == untitledName(); }

    virtual void setStatusText(int panel, const QString& text) = 0;
    virtual QString statusText(int panel) const = 0;
    virtual void setWindowTitleText(const QString& title) = 0;

    // The main window, the parent of dialogs.
    virtual QWidget* window() = 0;
    // A component of the main window by objectName (menu items are QActions).
    virtual QAction* action(const QString& name) = 0;
    virtual QMenu* menu(const QString& name) = 0;
    virtual QWidget* widget(const QString& name) = 0;

    // The close check ("FormCloseQuery" handler) answers whether the main window may close.
    virtual void setCloseAllowed(bool allowed) = 0;
    // Files dropped on the main window ("WMDropFiles" handler reads them).
    virtual QStringList droppedFiles() const = 0;
    // The command-line file of the show handler ("OpenCommandLineFile") and the path handed
    // over by a second start ("OpenHandedOverFile").
    virtual QString commandLineFile() const = 0;
    virtual QString handedOverFile() const = 0;
    // The preview's update timer (started on every text change).
    virtual QTimer* previewTimer() = 0;
};
