// "Открыть URL...": a local HTTP server answers success, errors, a dropped connection,
// redirects, broken and endless bodies and silence; only a complete 2xx response within the
// open limit replaces the document, and a running download can be cancelled.
#include "support/AppHarness.h"

#include "app/MainWindow.h"
#include "core/EditorSurface.h"
#include "core/Workbench.h"
#include "documents/Documents.h"
#include "documents/UrlDownload.h"
#include "platform/Codec.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

namespace {

// Answers by path: /page, /deflate, /missing, /drop, /redirect, /loop, /silent, refused
// redirects (/to-ftp, /to-file, /to-markup, /nowhere), /broken-gzip, /huge, /endless, /slow.
class PageServer : public QObject {
public:
    // Everything runs in the test's own event loop, so the server answers only while a test waits
    // or the program processes events.
    PageServer() {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting connections, so they are
            // taken until none is left.
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] { onRequest(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        // No port is given, so the system picks a free one, and url() reads it back; test runs
        // side by side do not collide.
        m_server.listen(QHostAddress::LocalHost);
    }
    QString url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    // Tests may change it between requests. The Cyrillic word makes a wrong decoding of the UTF-8
    // bytes visible in the editor.
    QByteArray body = "<html><body>Привет</body></html>\n";
    // 3 + 102400 = 102403 bytes, the size the cancel test waits to see in the part file.
    QByteArray slowPart = QByteArray("<p>").append(100 * 1024, 'a');
    // Each request in order of arrival, redirect steps included; its length also numbers the
    // addresses of /loop.
    QStringList paths;
    QByteArray lastRequest;

private:
    // Can run several times for one request, as the bytes may arrive in pieces: they gather in the
    // connection's buffer until the blank line that ends the headers. Then the path alone decides
    // the answer.
    void onRequest(QTcpSocket* s) {
        QByteArray& buf = m_buffers[s];
        buf += s->readAll();
        if (!buf.contains("\r\n\r\n")) return;
        lastRequest = buf;
        // In a request line such as GET /page HTTP/1.1 the second word is the path. With no second
        // word, value() gives an empty path, which matches no branch and gets no answer.
        const QByteArray path = buf.split(' ').value(1);
        // Emptied so that a further request on the same connection starts afresh.
        buf.clear();
        paths << QString::fromLatin1(path);
        // Sends a complete response and closes. The headers argument must be empty or end in CRLF,
        // because Content-Length follows it directly. disconnectFromHost() still sends what is
        // queued before it closes.
        auto reply = [&](const QByteArray& status, const QByteArray& headers, const QByteArray& content) {
            s->write("HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " +
                     QByteArray::number(content.size()) + "\r\nConnection: close\r\n\r\n" + content);
            s->disconnectFromHost();
        };
        if (path == "/page") {
            reply("200 OK", "Content-Type: text/html\r\n", body);
        } else if (path == "/deflate") {
            // qCompress puts four bytes of length before the compressed data; a client does not
            // expect them, so they are cut off.
            reply("200 OK", "Content-Encoding: deflate\r\n", qCompress(body).mid(4)); // a zlib stream
        } else if (path == "/to-ftp") {
            reply("302 Found", "Location: ftp://example.com/page\r\n", "");
        } else if (path == "/to-file") {
            reply("302 Found", "Location: file:///etc/passwd\r\n", "");
        } else if (path == "/to-markup") {
            // The address carries tags to check that they reach the message escaped and not as
            // markup.
            reply("301 Moved Permanently", "Location: javascript:<b>x</b>\r\n", "");
        } else if (path == "/nowhere") {
            reply("302 Found", "", "");
        } else if (path == "/broken-gzip") {
            // The data contains zero bytes, at which a plain string would end, so its length is
            // given: 10 bytes and the 12 of the text.
            reply("200 OK", "Content-Encoding: gzip\r\n",
                  QByteArray("\x1f\x8b\x08\0\0\0\0\0\0\x03not a stream", 22));
        } else if (path == "/huge") {
            // Says 600 MB and sends a little of it.
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 629145600\r\n\r\n<html>");
        } else if (path == "/endless" || path == "/slow") {
            // Without a Content-Length the client cannot know the size in advance, so a limit can
            // act only on the bytes that arrive.
            s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n");
            const QByteArray piece = QByteArray("<p>line</p>\r\n").repeated(4096); // 56 KB
            if (path == "/slow") {
                s->write(slowPart); // and nothing more
            } else {
                // The timer is a child of the socket and goes away with it, which ends the stream
                // once the client disconnects.
                auto* more = new QTimer(s);
                connect(more, &QTimer::timeout, s, [s, piece] {
                    // Adds a piece only while less than 1 MB waits to be sent, so a slow reader
                    // does not make the server's buffer grow without end.
                    if (s->bytesToWrite() < 1024 * 1024) s->write(piece);
                });
                more->start(1);
            }
        } else if (path == "/missing") {
            reply("404 Not Found", "", "<html>no such page</html>");
        } else if (path == "/drop") {
            // Promises 5000 bytes and sends 16. The flush is needed because abort() throws away
            // what is still queued, and the client would then see no response at all.
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n<html><body>part");
            s->flush();
            s->abort();
        } else if (path == "/redirect") {
            reply("302 Found", "Location: /page\r\n", "");
        } else if (path.startsWith("/loop")) {
            // The path was already added to paths, so /loop leads to /loop1, that to /loop2 and so
            // on. Each address is new, so a client that watches for repeated addresses would not
            // stop; a limit on the count has to.
            reply("302 Found", "Location: /loop" + QByteArray::number(paths.size()) + "\r\n", "");
        } else if (path == "/silent") {
            // never answers
        }
    }

    QTcpServer m_server;
    // The start of a request whose headers are not complete yet, for each connection.
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

} // namespace

// Each row gets its own program and its own server. The commands return while the download is
// still running, so tests wait with the QTRY macros for a visible end, such as a history line or a
// message, before they check the rest. Where nothing should happen, they wait a short fixed time
// instead.
class TestDocumentsUrl : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup();
    void success();
    void failures_data();
    void failures();
    void asksBeforeReplacing_data();
    void asksBeforeReplacing();
    void cancelledInput();
    void badAddress_data();
    void badAddress();
    void newPageStopsDownload_data();
    void newPageStopsDownload();
    void cancel_data();
    void cancel();

private:
    // Partial bodies left in the scratch folder.
    QStringList partFiles() const {
        return QDir(h->path(QStringLiteral("Temp")))
            .entryList({QStringLiteral("URL-*")}, QDir::Files | QDir::Hidden);
    }
    std::unique_ptr<AppHarness> h;
    std::unique_ptr<PageServer> server;
    // The working folder belongs to the whole process, so it is kept here and put back after each
    // row.
    QString m_oldCurrent;
};

// Leaves the program running with an untitled document and no recorded dialogs, the state the
// tests start from.
void TestDocumentsUrl::init() {
    h = std::make_unique<AppHarness>();
    server = std::make_unique<PageServer>();
    m_oldCurrent = QDir::currentPath();
    // The downloaded page is known by the relative name URL.html, so the working folder must be
    // the one in which the tests look for the file.
    QDir::setCurrent(h->appDir());
    h->start();
    h->dialogs().clear();
}

// The program goes first, while the server is still there, so a request in progress is not turned
// into a connection error during the shutdown. The working folder is changed back last.
void TestDocumentsUrl::cleanup() {
    h.reset();
    server.reset();
    QDir::setCurrent(m_oldCurrent);
}

// Three ways to the same body: directly, over a redirect and compressed. Each must end in the same
// text, file, name and title.
void TestDocumentsUrl::success() {
    h->editor().replaceSelection(QStringLiteral("x")); // asked about once, then the page is unmodified
    bool first = true;
    for (const char* path : {"/page", "/redirect", "/deflate"}) {
        h->dialogs().clear();
        // Takes away the file of the previous round, so that no question about an existing
        // URL.html can come up.
        QFile::remove(h->path(QStringLiteral("URL.html")));
        const int lines = h->history().size();
        // Just the first round meets a modified document; the page loaded by it is unmodified, so
        // later rounds must ask nothing.
        if (first) h->dialogs().answerAsk(Dialogs::No);
        h->dialogs().answerInput(server->url(QString::fromLatin1(path)));
        QVERIFY(h->trigger(QStringLiteral("URL1")));
        const auto inputs = h->dialogs().asked(QStringLiteral("input"));
        QCOMPARE(inputs.size(), 1);
        QCOMPARE(inputs[0].title, QStringLiteral("Открытие URL"));
        QCOMPARE(inputs[0].text, QStringLiteral("URL:"));
        QCOMPARE(inputs[0].file.fileName, QStringLiteral("http://")); // the preset
        // The history line marks the end of the load, so the checks after it need no waiting of
        // their own.
        QTRY_COMPARE(h->history().size(), lines + 1);
        QCOMPARE(h->lastHistory(), QStringLiteral("Открытие URL"));
        QCOMPARE(h->text(), QString::fromUtf8(server->body));
        // For /deflate too the file must hold the unpacked bytes, not those sent over the network.
        QCOMPARE(h->readFile(QStringLiteral("URL.html")), server->body);
        QCOMPARE(h->wb().currentFileName(), QStringLiteral("URL.html"));
        QCOMPARE(h->form().windowTitle(), QStringLiteral("URL.html - Pagelor"));
        QCOMPARE(h->editor().highlighter(), EditorSurface::Highlighter::HTML);
        QCOMPARE(h->wb().statusText(1), QString());
        QCOMPARE(h->dialogs().asked(QStringLiteral("ask")).size(), first ? 1 : 0);
        first = false;
        QVERIFY(!h->editor().isModified());
        // The load cannot be undone, so undo does not bring the previous document's text back
        // under the new name.
        QVERIFY(!h->editor().canUndo());
        QVERIFY(h->dialogs().messages().isEmpty());
        QVERIFY(server->lastRequest.contains("User-Agent: Pagelor\r\n"));
        QVERIFY(partFiles().isEmpty());
    }
    // Three commands make four requests, as /redirect is followed by /page.
    QCOMPARE(server->paths, QStringList({"/page", "/redirect", "/page", "/deflate"}));
}

// The reason is only a part of the expected message; failures() checks the beginning, with the
// typed address, separately.
void TestDocumentsUrl::failures_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<qint64>("limit"); // 0: the open limit
    QTest::newRow("404") << "/missing"
                         << "сервер ответил 404 Not Found" << qint64(0);
    QTest::newRow("dropped connection") << "/drop"
                                        << "сервер закрыл соединение до конца передачи" << qint64(0);
    QTest::newRow("too many redirects") << "/loop"
                                        << "слишком много перенаправлений" << qint64(0);
    // The server never answers this path, so the 500 ms that failures() sets decide the end.
    QTest::newRow("time-out") << "/silent"
                              << "истекло время ожидания" << qint64(0);
    QTest::newRow("redirect to ftp")
        << "/to-ftp"
        << "перенаправление на адрес ftp://example.com/page отклонено: открываются "
           "только адреса http:// и https://"
        << qint64(0);
    QTest::newRow("redirect to a file")
        << "/to-file"
        << "перенаправление на адрес file:///etc/passwd отклонено" << qint64(0);
    // The angle brackets must come out percent-encoded: a tag typed as b in brackets reads
    // %3Cb%3E.
    QTest::newRow("redirect with markup, shown as plain text")
        << "/to-markup"
        << "перенаправление на адрес javascript:%3Cb%3Ex%3C/b%3E отклонено" << qint64(0);
    QTest::newRow("redirect without an address")
        << "/nowhere"
        << "сервер ответил перенаправлением (302) без нового адреса" << qint64(0);
    QTest::newRow("broken gzip") << "/broken-gzip"
                                 << "сжатые данные страницы (gzip) повреждены" << qint64(0);
    // 629145600 bytes are 600 times 1048576, hence 600 in the text. The size is known from the
    // header, so the refusal does not depend on the body arriving.
    QTest::newRow("declared over the open limit")
        << "/huge"
        << "страница слишком большая (600 МБ), открываются файлы размером до 512 МБ" << qint64(0);
    // No size was declared, so the message can name none. The limit of 524288 bytes is reached by
    // counting, and the text gives it in KB.
    QTest::newRow("endless body") << "/endless"
                                  << "страница слишком большая, открываются файлы размером до 512 КБ"
                                  << qint64(512 * 1024);
}

// Whatever the reason, a failure gives one message and leaves the text, the name, the history, the
// status line and an existing URL.html as they were, with no part file behind.
void TestDocumentsUrl::failures() {
    QFETCH(QString, path);
    QFETCH(QString, reason);
    QFETCH(qint64, limit);
    const QByteArray old = "<p>old URL page</p>";
    // This file stands for a page loaded earlier; a failed download must not have written over it.
    h->writeFile(QStringLiteral("URL.html"), old);
    UrlDownload* d = Documents::of(h->wb())->download();
    // Checked before a row changes it: a page from the network may by default be as large as a
    // file from disk.
    QCOMPARE(d->maxBytes(), DocumentFile::kMaxBytes);
    if (limit) d->setMaxBytes(limit);
    d->setTimeout(500);
    const QString before = h->text();
    const QStringList historyBefore = h->history();
    h->dialogs().answerInput(server->url(path));
    QVERIFY(h->trigger(QStringLiteral("URL1")));
    QTRY_COMPARE_WITH_TIMEOUT(h->dialogs().messages().size(), 1, 10000);
    const QString message = h->dialogs().messages().first();
    // The message names the address the user typed, even when it was a later redirect that failed.
    QVERIFY2(message.startsWith(QStringLiteral("Не удалось открыть URL ") + server->url(path)),
             qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QCOMPARE(h->text(), before);
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
    QCOMPARE(h->history(), historyBefore);
    QCOMPARE(h->readFile(QStringLiteral("URL.html")), old);
    QCOMPARE(h->wb().statusText(1), QString());
    QVERIFY(!d->running());
    QVERIFY(partFiles().isEmpty());
    if (path == QLatin1String("/loop")) QCOMPARE(server->paths.size(), 11); // the first and ten redirects
}

// The answers are given in the order of the questions, and their number is also the number of
// questions expected. An empty question means that no text is checked.
void TestDocumentsUrl::asksBeforeReplacing_data() {
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("urlFile"); // URL.html before: "" none, "foreign", "own", "own changed"
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("question"); // the part of the last question that tells it
    QTest::addColumn<bool>("replaced");
    const int Y = Dialogs::Yes, N = Dialogs::No, C = Dialogs::Cancel;
    QTest::newRow("modified, no") << true << "" << QList<int>{N} << "Сохранить изменения" << true;
    QTest::newRow("modified, cancel") << true << "" << QList<int>{C} << "Сохранить изменения" << false;
    // Yes leads to saving the untitled document, and no answer is queued for its file dialog. That
    // counts as cancelled, so the page must not replace the text.
    QTest::newRow("modified, yes, dialog cancelled")
        << true << "" << QList<int>{Y} << "Сохранить изменения" << false;
    QTest::newRow("foreign URL.html, no") << false << "foreign" << QList<int>{N} << "уже существует" << false;
    QTest::newRow("foreign URL.html, yes") << false << "foreign" << QList<int>{Y} << "уже существует" << true;
    // Shows the order: first what happens to the changes in the document, then whether the
    // existing file may be written over.
    QTest::newRow("modified and foreign, no, yes")
        << true << "foreign" << QList<int>{N, Y} << "уже существует" << true;
    QTest::newRow("own URL.html") << false << "own" << QList<int>{} << "" << true;
    // The document owns the file, but its content on disk is no longer what was loaded, so the
    // question comes back.
    QTest::newRow("own URL.html changed, no")
        << false << "own changed" << QList<int>{N} << "изменён другой программой" << false;
}

// The page replaces the document only after the save prompt, and URL.html is written over only
// when it is this document's own file or the user says so.
void TestDocumentsUrl::asksBeforeReplacing() {
    QFETCH(bool, modified);
    QFETCH(QString, urlFile);
    QFETCH(QList<int>, answers);
    QFETCH(QString, question);
    QFETCH(bool, replaced);
    const QByteArray old = "<p>old URL page</p>\r\n";
    if (urlFile == QLatin1String("foreign")) h->writeFile(QStringLiteral("URL.html"), old);
    // A first download makes URL.html the document's own file. The body changes afterwards, so
    // that the second page can be told from the first.
    if (urlFile.startsWith(QLatin1String("own"))) {
        server->body = old;
        h->dialogs().answerInput(server->url(QStringLiteral("/page")));
        QVERIFY(h->trigger(QStringLiteral("URL1")));
        QTRY_COMPARE(h->wb().currentFileName(), QStringLiteral("URL.html"));
        server->body = "<p>new URL page</p>\r\n";
    }
    // Written past the editor, the way another program would change the file.
    if (urlFile == QLatin1String("own changed"))
        h->writeFile(QStringLiteral("URL.html"), "<p>changed</p>\r\n");
    if (modified) h->editor().replaceSelection(QStringLiteral("x"));
    // The state to compare with is taken after the set-up, which may itself have loaded a page and
    // added to the history.
    const QString before = h->text();
    const QByteArray fileBefore = h->readFile(QStringLiteral("URL.html"));
    const int lines = h->history().size();
    // Removes the dialogs of the set-up, so the number of questions below counts the second
    // download alone.
    h->dialogs().clear();
    for (int a : answers)
        h->dialogs().answerAsk(Dialogs::Answer(a));
    h->dialogs().answerInput(server->url(QStringLiteral("/page")));
    QVERIFY(h->trigger(QStringLiteral("URL1")));
    // The end of the download and the questions need not come at the same moment, so each is
    // waited for.
    QTRY_VERIFY(!Documents::of(h->wb())->download()->running());
    QTRY_COMPARE(h->dialogs().asked(QStringLiteral("ask")).size(), answers.size());
    if (!question.isEmpty()) {
        const QString asked = h->dialogs().asked(QStringLiteral("ask")).last().text;
        QVERIFY2(asked.contains(question), qPrintable(asked));
    }
    if (replaced) {
        QTRY_COMPARE(h->history().size(), lines + 1);
        QCOMPARE(h->text(), QString::fromUtf8(server->body));
        QCOMPARE(h->readFile(QStringLiteral("URL.html")), server->body);
        QVERIFY(!h->editor().isModified());
    } else {
        // Gives a late replacement the time to happen; checking at once could pass too early.
        QTest::qWait(50);
        QCOMPARE(h->history().size(), lines);
        QCOMPARE(h->text(), before);
        QCOMPARE(h->readFile(QStringLiteral("URL.html")), fileBefore);
        // A declined page must not mark the document as saved or as changed.
        QCOMPARE(h->editor().isModified(), modified);
    }
    QVERIFY(h->dialogs().messages().isEmpty());
}

// No answer is queued, so the address dialog counts as cancelled. The empty list of paths shows
// that no request was sent either.
void TestDocumentsUrl::cancelledInput() {
    const QString before = h->text();
    QVERIFY(h->trigger(QStringLiteral("URL1")));
    QTest::qWait(50);
    QCOMPARE(h->text(), before);
    QVERIFY(server->paths.isEmpty());
    QVERIFY(h->dialogs().messages().isEmpty());
}

void TestDocumentsUrl::badAddress_data() {
    QTest::addColumn<QString>("typed");
    // The preset confirmed without typing anything: it has a scheme but no host.
    QTest::newRow("preset only") << "http://";
    QTest::newRow("file scheme") << "file:///etc/passwd";
    QTest::newRow("ftp") << "ftp://example.com/";
}

void TestDocumentsUrl::badAddress() {
    QFETCH(QString, typed);
    const QString before = h->text();
    h->dialogs().answerInput(typed);
    QVERIFY(h->trigger(QStringLiteral("URL1")));
    // Compared without waiting: a bad address is reported while the command runs, before any
    // download starts.
    QCOMPARE(h->dialogs().messages().size(), 1);
    QVERIFY(h->dialogs().messages().first().startsWith(QStringLiteral("Не удалось открыть URL ")));
    QCOMPARE(h->text(), before);
    QVERIFY(!Documents::of(h->wb())->download()->running());
}

void TestDocumentsUrl::newPageStopsDownload_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("new page") << "new1";
    QTest::newRow("open") << "open1";
    // The second address dialog is cancelled, and the first download is dropped all the same.
    QTest::newRow("another URL, cancelled") << "URL1";
}

// A running download is dropped silently by a new page, an open and a new URL.
void TestDocumentsUrl::newPageStopsDownload() {
    QFETCH(QString, how);
    // This path keeps the download running for as long as the test needs, with nothing arriving
    // that could end it.
    h->dialogs().answerInput(server->url(QStringLiteral("/silent")));
    QVERIFY(h->trigger(QStringLiteral("URL1")));
    UrlDownload* d = Documents::of(h->wb())->download();
    QVERIFY(d->running());
    QVERIFY(h->wb().statusText(1).startsWith(QStringLiteral("Загрузка URL")));
    // Written in each row but opened by one.
    h->writeFile(QStringLiteral("chosen.html"), "<p>chosen</p>\r\n");
    if (how == QLatin1String("open1")) h->dialogs().answerOpenFile(h->path(QStringLiteral("chosen.html")));
    QVERIFY(h->trigger(how));
    QVERIFY(!d->running());
    QCOMPARE(h->wb().statusText(1), QString());
    // Time for a late error of the dropped request to show up; being silent means that no message
    // follows.
    QTest::qWait(100);
    QVERIFY(h->dialogs().messages().isEmpty());
    if (how == QLatin1String("new1"))
        QCOMPARE(h->lastHistory(), QStringLiteral("Создан новый документ Страница.html"));
    else if (how == QLatin1String("open1"))
        QCOMPARE(h->text(), QStringLiteral("<p>chosen</p>\r\n"));
    else
        QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
}

void TestDocumentsUrl::cancel_data() {
    QTest::addColumn<bool>("escape"); // else the cancel command
    QTest::newRow("Escape in the editor") << true;
    QTest::newRow("cancel command") << false;
}

// The body goes to the scratch file as it arrives; a cancel drops it and changes nothing else.
void TestDocumentsUrl::cancel() {
    QFETCH(bool, escape);
    const QString before = h->text();
    // The command is refused while there is no download, and again after the cancel below.
    QVERIFY(!h->trigger(QStringLiteral("UrlCancel1"))); // nothing to cancel yet
    h->dialogs().answerInput(server->url(QStringLiteral("/slow")));
    QVERIFY(h->trigger(QStringLiteral("URL1")));
    UrlDownload* d = Documents::of(h->wb())->download();
    QVERIFY(d->running());
    QVERIFY2(h->wb().statusText(1).endsWith(QStringLiteral("(Esc — отменить)")),
             qPrintable(h->wb().statusText(1)));
    // The server keeps the response open after this part, so the full 102403 bytes on disk show
    // that the body is written as it arrives and not at the end.
    QTRY_COMPARE(QFileInfo(d->partFile()).size(), qint64(server->slowPart.size()));
    QCOMPARE(partFiles().size(), 1);
    QVERIFY(d->partFile().startsWith(h->path(QStringLiteral("Temp/"))));

    // The key goes to the editor's own widget, where the focus is while a user types.
    if (escape)
        QTest::keyClick(h->editor().widget(), Qt::Key_Escape);
    else
        QVERIFY(h->trigger(QStringLiteral("UrlCancel1")));
    QVERIFY(!d->running());
    // A cancel by the user leaves a note in the status line, unlike a download dropped for a new
    // page, which leaves it empty.
    QCOMPARE(h->wb().statusText(1), QStringLiteral("Загрузка URL отменена"));
    QVERIFY(partFiles().isEmpty());
    QVERIFY(!h->trigger(QStringLiteral("UrlCancel1")));
    QTest::qWait(100);
    QVERIFY(h->dialogs().messages().isEmpty());
    QCOMPARE(h->text(), before);
    // The bytes received so far were in the part file alone; URL.html must not appear for a page
    // that was not completed.
    QVERIFY(!h->fileExists(QStringLiteral("URL.html")));
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
}

QTEST_MAIN(TestDocumentsUrl)
#include "tst_documents_url.moc"
