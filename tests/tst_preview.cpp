// The preview page, "Проверить страницу" (F6) and the inline browser: which file a preview
// writes, where each browser goes, and when the inline browser refreshes. Qt WebEngine runs
// offscreen on local files and a local HTTP server.
#include "app/MainWindow.h"
#include "core/BrowserEngine.h"
#include "core/BrowserSurface.h"
#include "core/EditorSurface.h"
#include "core/Workbench.h"
#include "documents/Documents.h"
#include "documents/UrlDownload.h"
#include "platform/Codec.h"
#include "preview/DesktopShortcut.h"
#include "preview/PagePrinter.h"
#include "preview/PreviewTab.h"
#include "support/AppHarness.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
constexpr int kLoad = 20000; // a page load offscreen, at most

// Answers every request with a small page and keeps the request heads.
class HttpServer : public QTcpServer {
public:
    HttpServer() {
        // No port is given, so the system picks a free one and runs side by side do not collide;
        // url() asks for it afterwards. The constructor cannot report a failure, so the test
        // checks isListening().
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting sockets, hence the loop until
            // none is left.
            while (QTcpSocket* s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    const QByteArray head = s->readAll();
                    requests << head;
                    // Content-Length matches the two bytes of "ok". With Connection: close the
                    // client does not reuse the socket, so another request arrives on a connection
                    // of its own.
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n"
                             "Connection: close\r\n\r\nok");
                    // Closes only after the pending reply has been sent; abort() would drop it.
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(serverPort()).arg(path);
    }
    QList<QByteArray> requests;
};
} // namespace

// Qt Test calls init() and cleanup() around each test and each data row, so every run gets a new
// application and an empty folder. Most tests follow one path: edit or open a document, start a
// preview, check at once what was written to disk, then wait for the browser, because writing is
// immediate and loading is not.
class TestPreview : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void untitledPreviewWritesPreviewFile();
    void namedPreviewWritesTheDocumentAndLeavesItModified();
    void bareNamePreviewsThroughPreviewFile();
    void checkPageNamed();
    void checkPageUntitled_data();
    void checkPageUntitled();
    void browserKeepsTheTextOfTheLastFinishedLoad();
    void waitAndSaveWritesTheMarkup();
    void inlineRefreshOncePerBurst();
    void inlineRefreshIgnoresLoadsAndStyling();
    void inlineRefreshWaitsWhileHidden();
    void inlineRefreshReportsAFailedWriteOnce();
    void refreshKeepsTheScrollPosition();
    void offlineModeBlocksRequestsAndAgentIsPagelor();
    void progress_data();
    void progress();
    void sourceOfAnUnreadablePageLeavesTheEditor();
    void headerAndFooterCodes_data();
    void headerAndFooterCodes();
    void printDrawsTheHeaderAndFooter();
    void propertiesDialogs();
    void pageEncoding_data();
    void pageEncoding();
    void shortcutFromAPageTitle_data();
    void shortcutFromAPageTitle();

private:
    // Found by object name on each call and not stored, because the harness and all its widgets
    // are replaced for every run.
    BrowserSurface* preview() const { return h->find<BrowserSurface>(QStringLiteral("WebBrowser1Surface")); }
    BrowserSurface* inlineBrowser() const {
        return h->find<BrowserSurface>(QStringLiteral("WebBrowser2Surface"));
    }
    // Where a preview goes when the document has no full path of its own: an untitled one, or one
    // with a bare name.
    QString previewFile() const { return h->path(QStringLiteral("Temp/PagePreview.html")); }
    // The file is closed when f leaves scope, so the bytes are on disk before the caller hands the
    // path to a browser. An empty path means that the file could not be opened.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = m_files->filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return {};
        f.write(bytes);
        return path;
    }
    // A missing file and an empty one both give an empty array, so callers compare with text that
    // is not empty.
    QByteArray read(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The answer is queued before the action runs, since the dialog asks for it during the
    // trigger. A check that fails in here returns only from this helper, and the test itself goes
    // on.
    void openDocument(const QString& path) {
        h->dialogs().answerOpenFile(path);
        QVERIFY(h->trigger(QStringLiteral("open1")));
        QCOMPARE(h->wb().currentFileName(), path);
    }
    // Changing the page is itself what starts a preview; the tests that use this call nothing
    // else.
    void showPreviewPage() { h->find<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(1); }
    // The panel starts hidden, and inline refreshes are held back until it shows. isVisible() also
    // needs every parent to be shown, so this proves more than the call to show().
    void showInline() {
        h->widget(QStringLiteral("Panel1"))->show();
        QVERIFY(h->widget(QStringLiteral("Panel1"))->isVisible());
    }

    // Created in init() and deleted in cleanup(), never shared between runs. A raw pointer keeps
    // the order of destruction against m_files explicit.
    AppHarness* h = nullptr;
    std::unique_ptr<QTemporaryDir> m_files;
};

void TestPreview::init() {
    m_files = std::make_unique<QTemporaryDir>();
    h = new AppHarness;
    h->start();
}

// Runs after a failed test as well. The application goes first and the folder second, so no
// browser or editor still uses a file while the folder is being removed.
void TestPreview::cleanup() {
    delete h;
    h = nullptr;
    m_files.reset();
}

void TestPreview::untitledPreviewWritesPreviewFile() {
    QVERIFY(!preview()->hasView()); // nothing of the web engine before it is needed
    h->setText(QStringLiteral("<html><body>Привет\r\n<p>два</p></body></html>\r\n"));
    // Set by hand so that the check further down has something to lose: a preview writes the text
    // out but must not make the document count as saved.
    h->editor().setModified(true);
    showPreviewPage();
    // Read with no wait, so the file must be complete by the time the tab change returns. Only the
    // load needs the event loop.
    QCOMPARE(read(previewFile()), Codec::encode1251(h->text()));
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
    QVERIFY(h->editor().isModified());
    QCOMPARE(h->wb().statusText(1), QString());
    QTRY_VERIFY_WITH_TIMEOUT(preview()->documentText().contains(QStringLiteral("Привет")), kLoad);
    QCOMPARE(preview()->finishedUrl(), QUrl::fromLocalFile(previewFile()));
    QCOMPARE(preview()->addressText(), previewFile());
    // Switching the tab shows the page without a history line; that line belongs to the page check
    // in check1Click. The isEmpty() test comes first because there may be no last line to look at.
    QVERIFY(h->history().isEmpty() || !h->lastHistory().startsWith(QStringLiteral("Просмотр страницы")));
}

void TestPreview::namedPreviewWritesTheDocumentAndLeavesItModified() {
    const QString path = write(QStringLiteral("page.html"), "<p>old</p>\r\n");
    openDocument(path);
    h->editor().selectAll();
    // Typed through the editor and not set with setText(), so the modified flag comes from a real
    // edit.
    h->editor().replaceSelection(QStringLiteral("<p>new</p>\r\n"));
    QVERIFY(h->editor().isModified());
    showPreviewPage();
    // The new text is already on disk although the document still counts as modified. A preview of
    // a named document therefore overwrites the user's file before any save.
    QCOMPARE(read(path), QByteArray("<p>new</p>\r\n"));
    QVERIFY(h->editor().isModified());
    QVERIFY(h->dialogs().messages().isEmpty()); // its own write is no outside change
    QTRY_VERIFY_WITH_TIMEOUT(preview()->documentText().contains(QStringLiteral("new")), kLoad);
}

void TestPreview::bareNamePreviewsThroughPreviewFile() {
    const QString before = QDir::currentPath();
    // A bare name resolves against the working directory, so that is pointed at the test folder,
    // where a stray kind.html can be looked for. The old directory is kept, as the setting holds
    // for the whole process.
    QVERIFY(QDir::setCurrent(m_files->path()));
    h->setText(QStringLiteral("<p>kind</p>"));
    h->wb().setCurrentFileName(QStringLiteral("kind.html"));
    // The three ways to a preview follow one another: the tab change, the timed inline refresh and
    // the page check. Each must take the same route for a name without a folder.
    showPreviewPage();
    h->find<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(0);
    showInline();
    h->editor().replaceSelection(QStringLiteral("x"));
    QTRY_VERIFY_WITH_TIMEOUT(!h->wb().previewTimer()->isActive(), kLoad);
    QVERIFY(h->run(QStringLiteral("check1Click")));
    // Put back before the remaining checks, because a failed check leaves the function.
    QDir::setCurrent(before);
    QVERIFY(!QFileInfo::exists(m_files->filePath(QStringLiteral("kind.html"))));
    QCOMPARE(read(previewFile()), QByteArray("x<p>kind</p>"));
    QTRY_VERIFY_WITH_TIMEOUT(inlineBrowser()->finishedUrl() == QUrl::fromLocalFile(previewFile()), kLoad);
}

void TestPreview::checkPageNamed() {
    const QString path = write(QStringLiteral("f6.html"), "<p>f6</p>\r\n");
    openDocument(path);
    h->editor().selectAll();
    h->editor().replaceSelection(QStringLiteral("<p>changed</p>\r\n"));
    // Counted beforehand so that the run can be held to exactly one new line. The check also moves
    // to the preview page, and that move must not add a line of its own.
    const int lines = h->history().size();
    QVERIFY(h->run(QStringLiteral("check1Click")));
    QCOMPARE(h->find<QTabWidget>(QStringLiteral("PageControl1"))->currentIndex(), 1);
    QCOMPARE(h->history().size(), lines + 1);
    QCOMPARE(h->lastHistory(), QStringLiteral("Просмотр страницы [1]"));
    QCOMPARE(read(path), QByteArray("<p>changed</p>\r\n"));
    QTRY_VERIFY_WITH_TIMEOUT(preview()->documentText().contains(QStringLiteral("changed")), kLoad);
    QCOMPARE(preview()->finishedUrl(), QUrl::fromLocalFile(path));
}

void TestPreview::checkPageUntitled_data() {
    QTest::addColumn<bool>("named");
    QTest::newRow("a name chosen") << true;
    QTest::newRow("save-as cancelled") << false;
}

void TestPreview::checkPageUntitled() {
    QFETCH(bool, named);
    h->setText(QStringLiteral("<p>untitled</p>"));
    const QString path = m_files->filePath(QStringLiteral("chosen.html"));
    // Without a queued answer the save dialog counts as cancelled, which is the second row.
    if (named) h->dialogs().answerSaveFile(path);
    QVERIFY(h->run(QStringLiteral("check1Click")));
    QCOMPARE(h->dialogs().messages().value(0), QStringLiteral("Страница не сохранена. Сохраните ее!  "));
    QCOMPARE(h->dialogs().asked(QStringLiteral("saveFile")).size(), 1);
    // An untitled document is logged with [2], whether or not a name was chosen; checkPageNamed()
    // expects [1]. The number tells which branch ran.
    QCOMPARE(h->lastHistory(), QStringLiteral("Просмотр страницы [2]"));
    // Cancelling does not stop the preview: it falls back to the preview file, and the document
    // stays untitled.
    const QString shown = named ? path : previewFile();
    QCOMPARE(h->wb().currentFileName(), named ? path : Workbench::untitledName());
    QTRY_VERIFY_WITH_TIMEOUT(preview()->finishedUrl() == QUrl::fromLocalFile(shown), kLoad);
    // Read with no further wait, so the text must already be stored when finishedUrl() changes.
    QVERIFY(preview()->documentText().contains(QStringLiteral("untitled")));
}

void TestPreview::browserKeepsTheTextOfTheLastFinishedLoad() {
    BrowserSurface* b = preview();
    const QString a = write(QStringLiteral("a.html"), "<p>first page</p>");
    const QString c = write(QStringLiteral("c.html"), "<p>second page</p>");
    // The spy is set before the blank navigate, so the count of two further down also proves that
    // blank input announces nothing.
    QSignalSpy started(b, &BrowserSurface::beforeNavigate);
    b->navigate(QStringLiteral("   "));
    QVERIFY(!b->hasView()); // blank does nothing
    b->navigate(a);
    QVERIFY(b->waitForLoad(kLoad));
    QCOMPARE(b->documentText(), QStringLiteral("first page"));
    b->navigate(c);
    // navigate() returns before the load is done. Until it finishes, the stored text still matches
    // the page on screen, and callers never see an empty gap between the two.
    QCOMPARE(b->documentText(), QStringLiteral("first page")); // at once, of the page shown
    QVERIFY(b->waitForLoad(kLoad));
    QCOMPARE(b->documentText(), QStringLiteral("second page"));
    QCOMPARE(started.size(), 2);
    // The signal carries the address as the caller gave it, a plain path here and not a file URL.
    QCOMPARE(started.last().at(0).toString(), c);
    // A later navigate replaces one that has not finished.
    b->navigate(a);
    b->navigate(c);
    // The wait belongs to the later call. If the end of the dropped load could satisfy it,
    // finishedUrl() would still name the first file.
    QVERIFY(b->waitForLoad(kLoad));
    QCOMPARE(b->finishedUrl(), QUrl::fromLocalFile(c));
}

void TestPreview::waitAndSaveWritesTheMarkup() {
    BrowserSurface* b = preview();
    b->navigate(write(QStringLiteral("m.html"), "<html><body><b>bold</b></body></html>"));
    const QString out = m_files->filePath(QStringLiteral("saved.html"));
    // Called straight after navigate(), so the wait for the load has to happen inside. The tags
    // must be in the result, which documentText() would not give.
    QVERIFY(b->waitAndSave(out, kLoad));
    QVERIFY(read(out).contains("<b>bold</b>"));
    // The page has already loaded, so only the write can fail here: missing parent folders are not
    // created.
    QVERIFY(!b->waitAndSave(m_files->filePath(QStringLiteral("no/such/folder.html")), kLoad));
}

// Five edits in a row: Timer3 starts at the first and is not started again by the others; it
// writes the document once and sends the inline browser there.
void TestPreview::inlineRefreshOncePerBurst() {
    const QString path = write(QStringLiteral("burst.html"), "<p>start</p>");
    openDocument(path);
    showInline();
    QTimer* timer = h->wb().previewTimer();
    // Opening the document and showing the panel must leave the timer idle, or the first edit
    // could not be seen to start it.
    QVERIFY(!timer->isActive());
    h->editor().setCaret(0, 0);
    h->editor().replaceSelection(QStringLiteral("1"));
    QVERIFY(timer->isActive());
    const int id = timer->timerId(); // a restart would take a new one
    for (const char* c : {"2", "3", "4", "5"})
        h->editor().replaceSelection(QString::fromLatin1(c));
    QCOMPARE(timer->timerId(), id);
    // No events have run since the first edit, so the timer cannot have fired yet and the disk
    // still holds the old text.
    QCOMPARE(read(path), QByteArray("<p>start</p>"));
    // This wait runs the event loop and lets the timer fire. Once it is idle the write has been
    // done, so the file is compared directly, while the browser's load still needs a wait of its
    // own.
    QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), kLoad);
    QCOMPARE(read(path), Codec::encode1251(h->text()));
    QVERIFY(h->editor().isModified());
    QTRY_VERIFY_WITH_TIMEOUT(inlineBrowser()->finishedUrl() == QUrl::fromLocalFile(path), kLoad);
    QVERIFY(!preview()->hasView()); // the preview page's browser is still not made
}

void TestPreview::inlineRefreshIgnoresLoadsAndStyling() {
    // The panel is shown first so that refreshes are allowed. With it hidden the timer would stay
    // idle anyway and the test would prove nothing.
    showInline();
    QTimer* timer = h->wb().previewTimer();
    const QString path = write(QStringLiteral("load.html"), "<p>loaded</p>");
    openDocument(path);
    // Changing the highlighter restyles the text without changing a character. If that counted as
    // an edit, opening or recolouring a file would write it back to disk.
    h->editor().setHighlighter(EditorSurface::Highlighter::JScript);
    h->editor().setHighlighter(EditorSurface::Highlighter::HTML);
    // Lets change signals that arrive late come in before the timer is checked.
    QApplication::processEvents();
    QVERIFY(!timer->isActive());
}

void TestPreview::inlineRefreshWaitsWhileHidden() {
    const QString path = write(QStringLiteral("hidden.html"), "<p>disk</p>");
    openDocument(path);
    QVERIFY(h->widget(QStringLiteral("Panel1"))->isHidden());
    QTimer* timer = h->wb().previewTimer();
    h->editor().replaceSelection(QStringLiteral("unsaved "));
    QVERIFY(!timer->isActive());
    // Called directly to get round the timer: the refresh itself must also notice the hidden
    // panel, and then neither write the document nor create a web view.
    QVERIFY(h->run(QStringLiteral("InlineBrowserRefresh")));
    QCOMPARE(read(path), QByteArray("<p>disk</p>"));
    QVERIFY(!inlineBrowser()->hasView());
    // Shown again, it catches up with the edit it missed.
    showInline();
    QVERIFY(timer->isActive());
}

void TestPreview::inlineRefreshReportsAFailedWriteOnce() {
    // A plain file takes the place of the Temp folder, so the preview file of this untitled
    // document cannot be created.
    QDir(h->path(QStringLiteral("Temp"))).removeRecursively();
    QVERIFY(h->writeFile(QStringLiteral("Temp"), "not a folder"));
    showInline();
    QTimer* timer = h->wb().previewTimer();
    // Each edit waits for its own refresh to end, so two separate writes fail. Only the first may
    // show a message, or typing would bring up a dialog after every pause.
    for (int i = 0; i < 2; ++i) {
        h->editor().replaceSelection(QStringLiteral("x"));
        QVERIFY(timer->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), kLoad);
    }
    QCOMPARE(h->dialogs().messages().size(), 1);
}

void TestPreview::refreshKeepsTheScrollPosition() {
    QByteArray page = "<html><body>";
    // Three hundred paragraphs make the page much taller than the 300-pixel panel, so an offset of
    // 600 can be reached.
    for (int i = 0; i < 300; ++i)
        page += "<p>line " + QByteArray::number(i) + "</p>\r\n";
    page += "</body></html>\r\n";
    const QString path = write(QStringLiteral("long.html"), page);
    openDocument(path);
    showInline();
    h->widget(QStringLiteral("Panel1"))->resize(400, 300);
    BrowserSurface* b = inlineBrowser();
    b->navigate(path);
    QVERIFY(b->waitForLoad(kLoad));
    bool scrolled = false;
    b->engine()->runScript(QStringLiteral("window.scrollTo(0, 600);"), [&] { scrolled = true; });
    // The script and the reported position both arrive later, through the event loop, so they are
    // awaited together. The value actually reached is kept as the reference, not the 600 asked
    // for.
    QTRY_VERIFY_WITH_TIMEOUT(scrolled && b->scrollPosition().y() > 500, kLoad);
    const qreal y = b->scrollPosition().y();
    // The refresh of a burst of typing loads the same page again.
    h->editor().setCaret(5, 0);
    // The edit goes in above the visible part. What must survive the reload is the offset in
    // pixels, not the paragraph at the top of the view.
    h->editor().replaceSelection(QStringLiteral("<p>typed</p>"));
    // Created after the edit but before events run again, so it cannot miss the refresh. Exactly
    // one load is expected from it.
    QSignalSpy loaded(b, &BrowserSurface::loaded);
    QTRY_VERIFY_WITH_TIMEOUT(loaded.size() == 1, kLoad);
    QVERIFY(b->documentText().contains(QStringLiteral("typed")));
    // Retried instead of compared once, since a freshly loaded page starts at the top and the old
    // offset may come back a little after loaded().
    QTRY_COMPARE_WITH_TIMEOUT(b->scrollPosition().y(), y, kLoad);
}

void TestPreview::offlineModeBlocksRequestsAndAgentIsPagelor() {
    HttpServer server;
    QVERIFY(server.isListening());
    BrowserSurface* b = preview();
    // The page itself is a local file and must load even offline. Only its picture needs the
    // network, so a single request at the server would show that the block leaks.
    const QString page = write(QStringLiteral("net.html"),
                               "<html><body><img src=\"" + server.url(QStringLiteral("pic.png")).toLatin1() +
                                   "\"></body></html>");
    QAction* offline = h->action(QStringLiteral("OfflineMode1"));
    QVERIFY(offline && offline->isEnabled());
    offline->trigger();
    QVERIFY(offline->isChecked());
    // A static setting, shared by both browsers and, as the check further down shows, by
    // UrlDownload.
    QVERIFY(BrowserSurface::isOffline());
    b->navigate(page);
    QVERIFY(b->waitForLoad(kLoad));
    // The server lives in this process and sees a connection only when events run. Without this
    // the count would be zero whether or not a request was sent.
    QApplication::processEvents();
    QCOMPARE(server.requests.size(), 0);
    UrlDownload download;
    QSignalSpy failed(&download, &UrlDownload::failed);
    download.start(QUrl(server.url(QStringLiteral("download"))));
    // Checked with no wait: offline, start() must report the failure before it returns and leave
    // nothing running.
    QCOMPARE(failed.size(), 1);
    QVERIFY(!download.running());
    QApplication::processEvents();
    QCOMPARE(server.requests.size(), 0);
    offline->trigger();
    QVERIFY(!BrowserSurface::isOffline());
    // Proves that the silence before came from offline mode and not from a server nobody could
    // reach.
    b->navigate(server.url(QStringLiteral("direct")));
    QTRY_VERIFY_WITH_TIMEOUT(!server.requests.isEmpty(), kLoad);
    // The line break is part of the comparison, so the agent has to be this name alone, with no
    // engine details after it.
    QVERIFY(server.requests.first().contains("User-Agent: Pagelor Browser\r\n"));
}

void TestPreview::progress_data() {
    QTest::addColumn<qint64>("progress");
    QTest::addColumn<qint64>("max");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("text");
    // The bar is 5000 * 100 / 20000 = 25. The text counts in units of 1024 and rounds down: 5000
    // gives 4, and 20000 gives 19.
    QTest::newRow("5000 of 20000") << qint64(5000) << qint64(20000) << 25
                                   << QStringLiteral("Прочитано 4 Kбайт из 19");
    // With a total of zero there is nothing to divide by, so the bar stays at 1 while the text
    // still appears.
    QTest::newRow("no total") << qint64(300) << qint64(0) << 1 << QStringLiteral("Прочитано 0 Kбайт из 0");
    // Taken as a ratio, 300 of 1 would be 30000 percent. A total of one is handled like no total,
    // and the bar stays at 1.
    QTest::newRow("total of one") << qint64(300) << qint64(1) << 1
                                  << QStringLiteral("Прочитано 0 Kбайт из 0");
    // No progress still shows 1 on the bar, but leaves the text empty.
    QTest::newRow("nothing yet") << qint64(0) << qint64(100) << 1 << QString();
    QTest::newRow("a percentage") << qint64(40) << qint64(100) << 40
                                  << QStringLiteral("Прочитано 0 Kбайт из 0");
}

void TestPreview::progress() {
    QFETCH(qint64, progress);
    QFETCH(qint64, max);
    QFETCH(int, bar);
    QFETCH(QString, text);
    auto* pb = h->find<QProgressBar>(QStringLiteral("ProgressBar1"));
    QVERIFY(pb);
    // The signal is emitted by hand, so no page loads. Bar and text are read right after it and
    // must be updated within the emit.
    emit preview()->progressChanged(progress, max);
    QCOMPARE(pb->value(), bar);
    QCOMPARE(h->find<PreviewTab>(QStringLiteral("PreviewTab"))->progressText(), text);
}

void TestPreview::sourceOfAnUnreadablePageLeavesTheEditor() {
    h->setText(QStringLiteral("<p>mine</p>"));
    // Only the address is set and nothing is navigated, so the command has to work from that
    // address and not from a loaded page.
    inlineBrowser()->setAddressText(m_files->filePath(QStringLiteral("missing.html")));
    QVERIFY(h->run(QStringLiteral("ToolButton64Click")));
    QCOMPARE(h->dialogs().messages(),
             QStringList{QStringLiteral("Страница еще не обработана! Повторите попытку позднее!")});
    QCOMPARE(h->text(), QStringLiteral("<p>mine</p>"));
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
    // A page that is there becomes the document.
    const QString path = write(QStringLiteral("there.html"), "<p>there</p>\r\n");
    inlineBrowser()->setAddressText(path);
    // With the flag off there is no unsaved text at stake when the command replaces the document.
    h->editor().setModified(false);
    QVERIFY(h->run(QStringLiteral("ToolButton64Click")));
    QCOMPARE(h->wb().currentFileName(), path);
    QCOMPARE(h->text(), QStringLiteral("<p>there</p>\r\n"));
}

void TestPreview::headerAndFooterCodes_data() {
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QStringList>("parts");
    // The three parts are left, centre and right. The title holds an ampersand of its own, so text
    // put in for a code must not be searched for codes again.
    QTest::newRow("header") << PagePrinter::header()
                            << QStringList{QStringLiteral("Мой & сайт"), QString(),
                                           QStringLiteral("Стр. 2 из 5")};
    QTest::newRow("footer") << PagePrinter::footer()
                            << QStringList{QStringLiteral("file:///a b.html"), QString(),
                                           QStringLiteral("07.03.2026")};
    // Step by step: &p gives 2, &b moves on to the centre, && gives one ampersand, &b moves to the
    // right and &P gives 5. The pair has to be read before the &b that follows it.
    QTest::newRow("centre") << QStringLiteral("&p&b&&&b&P")
                            << QStringList{QStringLiteral("2"), QStringLiteral("&"), QStringLiteral("5")};
    // An unknown code and an ampersand at the very end are kept as typed. The last one has no
    // character after it, so reading the code must check the length.
    QTest::newRow("plain and unknown")
        << QStringLiteral("a&x&") << QStringList{QStringLiteral("a&x&"), QString(), QString()};
}

void TestPreview::headerAndFooterCodes() {
    QFETCH(QString, codes);
    QFETCH(QStringList, parts);
    QCOMPARE(PagePrinter::expand(codes, QStringLiteral("Мой & сайт"), QStringLiteral("file:///a b.html"), 2,
                                 5, QDate(2026, 3, 7)),
             parts);
}

void TestPreview::printDrawsTheHeaderAndFooter() {
    const QString page =
        write(QStringLiteral("print.html"),
              "<html><head><title>Печатный заголовок</title></head><body><p>тело</p></body></html>");
    BrowserSurface* b = preview();
    b->navigate(page);
    QVERIFY(b->waitForLoad(kLoad));
    const QString out = m_files->filePath(QStringLiteral("printed.pdf"));
    // The handler stands in for the user while the dialog would be open. It sends the output to a
    // PDF file, so no real printer is needed, and it keeps its own copy of the path because it
    // runs later.
    h->dialogs().answerExec([out](QDialog* d) {
        auto* dialog = qobject_cast<QPrintDialog*>(d);
        if (!dialog) return int(QDialog::Rejected);
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(out);
        return int(QDialog::Accepted);
    });
    auto* printer = h->find<PagePrinter>(QStringLiteral("PagePrinter"));
    QVERIFY(printer);
    // Set before the action is triggered, so that even an early finish would be counted. The first
    // argument of the signal tells whether printing worked.
    QSignalSpy finished(printer, &PagePrinter::finished);
    QVERIFY(h->trigger(QStringLiteral("ToolButton83")));
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 1, kLoad);
    QVERIFY(finished.first().at(0).toBool());
    QPdfDocument doc;
    QCOMPARE(doc.load(out), QPdfDocument::Error::None);
    QCOMPARE(doc.pageCount(), 1);
    // The PDF is read back as text, which proves that header and footer were really drawn and not
    // just prepared. One page in the file goes with "1 из 1" in the header.
    const QString text = doc.getAllText(0).text();
    QVERIFY2(text.contains(QStringLiteral("Стр. 1 из 1")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Печатный заголовок")), qPrintable(text));
    QVERIFY2(text.contains(page), qPrintable(text));
    // Formatted for Russian explicitly, so the expected date does not depend on the language of
    // the machine.
    QVERIFY2(text.contains(QLocale(QLocale::Russian).toString(QDate::currentDate(), QLocale::ShortFormat)),
             qPrintable(text));
}

void TestPreview::propertiesDialogs() {
    BrowserSurface* b = preview();
    const QString page =
        write(QStringLiteral("props.html"), "<html><head><title>Свойства</title></head></html>");
    b->navigate(page);
    // The title comes from the loaded page, so the dialogs are opened only after the load has
    // ended.
    QVERIFY(b->waitForLoad(kLoad));
    QVERIFY(h->trigger(QStringLiteral("N80")));
    QVERIFY(h->trigger(QStringLiteral("N79")));
    // The messages are in order of the triggers: the first comes from N80 and describes the page,
    // the second comes from N79 and describes the browser.
    const QStringList shown = h->dialogs().messages();
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown[0].contains(QStringLiteral("Заголовок: Свойства")) && shown[0].contains(page),
             qPrintable(shown[0]));
    QVERIFY2(shown[1].contains(QStringLiteral("Pagelor Browser")) &&
                 shown[1].contains(QStringLiteral("выключен")),
             qPrintable(shown[1]));
}

void TestPreview::pageEncoding_data() {
    const QString title = QStringLiteral("Страница");
    const QString body = QStringLiteral("Привет, мир: ёЁ");
    // A relative script and picture add to the text when they load.
    auto page = [&](const QString& head) {
        return QStringLiteral(
                   "<html><head>%1<title>%2</title><script src=\"rel.js\"></script></head>"
                   "<body><p>%3</p><img src=\"pics/rel.png\" onload=\"document.body.append('picture')\">"
                   "</body></html>")
            .arg(head, title, body);
    };
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("body");
    QTest::newRow("windows-1251, no charset") << Codec::encode1251(page({})) << title << body;
    // The program's new page: its title alone is too little text for Chromium's detector,
    // which took it for CJK.
    QTest::newRow("windows-1251, the new page")
        << Codec::joinLines1251(Documents::defaultPage(title)) << title << QString();
    QTest::newRow("utf-8, no charset") << page({}).toUtf8() << title << body;
    QTest::newRow("utf-8 with a BOM") << QByteArray("\xEF\xBB\xBF" + page({}).toUtf8()) << title << body;
    // The charset line is itself part of the encoded bytes. The Cyrillic comes out right only if
    // this declaration is followed and not replaced by the 1251 default.
    QTest::newRow("koi8-r in a META charset")
        << QByteArray(QStringEncoder("KOI8-R").encode(page(
               QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=koi8-r\">"))))
        << title << body;
    // The declaration is followed even where it does not fit the bytes. The 1251 letters then read
    // as replacement characters, and finding those proves that no guess overruled the page.
    QTest::newRow("utf-8 in a META charset, bytes not utf-8")
        << Codec::encode1251(page(QStringLiteral("<META charset=\"utf-8\">")))
        << QString(QChar::ReplacementCharacter) << QString(QChar::ReplacementCharacter);
}

// Pages that name no charset are Windows-1251 unless they are valid UTF-8; what a page
// declares wins. The address stays the file, and relative files still load.
void TestPreview::pageEncoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QFETCH(QString, body);
    QVERIFY(QDir(m_files->path()).mkpath(QStringLiteral("pics")));
    // The script sits in the head and runs before there is a body, so it waits for
    // DOMContentLoaded before adding its word.
    write(QStringLiteral("rel.js"), "document.addEventListener('DOMContentLoaded', () => "
                                    "document.body.append('script'));");
    // A real picture is needed because onload fires only for an image that can be decoded.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(m_files->filePath(QStringLiteral("pics/rel.png"))));
    // The Cyrillic file name tests the address as well: it is percent-encoded inside a URL, yet
    // addressText() must give back the readable path.
    const QString path = write(QStringLiteral("страница.html"), bytes);
    for (BrowserSurface* b : {preview(), inlineBrowser()}) {
        b->navigate(path);
        QVERIFY(b->waitForLoad(kLoad));
        // Whatever is done to read the bytes in the right encoding, the browser must end up at the
        // file itself. Any other address would break relative links and the source command.
        QCOMPARE(b->finishedUrl(), QUrl::fromLocalFile(path));
        QCOMPARE(b->addressText(), path);
        const QString text = b->documentText();
        QVERIFY2(b->title().contains(title), qPrintable(b->title()));
        QVERIFY2(text.contains(body), qPrintable(text));
        // The new page has neither script nor picture. The name is ASCII, so searching the raw
        // bytes works in each encoding of the table.
        if (bytes.contains("rel.js"))
            QVERIFY2(text.contains(QStringLiteral("script")) && text.contains(QStringLiteral("picture")),
                     qPrintable(text));
    }
}

void TestPreview::shortcutFromAPageTitle_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("nameLine");
    QTest::newRow("plain") << QStringLiteral("Мой сайт") << QStringLiteral("Мой сайт.desktop")
                           << QStringLiteral("Name=Мой сайт");
    // For the file name the slashes turn into blanks and the leading dots go, so the shortcut
    // cannot land outside its folder. The Name line keeps the title as it was, since it is only
    // shown.
    QTest::newRow("separators and dots")
        << QStringLiteral("../etc/passwd") << QStringLiteral("etc passwd.desktop")
        << QStringLiteral("Name=../etc/passwd");
    // The format has one key per line. The newline becomes a backslash and an n within Name, so
    // the rest of the title cannot start an Exec entry; in the file name it becomes a blank.
    QTest::newRow("a newline adds no key")
        << QStringLiteral("Title\nExec=rm -rf ~") << QStringLiteral("Title Exec=rm -rf ~.desktop")
        << QStringLiteral("Name=Title\\nExec=rm -rf ~");
    // In the file name the backslash turns into a blank, and the blank at the start and the
    // control character go. In Name the leading blank is written as \s and the backslash is
    // doubled, so both are kept, while the control character is dropped.
    QTest::newRow("backslash, blank, control")
        << QStringLiteral(" a\\b\x01") << QStringLiteral("a b.desktop") << QStringLiteral("Name=\\sa\\\\b");
    // Once the dots are gone nothing is left for a file name, so a default takes its place. Name
    // still shows the dots.
    QTest::newRow("only dots") << QStringLiteral("...") << QStringLiteral("Страница.desktop")
                               << QStringLiteral("Name=...");
}

void TestPreview::shortcutFromAPageTitle() {
    QFETCH(QString, title);
    QFETCH(QString, fileName);
    QFETCH(QString, nameLine);
    QCOMPARE(DesktopShortcut::fileNameFor(title), fileName);
    QString error;
    const QString path =
        DesktopShortcut::write(m_files->path(), title, QStringLiteral("file:///tmp/a b.html"), &error);
    // write() returns the path it made, and this must agree with fileNameFor(), so a caller can
    // tell the name in advance.
    QCOMPARE(path, m_files->filePath(fileName));
    // Skipping empty parts removes the piece after the final newline.
    const QStringList lines = QString::fromUtf8(read(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The whole list is compared, not just searched, so an extra key from a hostile title would
    // fail the test. The address is written as given, with its blank unescaped.
    QCOMPARE(lines,
             QStringList({QStringLiteral("[Desktop Entry]"), QStringLiteral("Type=Link"), nameLine,
                          QStringLiteral("URL=file:///tmp/a b.html"), QStringLiteral("Icon=text-html")}));
}

// Creates the application object before the tests run, which the harness's widgets need.
QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
