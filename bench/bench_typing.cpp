// Typing in a large page: the time from a key press in a shown, painted editor to the end of the
// repaint it causes, with the caret at the top, in the middle and at the end of a 20 MB page.
#include "documents/Documents.h"
#include "documents/FileTypes.h"
#include "support/BenchWorkbench.h"
#include "support/LargePage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <Qsci/qsciscintilla.h>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

constexpr qint64 kPageBytes = 20 * 1024 * 1024;

// A main window with the editor, shown and focused, holding a page opened by the open routine.
struct Page {
    QTemporaryDir dir;
    BenchWorkbench wb;
    bool painted = false;

    explicit Page(PageShape shape) {
        const QString path = dir.filePath(QStringLiteral("page.html"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(largePage(kPageBytes, shape));
        f.close();
        auto* docs = new Documents(wb);
        wb.setFileNameRefresh([this](const QString& n) { FileTypes::refresh(wb, n); });
        wb.show();
        wb.window()->activateWindow();
        sci()->setFocus();
        QObject::connect(sci(), &QsciScintillaBase::SCN_PAINTED, sci(), [this] { painted = true; });
        docs->openFile(path);
        wb.setCurrentFileName(path);
        waitForPaint();
    }
    QsciScintilla* sci() { return wb.editor().widget(); }

    // Runs events until the editor has painted (and the window is flushed).
    bool waitForPaint() {
        QElapsedTimer t;
        t.start();
        while (!painted && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        const bool ok = painted;
        painted = false;
        return ok;
    }
    // What the window system delivers for one key: the shortcut check, the press, the release.
    void key(int code, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : sci();
        QKeyEvent over(QEvent::ShortcutOverride, code, mods, text);
        QApplication::sendEvent(target, &over);
        QKeyEvent press(QEvent::KeyPress, code, mods, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, code, mods, text);
        QApplication::sendEvent(target, &release);
    }
};

Page& page(PageShape shape) {
    // Never destroyed: at exit the editor component's own statics are gone before ours.
    static auto& pages = *new std::map<PageShape, std::unique_ptr<Page>>;
    auto& p = pages[shape];
    if (!p) p = std::make_unique<Page>(shape);
    return *p;
}

enum Where { Top, Middle, End };

// Types a Cyrillic letter at the caret and waits for the repaint; the letter is undone untimed.
void typeAt(benchmark::State& state, PageShape shape) {
    Page& p = page(shape);
    EditorSurface& ed = p.wb.editor();
    const int lines = ed.lineCount();
    const int line = state.range(0) == Top ? 2 : state.range(0) == Middle ? lines / 2 : lines - 3;
    ed.setCaret(line, 20);
    ed.ensureCaretVisible();
    p.waitForPaint();
    const auto length = [&] { return ed.widget()->SendScintilla(QsciScintillaBase::SCI_GETLENGTH); };
    const long before = length();
    for (auto _ : state) {
        p.key(0x0416, QStringLiteral("ж"));
        if (!p.waitForPaint()) {
            state.SkipWithError("no repaint after the key press");
            break;
        }
        state.PauseTiming();
        const bool typed = length() == before + 2; // the letter is two bytes
        ed.undo();
        p.waitForPaint();
        state.ResumeTiming();
        if (!typed) {
            state.SkipWithError("the key press did not change the text");
            break;
        }
    }
    state.counters["line"] = line;
    state.counters["lines"] = lines;
}

void BM_KeyToRepaint(benchmark::State& state) {
    typeAt(state, PageShape::Sections);
}
void BM_KeyToRepaintNoBlankLines(benchmark::State& state) {
    typeAt(state, PageShape::NoBlanks);
}

} // namespace

BENCHMARK(BM_KeyToRepaint)->Arg(Top)->Arg(Middle)->Arg(End)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KeyToRepaintNoBlankLines)->Arg(End)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    benchApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
