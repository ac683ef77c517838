// Markup commands on a 10 MB document: each must cost what the inserted text costs, not what
// the document costs.
#include "core/CommandRegistry.h"
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/Module.h"
#include "core/SettingsView.h"
#include "core/Workbench.h"
#include "platform/ScriptedDialogs.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

QApplication* app() {
    static int argc = 1;
    static char name[] = "bench_insert";
    static char* argv[] = {name, nullptr};
    static QApplication* a = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return a;
}

class TemplateSettings : public SettingsView {
public:
    bool wizardMode() const override { return false; }
};

// Just enough of the main window for the insert commands.
class BenchWorkbench : public Workbench {
public:
    BenchWorkbench() {
        m_editor = std::make_unique<EditorSurface>(&m_window);
        m_editor->widget()->resize(800, 600);
        m_window.resize(800, 600);
    }
    EditorSurface& editor() override { return *m_editor; }
    HistoryLog& history() override { return m_history; }
    ErrorConsole& errors() override { return m_errors; }
    Dialogs& dialogs() override { return m_dialogs; }
    SettingsView& settings() override { return m_settings; }
    CommandRegistry& commands() override { return m_commands; }
    QString currentFileName() const override { return untitledName(); }
    void setCurrentFileName(const QString&) override {}
    void setFileNameRefresh(std::function<void(const QString&)>) override {}
    void setStatusText(int, const QString&) override {}
    QString statusText(int) const override { return {}; }
    void setWindowTitleText(const QString&) override {}
    QWidget* window() override { return &m_window; }
    QAction* action(const QString&) override { return nullptr; }
    QMenu* menu(const QString&) override { return nullptr; }
    QWidget* widget(const QString&) override { return nullptr; }
    void setCloseAllowed(bool) override {}
    QStringList droppedFiles() const override { return {}; }
    QString commandLineFile() const override { return {}; }
    QString handedOverFile() const override { return {}; }
    QTimer* previewTimer() override { return nullptr; }

    ScriptedDialogs m_dialogs;

private:
    QWidget m_window;
    std::unique_ptr<EditorSurface> m_editor;
    HistoryLog m_history;
    ErrorConsole m_errors;
    TemplateSettings m_settings;
    CommandRegistry m_commands;
};

QString tenMegabytes() {
    const QString line = QStringLiteral("<p class=\"text\">Строка текста with some <b>markup</b> and words, ещё слова.</p>");
    QString out;
    out.reserve(10 * 1024 * 1024 + line.size() * 2);
    while (out.size() < 10 * 1024 * 1024) out += line + QStringLiteral("\r\n");
    return out;
}

struct Fixture {
    QApplication* application = app();
    BenchWorkbench wb;
    Fixture() {
        InsertModule::install(wb);
        wb.editor().setText(tenMegabytes());
    }
    // A selected word in the middle of the document.
    void selectMiddle() {
        const int l = wb.editor().lineCount() / 2;
        wb.editor().select(l, 17, l, 23);
    }
    void caretMiddle() { wb.editor().setCaret(wb.editor().lineCount() / 2, 20); }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// Runs the handler, then undoes it so the document stays the same size.
void runAndUndo(benchmark::State& state, const char* handler, bool select) {
    Fixture& f = fixture();
    for (auto _ : state) {
        if (select) f.selectMiddle();
        else f.caretMiddle();
        f.wb.commands().run(QString::fromLatin1(handler));
        state.PauseTiming();
        f.wb.editor().undo();
        state.ResumeTiming();
    }
}

void BM_Bold(benchmark::State& state) { runAndUndo(state, "bold1Click", true); }
void BM_Link(benchmark::State& state) { runAndUndo(state, "Link1Click", true); }
void BM_Button(benchmark::State& state) { runAndUndo(state, "cbuttonClick", false); }
void BM_UpperCase(benchmark::State& state) { runAndUndo(state, "N213Click", true); }

// Lines cannot be undone (the line list clears undo): remove them again instead.
void BM_Table(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        f.caretMiddle();
        f.wb.commands().run(QStringLiteral("Table1Click"));
        state.PauseTiming();
        const int l = f.wb.editor().lineCount() / 2;
        for (int i = 0; i < 10; ++i) f.wb.editor().deleteLine(l);
        state.ResumeTiming();
    }
}

// A wrap whose selection is as large as the inserted text is long: cost follows it.
void BM_WrapSelectionSize(benchmark::State& state) {
    Fixture& f = fixture();
    const int lines = int(state.range(0));
    for (auto _ : state) {
        const int l = f.wb.editor().lineCount() / 2;
        f.wb.editor().select(l, 0, l + lines, 0);
        f.wb.commands().run(QStringLiteral("N94Click"));
        state.PauseTiming();
        f.wb.editor().undo();
        state.ResumeTiming();
    }
    state.SetComplexityN(lines);
}

} // namespace

BENCHMARK(BM_Bold)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Link)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Button)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpperCase)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Table)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WrapSelectionSize)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();

BENCHMARK_MAIN();
