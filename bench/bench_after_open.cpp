// Right after a 20 MB page is opened: Ctrl+End, Find of a word in the middle and a scroll to the
// middle, each up to the end of the repaint it causes; and the open of a 10 MB page that is one
// line (minified), up to its first paint.
#include "app/FindDialog.h"
#include "core/FindCompanion.h"
#include "support/LargePage.h"
#include "support/PageWindow.h"

#include <QLineEdit>
#include <QScrollBar>
#include <benchmark/benchmark.h>

namespace {

constexpr qint64 kPageBytes = 20 * 1024 * 1024;
const QString kPage = QStringLiteral("page.html");
const QString kOneLine = QStringLiteral("one-line.html");

struct Pages {
    PageWindow window;
    QString middleWord; // a word found once, in the middle of the page
    Pages() {
        const QByteArray page = largePage(kPageBytes);
        const qsizetype sections = page.count("<div class=\"section\"");
        middleWord = QStringLiteral("Раздел %1:").arg(sections / 2);
        window.write(kPage, page);
        window.write(kOneLine, largePage(10 * 1024 * 1024, PageShape::OneLine));
    }
};

Pages& pages() {
    static Pages& p = *new Pages; // never destroyed, like the editor component's statics
    return p;
}

void openPage(PageWindow& w) {
    w.editor().setText(QString()); // each round opens afresh
    w.open(kPage);
}

void BM_CtrlEndAfterOpen(benchmark::State& state) {
    PageWindow& w = pages().window;
    for (auto _ : state) {
        openPage(w);
        if (!w.timeToRepaint(state, [&] { w.key(Qt::Key_End, QString(), Qt::ControlModifier); })) break;
        if (w.editor().caretLine() < w.editor().lineCount() - 1)
            state.SkipWithError("the caret is not at the end");
    }
    w.report(state);
}

// Enter in the find dialog, which holds a word found once, in the middle of the page.
void BM_FindAfterOpen(benchmark::State& state) {
    PageWindow& w = pages().window;
    const QString word = pages().middleWord;
    FindCompanion companion(QStringLiteral("JvFindReplace1"),
                            FindCompanion::Options{true, false, false, true});
    companion.setEditor(&w.editor());
    companion.setFindText(word);
    FindDialog dialog(&companion, false, w.workbench().window());
    for (auto _ : state) {
        openPage(w);
        dialog.showFor();
        if (!w.timeToRepaint(state, [&] {
                w.key(Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier, dialog.findEdit());
            }))
            break;
        if (w.editor().selectedText() != word) state.SkipWithError("the word was not found");
    }
    dialog.close();
    w.report(state);
}

void BM_ScrollToMiddleAfterOpen(benchmark::State& state) {
    PageWindow& w = pages().window;
    for (auto _ : state) {
        openPage(w);
        QScrollBar* bar = w.sci()->verticalScrollBar();
        if (!w.timeToRepaint(state, [&] { bar->setValue(bar->maximum() / 2); })) break;
    }
    w.report(state);
}

// Not a wait: how long after an open the background has styled the whole page, the window idle.
void BM_StyledInBackground(benchmark::State& state) {
    PageWindow& w = pages().window;
    for (auto _ : state) {
        openPage(w);
        const PageWindow::Clock::time_point start = PageWindow::Clock::now();
        w.waitUntilStyled();
        if (!w.styled()) state.SkipWithError("not styled");
        state.SetIterationTime(std::chrono::duration<double>(PageWindow::Clock::now() - start).count());
    }
}

void BM_OpenOneLinePage(benchmark::State& state) {
    PageWindow& w = pages().window;
    for (auto _ : state) {
        w.editor().setText(QString());
        w.waitForPaint();
        if (!w.timeToRepaint(state, [&] { w.documents().openFile(w.file(kOneLine)); })) break;
    }
    w.report(state);
}

} // namespace

BENCHMARK(BM_CtrlEndAfterOpen)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindAfterOpen)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollToMiddleAfterOpen)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StyledInBackground)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenOneLinePage)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
