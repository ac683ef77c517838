// Start-up: splash, single instance, the windows in their order, the message loop.
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/FirstPaintWatch.h"
#include "app/MainWindow.h"
#include "app/SplashScreen.h"
#include "app/StartupTrace.h"
#include "app/ToolBarTable.h"
#include "core/BrowserSurface.h"
#include "core/EditorSurface.h"
#include "core/Icons.h"
#include "insert/InsertIcons.h"
#include "launcher/Opendock.h"
#include "platform/Dialogs.h"
#include "platform/InstanceLock.h"
#include "platform/QuitSignals.h"
#include "platform/Registry.h"
#include "platform/WindowsFonts.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace {
void loadTranslations(QApplication& app) {
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);
}

double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}
} // namespace

int main(int argc, char** argv) {
    StartupTrace::mark("main");
    WindowsFonts::prepareInBackground();
    BrowserSurface::prepareEngine();
    if (OpendockVersion() < 1) return 1; // linked at load time from Data/
    QApplication app(argc, argv);
    StartupTrace::mark("QApplication");
    QStringList args = app.arguments().mid(1);
    // --quit-when-idle: for the start-up benchmark, print when the main window has painted and quit.
    const bool benchStartup = args.removeAll(QStringLiteral("--quit-when-idle")) > 0;
    loadTranslations(app);
    StartupTrace::mark("translations");
    WindowsFonts::install();
    StartupTrace::mark("fonts");
    // Images the tool bars need, decoded and drawn on threads of their own while the windows
    // are built; after install(), since Qt's font substitution table is not guarded.
    Icons::preload(ToolBarTable::iconNames());
    InsertIcons::prepareInBackground();
    // Tango (public domain) gives every tool button a small classic icon.
    QIcon::setThemeName(QStringLiteral("Tango"));
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));

    SplashScreen* splash =
        new SplashScreen(!benchStartup || qEnvironmentVariable("PAGELOR_BENCH_SPLASH") != "0");
    StartupTrace::mark("splash shown");
    splash->step(0, QStringLiteral("Инициализация"));
    // The editor's font, looked up while the main window is built (after the splash, which
    // needs the font database first).
    WindowsFonts::resolveInBackground({EditorSurface::defaultFontFamily()});

    InstanceLock lock;
    if (InstanceKey::allowOneCopy() && !lock.tryAcquire()) {
        // Another instance runs: leave the path for it, wake it and end.
        Registry key(QString::fromLatin1(InstanceKey::path()));
        if (key.create())
            key.writeString(QStringLiteral("ParamStr1"), CommandLine::handOffPath(args, QDir::currentPath()));
        InstanceLock::notifyFirst();
        return 0;
    }

    app.setApplicationName(QStringLiteral("Pagelor"));
    app.setApplicationDisplayName(QString());
    QtDialogs dialogs;
    Application pagelor(&dialogs, splash);
    // Connected before the windows exist: a message box during start-up runs an event loop.
    QObject::connect(&lock, &InstanceLock::messageReceived, &app, [&pagelor] {
        if (MainWindow* f = pagelor.mainWindow()) f->instanceMessage();
    });
    pagelor.create(CommandLine::firstArgument(args));
    splash->hide();
    delete splash;
    StartupTrace::mark("windows created");

    if (benchStartup) {
        const double createdAt = nowMs();
        new FirstPaintWatch(pagelor.mainWindow(), [&app, createdAt] {
            rusage ru{};
            getrusage(RUSAGE_SELF, &ru);
            std::printf("painted-at-ms %.3f created-at-ms %.3f peak-rss-kb %ld\n", nowMs(), createdAt,
                        ru.ru_maxrss);
            std::fflush(stdout);
            app.quit();
        });
    }
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
    // Ctrl+C in a terminal or the session's end: leave through the normal exit.
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &app, &QApplication::quit);
    const int rc = app.exec();
    pagelor.destroy();
    return rc;
}
