// A document's bytes through the real program: open them as a file, save, and read back the same
// bytes (through both names of a hard link for half the inputs); what the open refuses leaves the
// file as it was and says why.
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/Workbench.h"
#include "documents/Documents.h"
#include "platform/FileReplace.h"
#include "support/AppHarness.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace {

struct Program {
    std::unique_ptr<QApplication> app;
    std::unique_ptr<QTemporaryDir> runtime;
    std::unique_ptr<AppHarness> harness;
    int runs = 0;
};

Program* g = nullptr;

void startHarness() {
    g->harness = std::make_unique<AppHarness>();
    g->harness->start();
    // Painting is not what is under test: a hidden window skips the status bar's repaints, and
    // the history keeps its lines without laying out its list for each one.
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    g->harness->wb().history().setView(nullptr);
}

QByteArray readBack(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "fuzz_documents: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A file system in memory where there is one: every save syncs its file.
    if (QDir(QStringLiteral("/dev/shm")).exists()) qputenv("TMPDIR", "/dev/shm");
    g = new Program;
    g->runtime = std::make_unique<QTemporaryDir>();
    qputenv("XDG_RUNTIME_DIR", g->runtime->path().toLocal8Bit());
    g->app = std::make_unique<QApplication>(*argc, *argv);
    QApplication::setQuitOnLastWindowClosed(false);
    startHarness();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The history grows with every open and save; a fresh program now and then keeps it small.
    if (++g->runs % 20000 == 0) startHarness();
    AppHarness& h = *g->harness;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = h.path(QStringLiteral("page.html"));
    const QString otherName = h.path(QStringLiteral("other-name.html"));
    QFile::remove(path);
    QFile::remove(otherName);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush())
            fail("cannot write the input file");
    }
    // An input of odd length has a second name, so its save is written in place after a copy.
    const bool linked = size % 2 == 1;
    if (linked && ::link(QFile::encodeName(path).constData(), QFile::encodeName(otherName).constData()) != 0)
        fail("cannot make the second name");
    h.dialogs().clear();
    Documents* docs = Documents::of(h.wb());
    if (!docs) fail("no documents");
    if (!docs->openFile(path)) {
        if (h.dialogs().messages().size() != 1 || h.dialogs().messages().first().isEmpty())
            fail("a refused open must say why, once");
        if (readBack(path) != bytes) fail("a refused open changed the file");
        return 0;
    }
    if (!h.dialogs().messages().isEmpty()) fail("an open that succeeded reported an error");
    if (h.editor().isModified()) fail("an open left the modified flag set");
    if (!h.run(QStringLiteral("save1Click"))) fail("no save handler");
    if (!h.dialogs().asked().isEmpty()) fail("saving an unchanged document asked something");
    if (readBack(path) != bytes) fail("open and save changed the bytes");
    if (linked && readBack(otherName) != bytes) fail("the second name lost the save");
    if (!QDir(FileReplace::backupFolder()).isEmpty()) fail("the copy of the old bytes was left behind");
    return 0;
}
