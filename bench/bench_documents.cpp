// Opening and saving large pages (HTML, 40% Cyrillic) through the documents' own open routine and
// save, beside the raw read + decode of the same file and the raw write of the same bytes through
// a temporary file and a rename.
#include "platform/Codec.h"
#include "platform/TextFile.h"
#include "support/BenchWorkbench.h"
#include "support/LargePage.h"
#include "support/PageWindow.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// page<MB>.html in UTF-8, page<MB>-1251.html the same text in Windows-1251.
QString pageName(qint64 mb, bool cp1251) {
    return QStringLiteral("page%1%2.html").arg(mb).arg(cp1251 ? QStringLiteral("-1251") : QString());
}

PageWindow& window() {
    static PageWindow& w = *[] {
        auto* p = new PageWindow; // never destroyed, like the editor component's statics it needs
        for (const qint64 mb : {20, 50}) {
            const QByteArray utf8 = largePage(mb * 1024 * 1024);
            p->write(pageName(mb, false), utf8);
            if (mb == 20) p->write(pageName(mb, true), Codec::encode1251(QString::fromUtf8(utf8)));
        }
        return p;
    }();
    return w;
}

// The peak resident size since the last reset (Linux resets it through clear_refs).
void resetPeak() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

double peakMB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

void finish(benchmark::State& state, qint64 bytes) {
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["peak_MB"] = peakMB();
}

void BM_ReadDecode(benchmark::State& state) {
    const QString path = window().file(pageName(state.range(0), false));
    resetPeak();
    for (auto _ : state) {
        QByteArray bytes;
        TextFile::readBytes(path, &bytes);
        Codec::DecodedText d = Codec::decodeDocument(bytes);
        benchmark::DoNotOptimize(d.text.constData());
    }
    finish(state, QFileInfo(path).size());
}

// The open routine up to the window's first paint of the page.
void BM_Open(benchmark::State& state) {
    PageWindow& w = window();
    const QString path = w.file(pageName(state.range(0), false));
    resetPeak();
    for (auto _ : state) {
        w.editor().setText(QString());
        w.waitForPaint();
        if (!w.timeToRepaint(state, [&] { w.documents().openFile(path); })) break;
    }
    w.report(state);
    finish(state, QFileInfo(path).size());
    state.counters["lines"] = w.editor().lineCount();
}

// "Сохранить" after one edit, until the file is complete: temporary file, flush, rename.
void BM_Save(benchmark::State& state) {
    PageWindow& w = window();
    const bool cp1251 = state.range(1) != 0;
    const QString path = w.file(pageName(state.range(0), cp1251));
    w.documents().openFile(path);
    w.editor().setCaret(w.editor().lineCount() / 2, 10);
    resetPeak();
    for (auto _ : state) {
        w.editor().replaceSelection(QStringLiteral("ж"));
        const auto start = PageWindow::Clock::now();
        w.documents().save();
        state.SetIterationTime(std::chrono::duration<double>(PageWindow::Clock::now() - start).count());
        if (w.editor().isModified()) state.SkipWithError("not saved");
    }
    finish(state, QFileInfo(path).size());
}

// The bytes the save wrote, written again the plainest way with the same safety.
void BM_RawWrite(benchmark::State& state) {
    PageWindow& w = window();
    QByteArray bytes;
    TextFile::readBytes(w.file(pageName(state.range(0), state.range(1) != 0)), &bytes);
    const QString out = w.file(QStringLiteral("raw.html"));
    resetPeak();
    for (auto _ : state) {
        QSaveFile f(out);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush() || !f.commit())
            state.SkipWithError("write failed");
    }
    finish(state, bytes.size());
}

} // namespace

BENCHMARK(BM_ReadDecode)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open)->Arg(20)->Arg(50)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)
    ->ArgNames({"MB", "cp1251"})
    ->Args({20, 0})
    ->Args({20, 1})
    ->Args({50, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawWrite)
    ->ArgNames({"MB", "cp1251"})
    ->Args({20, 0})
    ->Args({20, 1})
    ->Args({50, 0})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
