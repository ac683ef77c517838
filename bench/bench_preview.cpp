// The preview: F6 on a 100 KB page until the preview page holds it (first time, with the web
// engine made, and again), and key presses in a 2 MB page while the inline browser refreshes it.
#include "core/BrowserSurface.h"
#include "core/EditorSurface.h"
#include "core/Workbench.h"
#include "support/AppHarness.h"
#include "support/BenchWorkbench.h"
#include "support/LargePage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <Qsci/qsciscintilla.h>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The whole program with a named page open.
struct Session {
    QTemporaryDir dir;
    AppHarness h;
    QString path;
    bool painted = false;

    explicit Session(qint64 bytes) {
        h.start();
        path = dir.filePath(QStringLiteral("page.html"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(largePage(bytes));
        f.close();
        h.dialogs().answerOpenFile(path);
        h.trigger(QStringLiteral("open1"));
        QObject::connect(h.editor().widget(), &QsciScintillaBase::SCN_PAINTED, h.editor().widget(),
                         [this] { painted = true; });
    }
    BrowserSurface* browser(const char* name) { return h.find<BrowserSurface>(QString::fromLatin1(name)); }
    bool waitFor(const std::function<bool()>& done, int ms = 30000) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        return done();
    }
    void showSource() { h.find<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(0); }
};

// F6 until the preview page has loaded the page and kept its text.
void checkPage(benchmark::State& state, bool first) {
    // Never destroyed, as the editor benches: its widgets would outlive the application at exit.
    static Session* kept = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Session> fresh;
        if (first || !kept) {
            fresh = std::make_unique<Session>(100 * 1024);
            if (!first) {
                // Warm: the preview has been shown once.
                fresh->h.run(QStringLiteral("check1Click"));
                fresh->waitFor([&] { return !fresh->browser("WebBrowser1Surface")->isLoading(); });
                kept = fresh.release();
            }
        }
        Session& s = first ? *fresh : *kept;
        s.showSource();
        s.waitFor([] { return false; }, 50);
        BrowserSurface* b = s.browser("WebBrowser1Surface");
        bool loaded = false;
        auto c = QObject::connect(b, &BrowserSurface::loaded, b, [&] { loaded = true; });
        state.ResumeTiming();
        s.h.run(QStringLiteral("check1Click"));
        const bool ok = s.waitFor([&] { return loaded && !b->isLoading(); });
        state.PauseTiming();
        QObject::disconnect(c);
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError("the preview did not load");
            break;
        }
    }
}

void BM_CheckPageFirst(benchmark::State& state) {
    checkPage(state, true);
}
void BM_CheckPageAgain(benchmark::State& state) {
    checkPage(state, false);
}

// A key press until the editor has repainted, while Timer3 refreshes the inline browser.
void BM_KeyWhileInlineRefreshes(benchmark::State& state) {
    static Session& s = *new Session(2 * 1024 * 1024); // never destroyed, as the editor benches
    s.h.widget(QStringLiteral("Panel1"))->show();
    EditorSurface& ed = s.h.editor();
    ed.setCaret(ed.lineCount() / 2, 10);
    ed.ensureCaretVisible();
    QWidget* target = ed.widget();
    target->setFocus();
    int refreshes = 0;
    auto c = QObject::connect(s.browser("WebBrowser2Surface"), &BrowserSurface::beforeNavigate, target,
                              [&] { ++refreshes; });
    for (auto _ : state) {
        s.painted = false;
        QKeyEvent press(QEvent::KeyPress, 0x0416, Qt::NoModifier, QStringLiteral("ж"));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0x0416, Qt::NoModifier, QStringLiteral("ж"));
        QApplication::sendEvent(target, &release);
        if (!s.waitFor([&] { return s.painted; }, 10000)) {
            state.SkipWithError("no repaint after the key press");
            break;
        }
        state.PauseTiming();
        s.waitFor([] { return false; }, 30); // a typist's pace, so refreshes come between keys
        state.ResumeTiming();
    }
    QObject::disconnect(c);
    state.counters["navigations"] = refreshes;
}

} // namespace

BENCHMARK(BM_CheckPageFirst)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CheckPageAgain)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KeyWhileInlineRefreshes)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    benchApplication();
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
