#pragma once
#include "core/ComponentLookup.h"
#include "core/Hook.h"

#include <QString>
#include <QStringList>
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
    // Components of the main window by objectName (menu items are QActions), the main
    // window's own only: its dialogs may reuse a name. The find* calls answer nullptr for a
    // miss; action(), menu() and widget() are for a component the caller relies on and log a
    // miss with its name.
    virtual QAction* findAction(const QString& name) = 0;
    virtual QMenu* findMenu(const QString& name) = 0;
    virtual QWidget* findWidget(const QString& name) = 0;
    QAction* action(const QString& name) { return Components::expect(findAction(name), name, scope()); }
    QMenu* menu(const QString& name) { return Components::expect(findMenu(name), name, scope()); }
    QWidget* widget(const QString& name) { return Components::expect(findWidget(name), name, scope()); }

    // A new whole text for the document (hooks().replaceDocument).
    struct Replacement {
        QString name;      // CurrentFileName afterwards: a full path or a bare name
        QString file;      // the text of this file, kept in its encoding and line ends; when
        QStringList lines; // empty, these lines as a new Windows-1251 CR LF document
    };

    // What the main window hands to the subsystem that implements it. Each hook is set with
    // the object that owns what it uses and is empty once that object is gone.
    struct Hooks {
        // The close check: may the main window close? (the save prompt)
        Hook<bool()> closeCheck;
        // Local files dropped on the main window.
        Hook<void(const QStringList& paths)> dropFiles;
        // The path a second start handed over.
        Hook<void(const QString& path)> openHandedOver;
        // The command-line file, opened when the main window first shows.
        Hook<void(const QString& path)> openCommandLine;
        // The open routine ("Открыть" without its dialog): the save prompt, then the file
        // under its own name. False when the prompt was cancelled or the file not read (the
        // error is shown).
        Hook<bool(const QString& path)> openDocument;
        // What every command that replaces the whole text runs (the wizard, templates, the
        // panels, projects, page sources): the save prompt first (false on Cancel), then the
        // new text under the name, unmodified, with an empty undo history. The caller adds
        // its HistoryLog line and puts the caret.
        Hook<bool(const Replacement& replacement)> replaceDocument;
        // The preview browser WebBrowser1, set by the preview: the plain text of the page it
        // shows (its last finished load, answered at once), and a navigation to a local file.
        Hook<QString()> previewPageText;
        Hook<void(const QString& path)> previewShowFile;
        // Waits (with a time-out) until the preview browser's page has loaded, saves its
        // markup to path and gives its address; false when there is no page or it was not saved.
        Hook<bool(const QString& path, QString* address)> previewSavePage;
    };
    Hooks& hooks() { return m_hooks; }

    // The preview's update timer (started on every text change).
    virtual QTimer* previewTimer() = 0;

private:
    // Where a miss happened, for the log.
    static QString scope() { return QStringLiteral("the main window"); }
    Hooks m_hooks;
};
