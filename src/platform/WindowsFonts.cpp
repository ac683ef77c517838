#include "platform/WindowsFonts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QThread>
#include <fontconfig/fontconfig.h>
#include <thread>

namespace {
struct Family {
    const char* name;
    const char* files[2];     // looked up in the font folders, added when found
    const char* fallbacks[3]; // tried in order when the family itself is missing
};
const Family kFamilies[] = {
    {"Tahoma", {"tahoma.ttf", "tahomabd.ttf"}, {"DejaVu Sans", "Liberation Sans", nullptr}},
    {"MS Sans Serif", {"ms_sans_serif.ttf", nullptr}, {"Liberation Sans", "DejaVu Sans", nullptr}},
    {"Courier New", {nullptr, nullptr}, {"Liberation Mono", "DejaVu Sans Mono", "Monospace"}},
    // The splash's; without a substitute fontconfig's fallback search costs more than the splash.
    {"Century Gothic", {nullptr, nullptr}, {"URW Gothic", "DejaVu Sans", "Sans Serif"}},
};

std::thread& configReader() {
    static std::thread reader;
    return reader;
}

QThread*& fontResolver() {
    static QThread* resolver = nullptr;
    return resolver;
}

void stopResolver() {
    if (QThread* t = fontResolver()) {
        t->wait();
        delete t;
        fontResolver() = nullptr;
    }
}
} // namespace

void WindowsFonts::prepareInBackground() {
    // fontconfig loads its configuration once per process, whichever thread asks first.
    if (!configReader().joinable()) configReader() = std::thread([] { FcInit(); });
}

QStringList WindowsFonts::defaultFolders() {
    return {QStringLiteral("/usr/share/wine/fonts"), QStringLiteral("/usr/share/fonts/truetype/wine")};
}

void WindowsFonts::install(const QStringList& folders) {
    static bool done = false;
    if (done) return;
    done = true;
    if (configReader().joinable()) configReader().join();
    for (const Family& f : kFamilies) {
        for (const char* file : f.files) {
            if (!file) continue;
            for (const QString& folder : folders) {
                const QString path = folder + QLatin1Char('/') + QLatin1String(file);
                if (QFileInfo(path).isFile() && QFontDatabase::addApplicationFont(path) >= 0) break;
            }
        }
        QStringList subs;
        for (const char* s : f.fallbacks)
            if (s) subs << QString::fromLatin1(s);
        QFont::insertSubstitutions(QString::fromLatin1(f.name), subs);
    }
}

void WindowsFonts::resolveInBackground(const QStringList& families) {
    if (fontResolver()) return;
    fontResolver() = QThread::create([families] {
        // The lists are kept per family, style hint and script: a plain font, as widgets and the
        // editor component ask for, and text in both scripts.
        for (const QString& family : families)
            QFontMetricsF(QFont(family)).horizontalAdvance(QStringLiteral("Страница <html>"));
    });
    fontResolver()->start();
    // Waited for before the application goes, which the thread's fonts belong to.
    qAddPostRoutine(stopResolver);
}
