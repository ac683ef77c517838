// EditorSurface operations on a 10 MB document: each must cost what the touched text costs,
// not what the document costs.
#include "core/EditorSurface.h"
#include "support/BenchWorkbench.h"

#include <QApplication>
#include <QWidget>
#include <Qsci/qsciscintilla.h>
#include <benchmark/benchmark.h>
#include <memory>
#include <sys/resource.h>

namespace {
QString tenMegabytes() {
    QString line =
        QStringLiteral("<p class=\"text\">Строка текста with some <b>markup</b> and words, ещё слова.</p>");
    QString out;
    // Sizes here count UTF-16 units, not bytes. The spare two line lengths hold the last line,
    // which may run past 10 MB, so the appends never reallocate.
    out.reserve(10 * 1024 * 1024 + line.size() * 2);
    while (out.size() < 10 * 1024 * 1024)
        out += line + QStringLiteral("\r\n");
    return out;
}

struct Fixture {
    // Must stay the first member: members are built in declaration order, and a QWidget needs a
    // QApplication to exist.
    QApplication* application = benchApplication();
    QWidget window;
    std::unique_ptr<EditorSurface> editor;
    Fixture() {
        editor = std::make_unique<EditorSurface>(&window);
        editor->widget()->resize(800, 600);
        editor->setText(tenMegabytes());
        window.resize(800, 600);
    }
    int round = 0;
    // A different line near the middle each time, so repeated edits do not pile up on one line.
    void middle() {
        const int l = editor->lineCount() / 2 + (round++ % 20000);
        editor->setCaret(l, 20);
    }
};

// Built on the first call, which each benchmark makes ahead of its timed loop, so loading the text
// is not measured. Edits stay in the document for the benchmarks that follow.
Fixture& fixture() {
    static Fixture& f = *new Fixture; // never destroyed, like the editor component's statics it needs
    return f;
}

void peak(benchmark::State& state) {
    state.counters["peak_rss_MB"] = peakRssMegabytes();
}

void BM_WrapSelection(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        f.middle();
        const int l = f.editor->caretLine();
        // On an untouched line columns 3 to 8 hold "class"; each round leaves the document seven
        // characters longer.
        f.editor->select(l, 3, l, 8);
        const QString sel = f.editor->selectedText();
        f.editor->replaceSelection(QStringLiteral("<B>") + sel + QStringLiteral("</B>"));
    }
    peak(state);
}
BENCHMARK(BM_WrapSelection);

void BM_InsertLinesAtCaret(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        f.middle();
        const int l = f.editor->caretLine();
        // The index advances with i so that each row goes in below the one before it.
        for (int i = 0; i < 5; ++i)
            f.editor->insertLine(l + i, QStringLiteral("<TR><TD></TD></TR>"));
    }
    peak(state);
}
BENCHMARK(BM_InsertLinesAtCaret);

void BM_SelectedText(benchmark::State& state) {
    Fixture& f = fixture();
    f.middle();
    const int l = f.editor->caretLine();
    // Selected once outside the loop, so only the read is timed: three whole lines and ten
    // characters of a fourth.
    f.editor->select(l, 0, l + 3, 10);
    for (auto _ : state)
        benchmark::DoNotOptimize(f.editor->selectedText());
    peak(state);
}
BENCHMARK(BM_SelectedText);

void BM_StatusUpdate(benchmark::State& state) {
    Fixture& f = fixture();
    f.middle();
    for (auto _ : state) {
        // What the status panels read on every caret move.
        benchmark::DoNotOptimize(f.editor->caretLine());
        benchmark::DoNotOptimize(f.editor->caretColumn());
        benchmark::DoNotOptimize(f.editor->isModified());
        benchmark::DoNotOptimize(f.editor->isReadOnly());
        benchmark::DoNotOptimize(f.editor->insertMode());
    }
    peak(state);
}
BENCHMARK(BM_StatusUpdate);

void BM_SelectWord(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        // The caret move is part of the measured time. Column 20 of an untouched line lies inside
        // its first Cyrillic word.
        f.middle();
        f.editor->selectWordAtCaret();
    }
    peak(state);
}
BENCHMARK(BM_SelectWord);

void BM_SelectionStartOffset(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        // Offset 5242897 is about halfway into the text; setting it and reading it back are timed
        // together.
        f.editor->setSelectionStart(5 * 1024 * 1024 + 17);
        benchmark::DoNotOptimize(f.editor->selectionStart());
    }
    peak(state);
}
BENCHMARK(BM_SelectionStartOffset);
} // namespace

BENCHMARK_MAIN();
