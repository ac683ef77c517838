// The page wizard as a user meets it: "Новый, используя мастера..." shows the wizard (painted),
// the fields are filled, OK asks about the modified 64 KB page (No) and the new page replaces it.
// Once with the wizard's controls made at this first use, once reopened.
#include "content/wizard/PageWizardDialog.h"
#include "core/ColorButton.h"
#include "core/Module.h"
#include "support/BenchWorkbench.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QSlider>
#include <benchmark/benchmark.h>

namespace {

QString document() {
    const QString line =
        QStringLiteral("<p class=\"text\">Строка текста with some <b>markup</b>, ещё слова.</p>");
    QString out;
    while (out.size() < 64 * 1024)
        out += line + QStringLiteral("\r\n");
    return out;
}

struct Fixture {
    BenchWorkbench wb;
    QString text = document();
    Fixture() {
        DocumentsModule::install(wb);
        ContentModule::install(wb);
        wb.show();
        QApplication::processEvents();
    }
};

Fixture& fixture() {
    // Never destroyed: at exit the editor component's own statics are gone before ours.
    static auto* f = new Fixture;
    return *f;
}

template <class T> T* child(QDialog* d, const char* name) {
    return d->findChild<T*>(QString::fromLatin1(name));
}

void fill(QDialog* d) {
    if (auto* e = child<QLineEdit>(d, "Edit1")) e->setText(QStringLiteral("Моя страница"));
    if (auto* c = child<QComboBox>(d, "ComboBox1")) c->setCurrentText(QStringLiteral("Cyrillic (Windows)"));
    if (auto* b = child<ColorButton>(d, "COL1")) b->pick(Colors::clWhite);
    if (auto* b = child<ColorButton>(d, "JvOfficeColorButton2")) b->pick(Colors::clNavy);
    if (auto* e = child<QLineEdit>(d, "FilenameEdit1")) e->setText(QStringLiteral("/home/user/site/фон.png"));
    if (auto* e = child<QLineEdit>(d, "Edit2")) e->setText(QStringLiteral("music.mid"));
    if (auto* s = child<QSlider>(d, "TrackBar1")) s->setValue(-2500);
}

void openFillOk(benchmark::State& state, bool anew) {
    Fixture& f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        if (anew) delete f.wb.window()->findChild<PageWizardDialog*>(QStringLiteral("PageWizardF"));
        f.wb.editor().setText(f.text);
        f.wb.editor().setModified(true);
        QApplication::processEvents();
        f.wb.scriptedDialogs().clear();
        f.wb.scriptedDialogs().answerAsk(Dialogs::No);
        f.wb.scriptedDialogs().answerExec([](QDialog* d) {
            d->show();
            QApplication::processEvents();
            fill(d);
            if (auto* ok = child<QAbstractButton>(d, "Button2")) ok->click();
            return d->result();
        });
        state.ResumeTiming();
        f.wb.commands().run(QStringLiteral("N96Click"));
        QApplication::processEvents();
    }
    if (f.wb.editor().lineCount() > 12) state.SkipWithError("the page was not replaced");
}

void BM_PageWizardFirstOpen(benchmark::State& state) {
    openFillOk(state, true);
}
void BM_PageWizardReopen(benchmark::State& state) {
    openFillOk(state, false);
}

} // namespace

BENCHMARK(BM_PageWizardFirstOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageWizardReopen)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
