// Typing in a large page: the time from a key press in a shown, painted editor to the end of the
// repaint it causes, with the caret at the top, in the middle and at the end of a 20 MB page.
#include "support/LargePage.h"
#include "support/PageWindow.h"

#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

constexpr qint64 kPageBytes = 20 * 1024 * 1024;

PageWindow& page(PageShape shape) {
    // Never destroyed: at exit the editor component's own statics are gone before ours.
    static auto& pages = *new std::map<PageShape, std::unique_ptr<PageWindow>>;
    auto& p = pages[shape];
    if (!p) {
        p = std::make_unique<PageWindow>();
        p->write(QStringLiteral("page.html"), largePage(kPageBytes, shape));
        p->open(QStringLiteral("page.html"));
        p->waitUntilStyled();
    }
    return *p;
}

enum Where { Top, Middle, End };

// Types a Cyrillic letter at the caret until the repaint; the letter is undone untimed.
void typeAt(benchmark::State& state, PageShape shape) {
    PageWindow& p = page(shape);
    EditorSurface& ed = p.editor();
    const int lines = ed.lineCount();
    int line = state.range(0) == Top ? 4 : state.range(0) == Middle ? lines / 2 : lines - 8;
    while (ed.line(line).size() < 40)
        ++line; // a line with text, not a blank one
    ed.setCaret(line, 20);
    ed.ensureCaretVisible();
    p.waitForPaint();
    const auto length = [&] { return ed.widget()->SendScintilla(QsciScintillaBase::SCI_GETLENGTH); };
    const long before = length();
    for (auto _ : state) {
        if (!p.timeToRepaint(state, [&] { p.key(0x0416, QStringLiteral("ж")); })) break;
        const bool typed = length() == before + 2; // the letter is two bytes
        ed.undo();
        p.waitForPaint();
        if (!typed) {
            state.SkipWithError("the key press did not change the text");
            break;
        }
    }
    p.report(state);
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

BENCHMARK(BM_KeyToRepaint)->Arg(Top)->Arg(Middle)->Arg(End)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_KeyToRepaintNoBlankLines)->Arg(End)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv) {
    benchApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
