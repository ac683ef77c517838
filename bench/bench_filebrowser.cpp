// The file browser on a folder of 10 000 pages: the tab shown for the first time on it, and
// the folder tree moved to it from an empty folder, each up to the list's paint with every
// file. Besides the wall time, the counters give what the window's thread spent (CPU time)
// and its longest stretch without turning to its event loop, which is what a user feels.
#include "content/files/BrowserFileList.h"
#include "content/files/FileBrowserPanel.h"
#include "platform/Codec.h"
#include "support/AppHarness.h"
#include "support/BenchWorkbench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileSystemModel>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int kFiles = 10000;

double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// Beside the build rather than in /tmp: a shared /tmp holds so many entries that the tree's
// watch on it, not the file browser, would be what is timed.
struct Folders {
    QTemporaryDir dir{QCoreApplication::applicationDirPath() + QStringLiteral("/bench-filebrowser-XXXXXX")};
    QString big = dir.filePath(QStringLiteral("big"));
    QString empty = dir.filePath(QStringLiteral("empty"));
    Folders() {
        QDir().mkpath(big);
        QDir().mkpath(empty);
        for (int i = 0; i < kFiles; ++i) {
            QFile f(big + QStringLiteral("/page%1.html").arg(i, 5, 10, QLatin1Char('0')));
            f.open(QIODevice::WriteOnly);
            f.write("<p>page</p>\r\n");
        }
    }
};

Folders& folders() {
    static Folders f; // removed at exit
    return f;
}

// What one wait for the full list measured.
struct Sample {
    double wallMs = 0, threadMs = 0, longestBlockMs = 0;
};

// Runs the event loop (sleeping between events) until the list shows every file and has
// painted, timing the stretches between the loop's turns with a 1 ms timer.
bool waitForFullList(QListWidget* list, Sample* s, const std::function<void()>& action) {
    bool painted = false;
    struct PaintSpy : QObject {
        bool* painted;
        QListWidget* list;
        PaintSpy(bool* p, QListWidget* l) : painted(p), list(l) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && list->count() == kFiles) *painted = true;
            return false;
        }
    } spy(&painted, list);
    list->viewport()->installEventFilter(&spy);

    QEventLoop loop;
    QElapsedTimer wall, gap;
    double longest = 0;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        longest = std::max(longest, double(gap.nsecsElapsed()) / 1e6);
        gap.restart();
        if (painted || wall.elapsed() > 30000) loop.quit();
    });
    const double cpu0 = threadMs();
    wall.start();
    gap.start();
    tick.start();
    action();
    longest = std::max(longest, double(gap.nsecsElapsed()) / 1e6);
    gap.restart();
    loop.exec();
    s->wallMs = double(wall.nsecsElapsed()) / 1e6;
    s->threadMs = threadMs() - cpu0;
    s->longestBlockMs = longest;
    list->viewport()->removeEventFilter(&spy);
    return painted;
}

void report(benchmark::State& state, std::vector<Sample>& samples) {
    if (samples.empty()) return;
    auto median = [&](double Sample::*field) {
        std::vector<double> v;
        for (const Sample& s : samples)
            v.push_back(s.*field);
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["wall_ms"] = median(&Sample::wallMs);
    state.counters["window_thread_ms"] = median(&Sample::threadMs);
    state.counters["longest_block_ms"] = median(&Sample::longestBlockMs);
}

void start(AppHarness& h, const QString& folder) {
    h.writeFile(
        QStringLiteral("Window.ini"),
        Codec::encode1251(
            QStringLiteral("[Visible]\r\nTagsV=1\r\nTags=1\r\n[Options]\r\nDirectory=%1\r\n").arg(folder)));
    h.start();
}

void showTab(AppHarness& h) {
    h.find<QTabWidget>(QStringLiteral("PageControl3"))
        ->setCurrentWidget(h.widget(QStringLiteral("TabSheet11")));
}

// The tab shown for the first time, on the big folder: the tree, the volumes and the list.
void BM_FirstShowOn10000Files(benchmark::State& state) {
    Folders& f = folders();
    std::vector<Sample> samples;
    for (auto _ : state) {
        state.PauseTiming();
        auto h = std::make_unique<AppHarness>();
        start(*h, f.big);
        QListWidget* list = h->find<QListWidget>(QStringLiteral("FileListBox1"));
        state.ResumeTiming();
        Sample s;
        if (!waitForFullList(list, &s, [&] { showTab(*h); })) {
            state.SkipWithError("the list did not fill");
            break;
        }
        state.SetIterationTime(s.wallMs / 1000.0);
        samples.push_back(s);
        state.PauseTiming();
        h.reset();
        state.ResumeTiming();
    }
    report(state, samples);
}

// The tree moved from an empty folder to the big one, the tab long shown.
void BM_TreeTo10000Files(benchmark::State& state) {
    Folders& f = folders();
    static AppHarness& h = *new AppHarness; // never destroyed, like the editor benches
    static bool started = false;
    if (!started) {
        start(h, f.empty);
        showTab(h);
        started = true;
    }
    QListWidget* list = h.find<QListWidget>(QStringLiteral("FileListBox1"));
    auto* tree = h.find<QTreeView>(QStringLiteral("JvDirectoryListBox1"));
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    std::vector<Sample> samples;
    for (auto _ : state) {
        state.PauseTiming();
        tree->setCurrentIndex(model->index(f.empty));
        QElapsedTimer t;
        t.start();
        while (list->count() != 0 && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.ResumeTiming();
        Sample s;
        if (!waitForFullList(list, &s, [&] { tree->setCurrentIndex(model->index(f.big)); })) {
            state.SkipWithError("the list did not fill");
            break;
        }
        state.SetIterationTime(s.wallMs / 1000.0);
        samples.push_back(s);
    }
    report(state, samples);
}

} // namespace

BENCHMARK(BM_FirstShowOn10000Files)->Iterations(5)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_TreeTo10000Files)->Iterations(10)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv) {
    benchApplication();
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
