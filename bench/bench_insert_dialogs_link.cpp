// The link and image dialogs as a user meets them: the command opens the dialog (shown and
// painted), the fields are filled, OK puts the markup into a page of 64 KB and the editor shows
// it. Once with the dialog made at its first use, once reopened.
#include "core/Module.h"
#include "insert/dialogs/ImageDialog.h"
#include "insert/dialogs/LinkDialog.h"
#include "support/BenchWorkbench.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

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
    BenchWorkbench wb; // WizardMode on
    QTemporaryDir dir;
    QString picture;
    Fixture() {
        InsertModule::install(wb);
        wb.show();
        wb.editor().setText(document());
        picture = dir.filePath(QStringLiteral("photo.png"));
        QImage image(1024, 768, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(picture);
        QApplication::processEvents();
    }
    void selectMiddle() {
        const int l = wb.editor().lineCount() / 2;
        wb.editor().select(l, 17, l, 23);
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

void setText(QDialog* d, const char* edit, const QString& text) {
    if (auto* e = child<QLineEdit>(d, edit)) e->setText(text);
}

void click(QDialog* d, const char* button) {
    if (auto* b = child<QAbstractButton>(d, button)) b->click();
}

// Each iteration: the command, the dialog shown and painted, fill() and OK; then undone.
void openFillOk(benchmark::State& state, const char* handler, const char* form, bool anew,
                const std::function<void(QDialog*)>& fill) {
    Fixture& f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        if (anew) delete f.wb.window()->findChild<QDialog*>(QString::fromLatin1(form));
        f.selectMiddle();
        QApplication::processEvents(); // the editor shows the selection before the command
        f.wb.scriptedDialogs().clear();
        f.wb.scriptedDialogs().answerExec([&fill](QDialog* d) {
            d->show();
            QApplication::processEvents();
            fill(d);
            click(d, "Button1");
            return d->result();
        });
        state.ResumeTiming();
        f.wb.commands().run(QString::fromLatin1(handler));
        QApplication::processEvents();
        state.PauseTiming();
        f.wb.editor().undo();
        state.ResumeTiming();
    }
}

void fillLink(QDialog* d) {
    setText(d, "EditText", QStringLiteral("Главная страница"));
    click(d, "RadioButton3");
    setText(d, "EditLink", QStringLiteral("C:\\site\\pages\\index.html"));
    click(d, "RadioButton5");
}

void fillImage(QDialog* d) {
    setText(d, "EditPath", QStringLiteral("/home/user/site/img/photo.png"));
    setText(d, "Edit1", QStringLiteral("Фото"));
    if (auto* c = child<QComboBox>(d, "ComboBox1")) c->setCurrentText(QStringLiteral("320x240"));
    if (auto* b = child<QCheckBox>(d, "CheckBox2")) b->setChecked(true);
    setText(d, "EditLink", QStringLiteral("index.html"));
}

void BM_LinkDialogFirstOpen(benchmark::State& state) {
    openFillOk(state, "Link1Click", "LinkF", true, fillLink);
}
void BM_LinkDialogReopen(benchmark::State& state) {
    openFillOk(state, "Link1Click", "LinkF", false, fillLink);
}
void BM_ImageDialogFirstOpen(benchmark::State& state) {
    openFillOk(state, "N24Click", "ImageF", true, fillImage);
}
void BM_ImageDialogReopen(benchmark::State& state) {
    openFillOk(state, "N24Click", "ImageF", false, fillImage);
}
// Picking a 1024 x 768 picture: read, shown in the preview, its size taken.
void BM_ImageDialogPickPicture(benchmark::State& state) {
    Fixture& f = fixture();
    openFillOk(state, "N24Click", "ImageF", false, [&f](QDialog* d) {
        f.wb.scriptedDialogs().answerOpenFile(f.picture);
        click(d, "SpeedButton1");
    });
}

} // namespace

BENCHMARK(BM_LinkDialogFirstOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinkDialogReopen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImageDialogFirstOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImageDialogReopen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImageDialogPickPicture)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
