// Shared by the document tests: the settings stand-in, file helpers and the running application.
#pragma once
#include "support/AppHarness.h"

#include "app/MainWindow.h"
#include "core/EditorSurface.h"
#include "core/SettingsView.h"
#include "documents/Documents.h"

#include <QApplication>
#include <QDir>
#include <QMimeData>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

Q_DECLARE_METATYPE(EditorSurface::Highlighter)

namespace DocumentsTest {

using H = EditorSurface::Highlighter;

// The settings the documents read, set by each test.
class FakeSettings : public SettingsView {
public:
    bool close = true, askName = false, drop = true, wizardStart = false, wizardOpen = false, syntax = false;
    QString language = QStringLiteral("HTML");
    QStringList languageWrites;
    bool closeQuery() const override { return close; }
    bool askPageName() const override { return askName; }
    bool dragDropOpens() const override { return drop; }
    bool startWithWizard() const override { return wizardStart; }
    bool wizardAfterOpen() const override { return wizardOpen; }
    bool syntaxEnabled() const override { return syntax; }
    bool setSyntaxType(const QString& t) override {
        languageWrites << t;
        language = t;
        return true;
    }
    QString syntaxType() const override { return language; }
};

inline QByteArray allBytes() {
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b.append(char(i));
    return b;
}

inline QString defaultPageText(const QString& title = QStringLiteral("Страница")) {
    return Documents::defaultPage(title).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Makes file writes beyond a few bytes fail, even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = m_saved;
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

// A drag that enters the window and drops there (the drop goes to the widget the drag entered).
inline void dropOn(QWidget* target, const QStringList& paths) {
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    mime.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// One running application per test, started by the test itself after it set the settings.
struct DocumentsFixture {
    std::unique_ptr<AppHarness> h;
    FakeSettings s;
    QString m_oldCurrent;

    void setUp() {
        h = std::make_unique<AppHarness>();
        s = FakeSettings();
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(h->appDir()); // relative names (page kinds, URL.html) land here
    }
    void tearDown() {
        h.reset();
        QDir::setCurrent(m_oldCurrent);
    }
    void start(const QString& commandLine = {}) {
        h->start(commandLine);
        h->form().setSettings(&s);
        h->form().wireCommands();
        h->dialogs().clear();
    }
    QString write(const QString& name, const QByteArray& bytes) {
        h->writeFile(name, bytes);
        return h->path(name);
    }
    void modify() { h->editor().replaceSelection(QStringLiteral("x")); }
    // The save-as answer of a prompt test: "" none, "bad" a path under a regular file, else a name.
    void scriptSaveAs(const QString& saveTo) {
        if (saveTo == QLatin1String("bad")) {
            write(QStringLiteral("plain"), "x");
            h->dialogs().answerSaveFile(h->path(QStringLiteral("plain/page.html")));
        } else if (!saveTo.isEmpty()) {
            h->dialogs().answerSaveFile(h->path(saveTo));
        }
    }
};

} // namespace DocumentsTest
