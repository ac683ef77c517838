// Opening and saving large pages (HTML, 40% Cyrillic, UTF-8) through the documents' own open
// routine and save, beside the raw read + decode and encode + write of the same bytes.
#include "documents/Documents.h"
#include "documents/FileTypes.h"
#include "platform/Codec.h"
#include "platform/TextFile.h"
#include "support/BenchWorkbench.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QPixmap>
#include <QTemporaryDir>
#include <Qsci/qsciscintilla.h>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

QByteArray page(qint64 bytes) {
    // Per line about 40% of the characters are Cyrillic.
    const QByteArray line =
        QStringLiteral("<p class=\"row\">Текст страницы с <b>разметкой</b> and some English words, "
                       "плюс ещё немного слов: <a href=\"page.html\">ссылка</a></p>\n")
            .toUtf8();
    QByteArray out;
    out.reserve(bytes + line.size());
    out += "<!DOCTYPE html>\n<html>\n<head><meta charset=\"utf-8\"><title>Большая "
           "страница</title></head>\n<body>\n";
    while (out.size() < bytes)
        out += line;
    out += "</body>\n</html>\n";
    return out;
}

struct Files {
    QTemporaryDir dir;
    QString path(qint64 mb) {
        const QString p = dir.filePath(QStringLiteral("page%1.html").arg(mb));
        if (!QFile::exists(p)) {
            QFile f(p);
            f.open(QIODevice::WriteOnly);
            f.write(page(mb * 1024 * 1024));
        }
        return p;
    }
};

Files& files() {
    static Files f;
    return f;
}

BenchWorkbench& bench() {
    static BenchWorkbench* wb = [] {
        auto* w = new BenchWorkbench;
        w->show();
        new Documents(*w);
        w->setFileNameRefresh([w](const QString& n) { FileTypes::refresh(*w, n); });
        return w;
    }();
    return *wb;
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
    const QString path = files().path(state.range(0));
    const qint64 size = QFileInfo(path).size();
    resetPeak();
    for (auto _ : state) {
        QByteArray bytes;
        TextFile::readBytes(path, &bytes);
        Codec::DecodedText d = Codec::decodeDocument(bytes);
        benchmark::DoNotOptimize(d.text.constData());
    }
    finish(state, size);
}

// The open routine, then a paint of the window: the text is shown, highlighted.
void BM_Open(benchmark::State& state) {
    BenchWorkbench& wb = bench();
    Documents* docs = Documents::of(wb);
    const QString path = files().path(state.range(0));
    const qint64 size = QFileInfo(path).size();
    resetPeak();
    for (auto _ : state) {
        docs->openFile(path);
        benchmark::DoNotOptimize(wb.editor().widget()->grab()); // paints, so the visible lines get styled
    }
    finish(state, size);
    state.counters["lines"] = wb.editor().lineCount();
}

void BM_EncodeWrite(benchmark::State& state) {
    const QString path = files().path(state.range(0));
    QByteArray bytes;
    TextFile::readBytes(path, &bytes);
    const Codec::DecodedText d = Codec::decodeDocument(bytes);
    bytes.clear();
    const QString out = files().dir.filePath(QStringLiteral("raw-out.html"));
    resetPeak();
    for (auto _ : state) {
        const QByteArray b = Codec::encodeDocument(d.text, d.encoding, d.bom);
        TextFile::writeBytes(out, b);
    }
    finish(state, QFileInfo(path).size());
}

void BM_Save(benchmark::State& state) {
    BenchWorkbench& wb = bench();
    Documents* docs = Documents::of(wb);
    const QString path = files().path(state.range(0));
    const QString out = files().dir.filePath(QStringLiteral("saved.html"));
    docs->openFile(path);
    wb.setCurrentFileName(out);
    resetPeak();
    for (auto _ : state) {
        wb.editor().setModified(true);
        docs->save();
    }
    finish(state, QFileInfo(path).size());
}

} // namespace

BENCHMARK(BM_ReadDecode)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeWrite)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
