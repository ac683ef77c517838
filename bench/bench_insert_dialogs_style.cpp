// The style, object and meta dialogs as a user waits for them: the command opens a dialog made
// anew, it shows and paints, a field is filled, OK inserts. "open_ms" is the part up to the painted
// window (at most 30 ms for a dialog made anew), "cold_open_ms" the first opening of the process;
// the frame dialog, kept from start-up and built on its first opening, is the comparison.
#include "core/Module.h"
#include "insert/dialogs/ObjectGroupDialog.h"
#include "support/BenchWorkbench.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

// One window and one editor serve all dialog benchmarks of the process. The insert module is
// installed once, before the window shows, and runDialog() then runs its handlers by name through
// this workbench's command registry.
struct Fixture {
    BenchWorkbench wb;
    Fixture() {
        InsertModule::install(wb);
        wb.show();
        // Works off the events that showing the window queued, so they do not land in the first
        // timed opening.
        QApplication::processEvents();
    }
    void reset() {
        // Replaces whatever the last iteration inserted, so the page does not grow from one
        // iteration to the next. The text must come before the selection, which refers to its
        // lines and columns.
        wb.editor().setText(
            QStringLiteral("<html>\r\n<body>\r\n<p>Текст страницы</p>\r\n</body>\r\n</html>"));
        wb.editor().select(2, 3, 2, 18);
        wb.scriptedDialogs().clear();
    }
};

Fixture& fixture() {
    // Never destroyed: at exit the editor component's own statics are gone before ours.
    static Fixture* f = new Fixture;
    return *f;
}

// Null when the dialog has no child with this object name and type. press(), setLine() and the
// direct callers then skip the step without an error, so the names used below must match the
// dialogs' object names.
template <class T> T* field(QDialog& d, const char* name) {
    return d.findChild<T*>(QString::fromLatin1(name));
}

void press(QDialog& d, const char* name) {
    if (auto* b = field<QAbstractButton>(d, name)) b->click();
}

void setLine(QDialog& d, const char* name, const QString& text) {
    if (auto* e = field<QLineEdit>(d, name)) e->setText(text);
}

// Shown, exposed and painted, as the user sees it.
void showAndPaint(QDialog& d) {
    d.show();
    // Exposure arrives through the event loop, and windowHandle() is null while there is no native
    // window. The limit of 100 rounds keeps a window that is never exposed from hanging the run.
    for (int i = 0; i < 100 && !(d.windowHandle() && d.windowHandle()->isExposed()); ++i)
        QApplication::processEvents();
    // repaint() paints before it returns, where update() would only queue the paint and leave it
    // out of the time read next.
    d.repaint();
}

// Times one command per iteration. The callback given to answerExec() gets the dialog while the
// command is still running, notes the time up to the painted window, then fills the fields and
// presses the button. The iteration's own time goes on until run() returns, so it also covers the
// filling and the insertion.
void runDialog(benchmark::State& state, const char* handler, const std::function<void(QDialog&)>& fillAndOk) {
    Fixture& f = fixture();
    QElapsedTimer clock;
    double openMs = 0;
    int opened = 0;
    // The library runs a benchmark several times; the first opening of the process is the cold one.
    static QHash<QString, double> coldOpen;
    const QString name = QString::fromLatin1(handler);
    for (auto _ : state) {
        state.PauseTiming();
        f.reset();
        // Registered after reset(), which clears the scripted dialogs. It captures locals of this
        // function by reference, so it must not be called once runDialog() has returned.
        f.wb.scriptedDialogs().answerExec([&](QDialog* d) {
            showAndPaint(*d);
            const double ms = double(clock.nsecsElapsed()) / 1e6;
            // Only the first opening for a handler is stored. If the library calls this function
            // with 1, then 10, then 100 iterations, cold_open_ms stays the time of that single
            // first one, while open_ms is averaged afresh in each call.
            if (!coldOpen.contains(name)) coldOpen.insert(name, ms);
            openMs += ms;
            ++opened;
            fillAndOk(*d);
            // A button that closes the dialog has set the result by now; a dialog that nothing
            // closed gives 0, which is QDialog::Rejected.
            return d->result();
        });
        state.ResumeTiming();
        // Started right before the command, so the time up to the paint includes finding the
        // handler and making the dialog.
        clock.start();
        f.wb.commands().run(QString::fromLatin1(handler));
    }
    // Exactly one dialog per iteration is expected: a handler that opens none fails the benchmark,
    // and so does one that opens two.
    if (opened != int(state.iterations())) state.SkipWithError("the dialog did not open every time");
    // With no opening the average would divide by zero, so it is reported as 0.
    state.counters["open_ms"] = benchmark::Counter(opened ? openMs / opened : 0);
    state.counters["cold_open_ms"] = benchmark::Counter(coldOpen.value(name));
}

void BM_FontDialog(benchmark::State& state) {
    runDialog(state, "Font1ClickWizard", [](QDialog& d) {
        if (auto* size = field<QComboBox>(d, "ComboBox1")) size->setCurrentText(QStringLiteral("3"));
        // A check box is a QAbstractButton too, so press() toggles it from the state the dialog
        // opened with.
        press(d, "CheckBox1");
        press(d, "Button1");
    });
}
void BM_HorizontalRuleDialog(benchmark::State& state) {
    runDialog(state, "N121Click", [](QDialog& d) {
        setLine(d, "Edit1", QStringLiteral("50%"));
        press(d, "Button1");
    });
}
void BM_MarqueeDialog(benchmark::State& state) {
    runDialog(state, "N30ClickWizard", [](QDialog& d) {
        setLine(d, "EditLoop", QStringLiteral("3"));
        press(d, "Button1");
    });
}
void BM_ColorPickerDialog(benchmark::State& state) {
    // No field is filled here: the time is the opening, the button and what the command does
    // afterwards.
    runDialog(state, "N71Click", [](QDialog& d) { press(d, "Button1"); });
}
void BM_FlashDialog(benchmark::State& state) {
    runDialog(state, "Flash1ClickWizard", [](QDialog& d) {
        setLine(d, "JvFilenameEdit1", QStringLiteral("/site/movie.swf"));
        press(d, "Button1");
    });
}
void BM_RightClickScriptDialog(benchmark::State& state) {
    runDialog(state, "N124ClickWizard", [](QDialog& d) {
        setLine(d, "Edit1", QStringLiteral("Нельзя"));
        press(d, "Button1");
    });
}
void BM_ScriptDialog(benchmark::State& state) {
    runDialog(state, "N177Click", [](QDialog& d) {
        if (auto* memo = field<QPlainTextEdit>(d, "Memo1")) memo->setPlainText(QStringLiteral("alert(1);"));
        press(d, "Button2");
    });
}
// The same dialog comes back in each iteration, so the cost of building its widgets falls on the
// first opening. Look for it in cold_open_ms, as a long run averages it away in open_ms.
void BM_ObjectGroupDialogKept(benchmark::State& state) {
    runDialog(state, "N111ClickWizard", [](QDialog& d) {
        setLine(d, "Edit1", QStringLiteral("Группа"));
        press(d, "Button2");
    });
}
void BM_MetaDialog(benchmark::State& state) {
    runDialog(state, "Meta2Click", [](QDialog& d) {
        setLine(d, "Edit1", QStringLiteral("robots"));
        setLine(d, "Edit2", QStringLiteral("noindex"));
        press(d, "Button1");
    });
}
void BM_MetaDescriptionDialog(benchmark::State& state) {
    runDialog(state, "N136Click", [](QDialog& d) {
        setLine(d, "Edit1", QStringLiteral("Описание сайта"));
        press(d, "Button1");
    });
}
void BM_MetaKeywordsDialog(benchmark::State& state) {
    runDialog(state, "N137Click", [](QDialog& d) {
        setLine(d, "Edit1", QStringLiteral("кошки, коты"));
        press(d, "Button1");
    });
}
void BM_MetaAuthorDialog(benchmark::State& state) {
    runDialog(state, "N138Click", [](QDialog& d) {
        setLine(d, "Edit1", QStringLiteral("Автор"));
        press(d, "Button1");
    });
}
void BM_MetaRefreshDialog(benchmark::State& state) {
    runDialog(state, "N139Click", [](QDialog& d) {
        setLine(d, "Edit2", QStringLiteral("next.html"));
        press(d, "Button1");
    });
}

// What start-up pays for the frame dialog, and what its widgets would add if made with it.
void BM_ObjectGroupDialogAtStartUp(benchmark::State& state) {
    Fixture& f = fixture();
    // The argument chooses the case: 0 times the constructor and destructor alone, 1 adds
    // ensureBuilt().
    const bool build = state.range(0) != 0;
    for (auto _ : state) {
        auto* dialog = new ObjectGroupDialog(f.wb, f.wb.window());
        if (build) dialog->ensureBuilt();
        // The deletion is timed as well. Without it each iteration would leave one more dialog as
        // a child of the window.
        delete dialog;
    }
    state.SetLabel(build ? "with its widgets" : "widgets on first opening");
}

} // namespace

BENCHMARK(BM_ObjectGroupDialogAtStartUp)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FontDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HorizontalRuleDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarqueeDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColorPickerDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlashDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RightClickScriptDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScriptDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObjectGroupDialogKept)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MetaDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MetaDescriptionDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MetaKeywordsDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MetaAuthorDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MetaRefreshDialog)->Unit(benchmark::kMillisecond);

// The standard main is enough because it makes no widgets: the first call of fixture() creates the
// QApplication, through the first member of BenchWorkbench.
BENCHMARK_MAIN();
