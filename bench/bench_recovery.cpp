// The recovery snapshot of a 20 MB page (HTML, 40% Cyrillic): what it costs the window's thread
// (the editor's buffer copied, the write handed to the worker), the write itself beside it, and a
// key press to the end of its repaint while a snapshot is being written.
#include "documents/DocumentRecovery.h"
#include "platform/AppPaths.h"
#include "support/LargePage.h"
#include "support/PageWindow.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

struct Fixture {
    QTemporaryDir appDir; // the snapshots' folder, away from the build tree
    PageWindow window;
    DocumentRecovery* recovery = nullptr;
    Fixture() {
        AppPaths::overrideAppDir(appDir.path());
        window.write(QStringLiteral("page20.html"), largePage(20 * 1024 * 1024));
        window.open(QStringLiteral("page20.html"));
        window.waitUntilStyled();
        recovery = new DocumentRecovery(window.workbench(), window.documents());
        window.editor().setCaret(window.editor().lineCount() / 2, 10);
    }
};

Fixture& fixture() {
    static Fixture& f = *new Fixture; // never destroyed, like the editor component's statics
    return f;
}

// snapshotNow() as the timer runs it after an edit: the part the window's thread waits for.
void BM_SnapshotWindowThread(benchmark::State& state) {
    Fixture& f = fixture();
    double writeMs = 0;
    for (auto _ : state) {
        f.window.editor().replaceSelection(QStringLiteral("ж"));
        const auto start = PageWindow::Clock::now();
        f.recovery->snapshotNow();
        state.SetIterationTime(std::chrono::duration<double>(PageWindow::Clock::now() - start).count());
        QElapsedTimer t;
        t.start();
        f.recovery->waitForWrites();
        writeMs += t.nsecsElapsed() / 1e6;
    }
    state.counters["background_write_ms"] = writeMs / double(state.iterations());
    state.SetBytesProcessed(state.iterations() * f.window.editor().textView().size());
}

// A key typed right after a snapshot started: it does not wait for the write.
void BM_KeyDuringSnapshotWrite(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        f.window.editor().replaceSelection(QStringLiteral("ж"));
        f.recovery->snapshotNow();
        if (!f.window.timeToRepaint(state, [&] { f.window.key(Qt::Key_A, QStringLiteral("a")); })) break;
        f.recovery->waitForWrites();
    }
    f.window.report(state);
}

} // namespace

BENCHMARK(BM_SnapshotWindowThread)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyDuringSnapshotWrite)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
