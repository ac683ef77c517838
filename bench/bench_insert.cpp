// Markup commands on a 10 MB document: each must cost what the inserted text costs, not what
// the document costs.
#include "core/Module.h"
#include "support/BenchWorkbench.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QWidget>
#include <Qsci/qsciscintilla.h>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

class TemplateSettings : public SettingsView {
public:
    bool wizardMode() const override { return false; }
};

QString document(int size) {
    const QString line =
        QStringLiteral("<p class=\"text\">Строка текста with some <b>markup</b> and words, ещё слова.</p>");
    QString out;
    out.reserve(size + line.size() * 2);
    while (out.size() < size)
        out += line + QStringLiteral("\r\n");
    return out;
}

constexpr int kTenMegabytes = 10 * 1024 * 1024;

struct Fixture {
    BenchWorkbench wb{std::make_unique<TemplateSettings>()};
    explicit Fixture(int size) {
        InsertModule::install(wb);
        wb.editor().setText(document(size));
    }
    // A selected word in the middle of the document.
    void selectMiddle() {
        const int l = wb.editor().lineCount() / 2;
        wb.editor().select(l, 17, l, 23);
    }
    void caretMiddle() { wb.editor().setCaret(wb.editor().lineCount() / 2, 20); }
};

Fixture& fixture(int size = kTenMegabytes) {
    // Never destroyed: at exit the editor component's own statics are gone before ours.
    static auto& fixtures = *new std::map<int, std::unique_ptr<Fixture>>;
    auto& f = fixtures[size];
    if (!f) f = std::make_unique<Fixture>(size);
    return *f;
}

// Runs the handler, then undoes it so the document stays the same size.
void runAndUndo(benchmark::State& state, const char* handler, bool select) {
    Fixture& f = fixture();
    for (auto _ : state) {
        if (select)
            f.selectMiddle();
        else
            f.caretMiddle();
        f.wb.commands().run(QString::fromLatin1(handler));
        state.PauseTiming();
        f.wb.editor().undo();
        state.ResumeTiming();
    }
}

// The same wrap on documents from 10 KB to 10 MB: the time must not grow with the document.
void BM_BoldByDocumentSize(benchmark::State& state) {
    Fixture& f = fixture(int(state.range(0)));
    for (auto _ : state) {
        f.selectMiddle();
        f.wb.commands().run(QStringLiteral("bold1Click"));
        state.PauseTiming();
        f.wb.editor().undo();
        state.ResumeTiming();
    }
}

void BM_Bold(benchmark::State& state) {
    runAndUndo(state, "bold1Click", true);
}
void BM_Link(benchmark::State& state) {
    runAndUndo(state, "Link1Click", true);
}
void BM_Button(benchmark::State& state) {
    runAndUndo(state, "cbuttonClick", false);
}
// The command upper-cases Latin letters only: it is given a Latin word, and must change it.
void BM_UpperCase(benchmark::State& state) {
    Fixture& f = fixture();
    const int l = f.wb.editor().lineCount() / 2;
    for (auto _ : state) {
        f.wb.editor().select(l, 30, l, 34); // "with"
        f.wb.commands().run(QStringLiteral("N213Click"));
        state.PauseTiming();
        const bool changed = f.wb.editor().line(l).mid(30, 4) == QLatin1String("WITH");
        f.wb.editor().undo();
        state.ResumeTiming();
        if (!changed) {
            state.SkipWithError("the command did not change the text");
            break;
        }
    }
}

// Lines cannot be undone (the line list clears undo): remove them again instead.
void BM_Table(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        f.caretMiddle();
        f.wb.commands().run(QStringLiteral("Table1Click"));
        state.PauseTiming();
        const int l = f.wb.editor().lineCount() / 2;
        for (int i = 0; i < 10; ++i)
            f.wb.editor().deleteLine(l);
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

BENCHMARK(BM_BoldByDocumentSize)
    ->Arg(10 * 1024)
    ->Arg(1024 * 1024)
    ->Arg(kTenMegabytes)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Bold)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Link)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Button)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpperCase)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Table)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WrapSelectionSize)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();

BENCHMARK_MAIN();
