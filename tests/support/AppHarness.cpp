/*
 * Runs the real application for tests inside temporary folders. The constructor redirects the
 * program folder, the registry root and two XDG variables there and copies the data files in;
 * start then creates the Application with the harness's own dialogs and progress, and stop
 * destroys it. Tests reach actions, buttons and widgets by object name through findObject. form,
 * wb, editor and the calls built on them dereference m_app unchecked, so they may be used only
 * between start and stop.
 */
#include "support/AppHarness.h"
#include "app/Application.h"
#include "app/MainWindow.h"
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "platform/AppPaths.h"
#include "platform/Registry.h"
#include "support/EnvGuard.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

namespace {
// A fixture that could not lay down its files would let the test check the wrong thing.
bool failedToWrite(const QString& what) {
    // qFail records the failure but does not by itself end the caller, so the false result lets
    // callers fail and return in one statement.
    QTest::qFail(qPrintable(QStringLiteral("the fixture could not write ") + what), __FILE__, __LINE__);
    return false;
}
} // namespace

bool AppHarness::copyTree(const QString& from, const QString& to) {
    if (!QDir().mkpath(to)) return failedToWrite(to);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        // The path below from is kept: with from "/src", the file "/src/a/b.txt" goes to "a/b.txt"
        // under to.
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(src);
        // QFile::copy neither creates folders nor overwrites a file, so folders are made as they
        // turn up, and a target file that already exists counts as a failure.
        const bool ok = it.fileInfo().isDir() ? QDir().mkpath(target) : QFile::copy(src, target);
        if (!ok) return failedToWrite(target);
    }
    return true;
}

AppHarness::AppHarness()
    : m_dir(std::make_unique<QTemporaryDir>()), m_config(std::make_unique<QTemporaryDir>()) {
    if (!m_dir->isValid() || !m_config->isValid()) failedToWrite(QStringLiteral("its temporary folders"));
    // The slash at the end is needed, because callers append names such as "Plugins/" directly to
    // the program folder.
    AppPaths::overrideAppDir(m_dir->path() + QLatin1Char('/'));
    Registry::overrideRoot(m_config->path() + QStringLiteral("/registry"));
    // A test that lays out a home of its own sets these after the harness exists.
    m_env.push_back(
        std::make_unique<EnvGuard>("XDG_CONFIG_HOME", QFile::encodeName(m_config->path() + "/config")));
    m_env.push_back(
        std::make_unique<EnvGuard>("XDG_DATA_HOME", QFile::encodeName(m_config->path() + "/data")));
    // Only a pointer to a member is handed over, so the destructor has to reset it before the
    // harness goes.
    Shell::setCurrent(&m_shell);
    copyTree(QStringLiteral(PAGELOR_SOURCE_DATA), m_dir->path() + QStringLiteral("/Data"));
    if (!QDir().mkpath(m_dir->path() + QStringLiteral("/Plugins"))) failedToWrite(QStringLiteral("Plugins/"));
}

AppHarness::~AppHarness() {
    // The application goes first, while the folder override and the shell it was started with are
    // still in place.
    stop();
    Shell::setCurrent(nullptr);
    AppPaths::overrideAppDir(QString());
}

QString AppHarness::appDir() const {
    return m_dir->path() + QLatin1Char('/');
}

bool AppHarness::writeFile(const QString& name, const QByteArray& bytes) {
    const QString p = path(name);
    // The name may contain folders, which are made here because opening a file for writing does
    // not create them.
    if (!QDir().mkpath(QFileInfo(p).absolutePath())) return failedToWrite(p);
    QFile f(p);
    // The flush brings out a write error that buffering would otherwise hide until the file is
    // closed.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush())
        return failedToWrite(p + QStringLiteral(": ") + f.errorString());
    return true;
}

QByteArray AppHarness::readFile(const QString& name) const {
    QFile f(path(name));
    // A missing file and an empty one both give an empty array; fileExists tells them apart.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool AppHarness::fileExists(const QString& name) const {
    return QFileInfo::exists(path(name));
}

void AppHarness::start(const QString& commandLineFile) {
    // Cleared so that a second start does not add its steps to those of the first.
    m_progress.steps.clear();
    m_progress.step(0, QStringLiteral("Инициализация"));
    m_app = std::make_unique<Application>(&m_dialogs, &m_progress);
    m_app->create(commandLineFile);
    // Lets events that create left in the queue run before the test looks at the program.
    QApplication::processEvents();
}

void AppHarness::stop() {
    // Makes a repeated stop harmless, including the one from the destructor after a test has
    // already called it.
    if (!m_app) return;
    m_app->destroy();
    m_app.reset();
}

MainWindow& AppHarness::form() const {
    return *m_app->mainWindow();
}
Workbench& AppHarness::wb() const {
    return *m_app->mainWindow();
}
EditorSurface& AppHarness::editor() const {
    return m_app->mainWindow()->editor();
}

QAction* AppHarness::action(const QString& name) const {
    // Answers null before start, which lets findObject be called without a running program.
    return m_app ? form().findAction(name) : nullptr;
}

QObject* AppHarness::findObject(const QString& name) const {
    if (QAction* a = action(name)) return a;
    // The main window first: the settings dialog repeats some component names.
    if (m_app && form().objectName() == name) return &form();
    if (m_app) {
        if (QObject* o = form().findChild<QObject*>(name)) return o;
    }
    // Catches windows that are not children of the main window. The order of topLevelWidgets is
    // not fixed, so a name used in two such windows may give either one.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == name) return top;
        if (QObject* o = top->findChild<QObject*>(name)) return o;
    }
    return nullptr;
}

QWidget* AppHarness::widget(const QString& name) const {
    // findObject tries actions first, so a name that an action shares with a widget gives null
    // here.
    return qobject_cast<QWidget*>(findObject(name));
}

bool AppHarness::trigger(const QString& name) {
    QObject* o = findObject(name);
    if (auto* a = qobject_cast<QAction*>(o)) {
        // Triggering a disabled action does nothing, so false tells the test that no handler ran.
        // An unknown name, or an object that is neither an action nor a button, also gives false.
        if (!a->isEnabled()) return false;
        a->trigger();
        return true;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(o)) {
        if (!b->isEnabled()) return false;
        // click() runs the connected slots before it returns, so their direct effects can be
        // checked right after trigger.
        b->click();
        return true;
    }
    return false;
}

bool AppHarness::run(const QString& handler) {
    return form().runHandler(handler);
}

QStringList AppHarness::history() const {
    return form().history().lines();
}
QString AppHarness::lastHistory() const {
    return form().history().last();
}
QStringList AppHarness::errors() const {
    return form().errors().lines();
}

void AppHarness::setText(const QString& text) {
    editor().setText(text);
}
QString AppHarness::text() const {
    return editor().text();
}
