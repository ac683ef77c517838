// Templates and projects as a user meets them: "Создать по шаблону..." opens its dialog (shown
// and painted), a built-in template is chosen and previewed, "Создать" puts it into the editor
// and the editor shows it; once with the dialog made at this use, once reopened. "Новый
// проект..." with OK until the new start page is shown.
#include "core/EditorSurface.h"
#include "core/Workbench.h"
#include "support/AppHarness.h"
#include "support/BenchWorkbench.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

AppHarness& session() {
    // Never destroyed: at exit the editor component's own statics are gone before ours.
    static AppHarness* h = [] {
        auto* s = new AppHarness;
        s->start();
        return s;
    }();
    return *h;
}

void click(QDialog* d, const char* button) {
    if (auto* b = d->findChild<QAbstractButton*>(QString::fromLatin1(button))) b->click();
}

void templateDialog(benchmark::State& state, bool anew) {
    AppHarness& h = session();
    for (auto _ : state) {
        state.PauseTiming();
        if (anew) delete h.wb().window()->findChild<QDialog*>(QStringLiteral("NewForTemplateF"));
        h.setText(QStringLiteral("<p>page</p>\r\n"));
        h.editor().setModified(false);
        h.dialogs().clear();
        h.dialogs().answerExec([](QDialog* d) {
            d->show();
            QApplication::processEvents();
            auto* tree = d->findChild<QTreeWidget*>(QStringLiteral("JvTreeView1"));
            const auto found = tree->findItems(QStringLiteral("Полная разметка страницы"),
                                               Qt::MatchExactly | Qt::MatchRecursive);
            if (!found.isEmpty()) tree->setCurrentItem(found.first());
            QApplication::processEvents();
            click(d, "Button2");
            return d->result();
        });
        state.ResumeTiming();
        h.trigger(QStringLiteral("NewForTemplate1"));
        QApplication::processEvents();
        if (h.wb().currentFileName() != QStringLiteral("Без имени")) state.SkipWithError("no template taken");
    }
}

void BM_TemplateDialogFirstOpen(benchmark::State& state) {
    templateDialog(state, true);
}
void BM_TemplateDialogReopen(benchmark::State& state) {
    templateDialog(state, false);
}

// The folders, the info file and the start page written, and the page shown.
void BM_NewProject(benchmark::State& state) {
    AppHarness& h = session();
    for (auto _ : state) {
        state.PauseTiming();
        QDir(h.path(QStringLiteral("NewProject"))).removeRecursively();
        h.editor().setModified(false);
        h.dialogs().clear();
        h.dialogs().answerExec([](QDialog* d) {
            d->show();
            QApplication::processEvents();
            click(d, "Button1");
            return d->result();
        });
        state.ResumeTiming();
        h.trigger(QStringLiteral("N77"));
        QApplication::processEvents();
        if (!h.fileExists(QStringLiteral("NewProject/index.html"))) state.SkipWithError("no project made");
    }
}

} // namespace

BENCHMARK(BM_TemplateDialogFirstOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TemplateDialogReopen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewProject)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchApplication()->setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
