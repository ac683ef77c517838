#pragma once
#include "core/StartupProgress.h"
#include "support/RecordingShell.h"
#include "support/ScriptedDialogs.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

class Application;
class EnvGuard;
class EditorSurface;
class MainWindow;
class Workbench;
class QAction;
class QWidget;

// Records the splash states in order.
class RecordingProgress : public StartupProgress {
public:
    void step(int bar, const QString& text) override {
        steps.append({bar, text});
        m_bar = bar;
    }
    void setText(const QString& text) override { steps.append({m_bar, text}); }
    QList<QPair<int, QString>> steps;

private:
    int m_bar = 0;
};

// The real application in a temporary AppDir (with a copy of data/ as Data/), a temporary
// XDG config folder for the registry, temporary XDG config and data homes (so what the program
// writes for the desktop stays out of the user's own), scripted dialogs and a recording splash. Tests trigger
// commands by component name and check the editor, HistoryLog, files and prompts.
class AppHarness {
public:
    AppHarness();
    ~AppHarness();

    // Copies a folder with everything below it. The file helpers fail the running test when
    // they cannot write (and return false, for a test that wants to stop there).
    static bool copyTree(const QString& from, const QString& to);

    // Files in AppDir before start (Window.ini, Settings.ini, ...) and after stop.
    QString appDir() const;
    QString path(const QString& name) const { return appDir() + name; }
    bool writeFile(const QString& name, const QByteArray& bytes);
    QByteArray readFile(const QString& name) const;
    bool fileExists(const QString& name) const;

    // Creates the windows in start-up order; the main window is shown (offscreen).
    void start(const QString& commandLineFile = {});
    // The exit sequence: settings dialog, then the main window (Window.ini, logs).
    void stop();
    bool running() const { return bool(m_app); }

    MainWindow& form() const;
    Workbench& wb() const;
    EditorSurface& editor() const;
    ScriptedDialogs& dialogs() { return m_dialogs; }
    // Every program start and open of the run; nothing is really started.
    RecordingShell& shell() { return m_shell; }
    const RecordingProgress& progress() const { return m_progress; }

    // A component by objectName: actions of the main window, then widgets of every window.
    QAction* action(const QString& name) const;
    QWidget* widget(const QString& name) const;
    template <class T> T* find(const QString& name) const { return qobject_cast<T*>(findObject(name)); }
    QObject* findObject(const QString& name) const;
    // Triggers a menu item / clicks a button by name; false when not found or disabled.
    bool trigger(const QString& name);
    // Runs a handler by name ("bold1Click").
    bool run(const QString& handler);

    QStringList history() const;
    QString lastHistory() const;
    QStringList errors() const;

    // Editor text helpers: lines joined by CR LF.
    void setText(const QString& text);
    QString text() const;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_config;
    std::vector<std::unique_ptr<EnvGuard>> m_env;
    ScriptedDialogs m_dialogs;
    RecordingShell m_shell;
    RecordingProgress m_progress;
    std::unique_ptr<Application> m_app;
};
