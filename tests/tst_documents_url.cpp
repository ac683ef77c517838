// "Открыть URL...": a local HTTP server answers success, errors, a dropped connection,
// redirects and silence; only a complete 2xx response replaces the document.
#include "support/AppHarness.h"

#include "app/MainWindow.h"
#include "core/EditorSurface.h"
#include "core/Workbench.h"
#include "documents/Documents.h"
#include "documents/UrlDownload.h"
#include "platform/Codec.h"

#include <QApplication>
#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// Answers by path: /page, /missing, /drop, /redirect, /loop, /silent, /chunked-drop.
class PageServer : public QObject {
public:
    PageServer() {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] { onRequest(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        m_server.listen(QHostAddress::LocalHost);
    }
    QString url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    QByteArray body = "<html><body>Привет</body></html>\n";
    QStringList paths;
    QByteArray lastRequest;

private:
    void onRequest(QTcpSocket* s) {
        QByteArray& buf = m_buffers[s];
        buf += s->readAll();
        if (!buf.contains("\r\n\r\n")) return;
        lastRequest = buf;
        const QByteArray path = buf.split(' ').value(1);
        buf.clear();
        paths << QString::fromLatin1(path);
        auto reply = [&](const QByteArray& status, const QByteArray& headers, const QByteArray& content) {
            s->write("HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " +
                     QByteArray::number(content.size()) + "\r\nConnection: close\r\n\r\n" + content);
            s->disconnectFromHost();
        };
        if (path == "/page") {
            reply("200 OK", "Content-Type: text/html\r\n", body);
        } else if (path == "/missing") {
            reply("404 Not Found", "", "<html>no such page</html>");
        } else if (path == "/drop") {
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n<html><body>part");
            s->flush();
            s->abort();
        } else if (path == "/redirect") {
            reply("302 Found", "Location: /page\r\n", "");
        } else if (path.startsWith("/loop")) {
            reply("302 Found", "Location: /loop" + QByteArray::number(paths.size()) + "\r\n", "");
        } else if (path == "/silent") {
            // never answers
        }
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

} // namespace

class TestDocumentsUrl : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup();
    void success();
    void failures_data();
    void failures();
    void cancelledInput();
    void badAddress_data();
    void badAddress();
    void newPageStopsDownload_data();
    void newPageStopsDownload();

private:
    std::unique_ptr<AppHarness> h;
    std::unique_ptr<PageServer> server;
    QString m_oldCurrent;
};

void TestDocumentsUrl::init() {
    h = std::make_unique<AppHarness>();
    server = std::make_unique<PageServer>();
    m_oldCurrent = QDir::currentPath();
    QDir::setCurrent(h->appDir());
    h->start();
    h->dialogs().clear();
}

void TestDocumentsUrl::cleanup() {
    h.reset();
    server.reset();
    QDir::setCurrent(m_oldCurrent);
}

void TestDocumentsUrl::success() {
    h->editor().replaceSelection(QStringLiteral("x")); // modified stays modified
    for (const char* path : {"/page", "/redirect"}) {
        h->dialogs().clear();
        QFile::remove(h->path(QStringLiteral("URL.html")));
        const int lines = h->history().size();
        h->dialogs().answerInput(server->url(QString::fromLatin1(path)));
        QVERIFY(h->trigger(QStringLiteral("URL1")));
        const auto inputs = h->dialogs().asked(QStringLiteral("input"));
        QCOMPARE(inputs.size(), 1);
        QCOMPARE(inputs[0].title, QStringLiteral("Открытие URL"));
        QCOMPARE(inputs[0].text, QStringLiteral("URL:"));
        QCOMPARE(inputs[0].file.fileName, QStringLiteral("http://")); // the preset
        QTRY_COMPARE(h->history().size(), lines + 1);
        QCOMPARE(h->lastHistory(), QStringLiteral("Открытие URL"));
        QCOMPARE(h->text(), QString::fromUtf8(server->body));
        QCOMPARE(h->readFile(QStringLiteral("URL.html")), server->body);
        QCOMPARE(h->wb().currentFileName(), QStringLiteral("URL.html"));
        QCOMPARE(h->form().windowTitle(), QStringLiteral("URL.html - Pagelor"));
        QCOMPARE(h->editor().highlighter(), EditorSurface::Highlighter::HTML);
        QCOMPARE(h->wb().statusText(1), QString());
        QVERIFY(h->editor().isModified());
        QVERIFY(h->dialogs().messages().isEmpty());
        QVERIFY(server->lastRequest.contains("User-Agent: Pagelor\r\n"));
    }
    QCOMPARE(server->paths, QStringList({"/page", "/redirect", "/page"}));
}

void TestDocumentsUrl::failures_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("404") << "/missing" << "сервер ответил 404 Not Found";
    QTest::newRow("dropped connection") << "/drop" << "сервер закрыл соединение до конца передачи";
    QTest::newRow("too many redirects") << "/loop" << "слишком много перенаправлений";
    QTest::newRow("time-out") << "/silent" << "истекло время ожидания";
}

void TestDocumentsUrl::failures() {
    QFETCH(QString, path);
    QFETCH(QString, reason);
    const QByteArray old = "<p>old URL page</p>";
    h->writeFile(QStringLiteral("URL.html"), old);
    Documents::of(h->wb())->download()->setTimeout(500);
    const QString before = h->text();
    const QStringList historyBefore = h->history();
    h->dialogs().answerInput(server->url(path));
    QVERIFY(h->trigger(QStringLiteral("URL1")));
    QTRY_COMPARE_WITH_TIMEOUT(h->dialogs().messages().size(), 1, 10000);
    const QString message = h->dialogs().messages().first();
    QVERIFY2(message.startsWith(QStringLiteral("Не удалось открыть URL ") + server->url(path)), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QCOMPARE(h->text(), before);
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
    QCOMPARE(h->history(), historyBefore);
    QCOMPARE(h->readFile(QStringLiteral("URL.html")), old);
    QCOMPARE(h->wb().statusText(1), QString());
    if (path == QLatin1String("/loop")) QCOMPARE(server->paths.size(), 11); // the first and ten redirects
}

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
    QTest::newRow("preset only") << "http://";
    QTest::newRow("file scheme") << "file:///etc/passwd";
    QTest::newRow("ftp") << "ftp://example.com/";
}

void TestDocumentsUrl::badAddress() {
    QFETCH(QString, typed);
    const QString before = h->text();
    h->dialogs().answerInput(typed);
    QVERIFY(h->trigger(QStringLiteral("URL1")));
    QCOMPARE(h->dialogs().messages().size(), 1);
    QVERIFY(h->dialogs().messages().first().startsWith(QStringLiteral("Не удалось открыть URL ")));
    QCOMPARE(h->text(), before);
    QVERIFY(!Documents::of(h->wb())->download()->running());
}

void TestDocumentsUrl::newPageStopsDownload_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("new page") << "new1";
    QTest::newRow("open") << "open1";
    QTest::newRow("another URL, cancelled") << "URL1";
}

// A running download is dropped silently by a new page, an open and a new URL.
void TestDocumentsUrl::newPageStopsDownload() {
    QFETCH(QString, how);
    h->dialogs().answerInput(server->url(QStringLiteral("/silent")));
    QVERIFY(h->trigger(QStringLiteral("URL1")));
    UrlDownload* d = Documents::of(h->wb())->download();
    QVERIFY(d->running());
    QVERIFY(h->wb().statusText(1).startsWith(QStringLiteral("Загрузка URL")));
    h->writeFile(QStringLiteral("chosen.html"), "<p>chosen</p>\r\n");
    if (how == QLatin1String("open1")) h->dialogs().answerOpenFile(h->path(QStringLiteral("chosen.html")));
    QVERIFY(h->trigger(how));
    QVERIFY(!d->running());
    QCOMPARE(h->wb().statusText(1), QString());
    QTest::qWait(100);
    QVERIFY(h->dialogs().messages().isEmpty());
    if (how == QLatin1String("new1"))
        QCOMPARE(h->lastHistory(), QStringLiteral("Создан новый документ Страница.html"));
    else if (how == QLatin1String("open1"))
        QCOMPARE(h->text(), QStringLiteral("<p>chosen</p>\r\n"));
    else
        QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
}

QTEST_MAIN(TestDocumentsUrl)
#include "tst_documents_url.moc"
