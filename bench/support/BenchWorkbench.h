#pragma once
// What the benchmarks share: an offscreen application and just enough of the main window for
// the subsystems that run against Workbench.
#include "core/CommandRegistry.h"
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/SettingsView.h"
#include "core/Workbench.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMainWindow>
#include <Qsci/qsciscintilla.h>
#include <functional>
#include <memory>
#include <sys/resource.h>

inline QApplication* benchApplication() {
    // QApplication keeps references to argc and argv for its whole life, so they are static rather
    // than local.
    static int argc = 1;
    static char name[] = "pagelor-bench";
    static char* argv[] = {name, nullptr};
    static QApplication* a = [] {
        // Qt reads the platform name while the QApplication is constructed, so it must be set
        // before that.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The bench window has no menus or panels: the misses the subsystems log are expected.
        QLoggingCategory::setFilterRules(QStringLiteral("pagelor.wiring=false"));
        return new QApplication(argc, argv);
    }();
    return a;
}

inline double peakRssMegabytes() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    // Linux gives ru_maxrss in kilobytes: 204800 becomes 200 MB. It is a high-water mark and does
    // not fall when memory is freed.
    return double(ru.ru_maxrss) / 1024.0;
}

class BenchWorkbench : public Workbench {
public:
    explicit BenchWorkbench(std::unique_ptr<SettingsView> settings = std::make_unique<SettingsView>())
        : m_settings(std::move(settings)) {
        m_window.resize(1000, 700);
        m_editor = new EditorSurface(&m_window);
        m_window.setCentralWidget(m_editor->widget());
        m_dialogs.setParentWindow(&m_window);
    }
    void show() { m_window.show(); }

    EditorSurface& editor() override { return *m_editor; }
    HistoryLog& history() override { return m_history; }
    ErrorConsole& errors() override { return m_errors; }
    Dialogs& dialogs() override { return m_dialogs; }
    ScriptedDialogs& scriptedDialogs() { return m_dialogs; }
    SettingsView& settings() override { return *m_settings; }
    CommandRegistry& commands() override { return m_commands; }
    QString currentFileName() const override { return m_name; }
    void setCurrentFileName(const QString& n) override {
        // Stored before the callback runs, so a callback that asks for currentFileName() gets the
        // new name.
        m_name = n;
        if (m_refresh) m_refresh(n);
    }
    void setFileNameRefresh(std::function<void(const QString&)> fn) override { m_refresh = std::move(fn); }
    // The index is not checked: it must be 0 to 5, the size of m_status.
    void setStatusText(int i, const QString& t) override { m_status[i] = t; }
    QString statusText(int i) const override { return m_status[i]; }
    void setWindowTitleText(const QString& t) override { m_window.setWindowTitle(t); }
    QWidget* window() override { return &m_window; }
    QAction* findAction(const QString&) override { return nullptr; }
    QMenu* findMenu(const QString&) override { return nullptr; }
    QWidget* findWidget(const QString&) override { return nullptr; }
    QTimer* previewTimer() override { return nullptr; }

private:
    // Members are initialised in the order of declaration, so this one has to stay first.
    QApplication* m_app = benchApplication(); // before any widget
    HistoryLog m_history;
    ErrorConsole m_errors;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<SettingsView> m_settings;
    CommandRegistry m_commands;
    QString m_name = Workbench::untitledName();
    QString m_status[6];
    std::function<void(const QString&)> m_refresh;
    // Last, so it goes first: what lives in the window may still reach the members above.
    QMainWindow m_window;
    EditorSurface* m_editor = nullptr;
};
