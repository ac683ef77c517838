// Colour schemes: any scheme file is read within its bound, converts or names the line that
// does not, and what converts makes style sheets that paint the window.
#include "platform/Codec.h"
#include "settings/ColorScheme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct Program {
    std::unique_ptr<QApplication> app;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QMenu> menu;
};

// Made once in LLVMFuzzerInitialize and shared by all inputs; nothing deletes it.
Program* g = nullptr;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "fuzz_scheme: %s\n", what);
    // The abort is what makes the fuzzer record the current input as a crash.
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Must be set before the QApplication exists, because its constructor picks the platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must come before the QTemporaryDir below, which takes its place from TMPDIR when it is made.
    if (QDir(QStringLiteral("/dev/shm")).exists()) qputenv("TMPDIR", "/dev/shm");
    g = new Program;
    g->app = std::make_unique<QApplication>(*argc, *argv);
    g->dir = std::make_unique<QTemporaryDir>();
    g->menu = std::make_unique<QMenu>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = g->dir->path() + QStringLiteral("/Схема.hcs");
    {
        QFile f(path);
        // QFile buffers its writes, so a full disk may show only at the flush. The enclosing block
        // closes the file before it is read.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() ||
            !f.flush())
            fail("cannot write the scheme file");
    }
    QStringList lines;
    QString error;
    // Whatever the bytes are, reading must succeed; only convert may turn the content down.
    if (!ColorScheme::readFile(path, &lines, &error)) fail("a small regular scheme file was refused");
    if (lines != Codec::splitLines(Codec::decode1251(bytes))) fail("the lines read differ from the bytes");

    ColorScheme::Values values;
    const bool ok = ColorScheme::convert(lines, values, &error, path);
    // Counts the unbroken run of values from the start. If the fourth line is the first bad one,
    // values 0 to 2 are set, the count is 3, and everything from index 3 on must be empty.
    int set = 0;
    while (set < ColorScheme::LineCount && values[set])
        ++set;
    for (int i = set; i < ColorScheme::LineCount; ++i)
        if (values[i]) fail("a value after the first bad line was set");
    if (ok != (set == ColorScheme::LineCount)) fail("the result does not match the values set");
    if (!ok && !error.contains(QDir::toNativeSeparators(path)))
        fail("the error does not name the scheme file");

    // Runs after a failed convert as well, so the style sheet functions must cope with values that
    // are only partly set.
    const QString menu = ColorScheme::menuStyleSheet(values);
    if (menu.isEmpty()) fail("no menu style sheet");
    const QString sheet = menu + ColorScheme::panelCaptionStyleSheet(QStringLiteral("Panel1"), values) +
                          ColorScheme::navigationPaneStyleSheet(values);
    const auto [from, to] = ColorScheme::splitterGradient(values);
    if (from.isValid() != to.isValid()) fail("half a splitter gradient");
    // The style sheets go to real widgets, as the scheme paints them.
    g->menu->setStyleSheet(sheet);
    // Applies the style sheet now; the menu is never shown, so nothing else here would make it do
    // so.
    g->menu->ensurePolished();
    return 0;
}
