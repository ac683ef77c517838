// The screen capture through the desktop portal, against a portal of our own on a private bus.
#include "platform/ScreenGrab.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kObject = QStringLiteral("/org/freedesktop/portal/desktop");

} // namespace

// Answers Screenshot with the request object named as the portal names it, then sends that
// object's Response from the bus connection given.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
public:
    // Follows the portal's codes: 0 success, 1 cancelled by the user, 2 ended in some other way.
    // The test sets this and the two fields below before the call, since the Response is built
    // from them later.
    uint response = 0;
    QString uri;
    QString responder; // the connection that sends Response
    // Kept from the last call so that the test can check what was asked for.
    QVariantMap options;

public slots:
    QDBusObjectPath Screenshot(const QString& parent, const QVariantMap& opts, const QDBusMessage& call) {
        Q_UNUSED(parent);
        options = opts;
        // The caller's unique bus name, turned into a path element by dropping the colon and
        // replacing the dots: ":1.42" with the token "t" gives ".../request/1_42/t". The client
        // can work out the same path and listen there before it calls.
        QString sender = call.service();
        sender.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = kObject + QStringLiteral("/request/") + sender + QLatin1Char('/') +
                             opts.value(QStringLiteral("handle_token")).toString();
        // After the reply, as the portal does.
        QTimer::singleShot(0, this, [this, path] {
            // Reads the fields when the timer fires, not when Screenshot is called. With this as
            // the context, the timer is dropped if the portal object goes first.
            QDBusMessage signal = QDBusMessage::createSignal(
                path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            signal << response << QVariantMap{{QStringLiteral("uri"), uri}};
            // The bus stamps the signal with the unique name of the connection that sends it, so
            // the same path and contents can come from the portal or from a stranger.
            QDBusConnection(responder).send(signal);
        });
        return QDBusObjectPath(path);
    }
};

// One bus daemon serves all the tests, while each row brings its own connections and FakePortal,
// so nothing set for one row answers the next.
class TestPlatformScreenGrab : public QObject {
    Q_OBJECT

private:
    QProcess m_daemon;
    // Set by initTestCase, which Qt Test runs first; both tests connect here instead of to the
    // user's session bus.
    QString m_address;
    QTemporaryDir m_dir;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void portal_data();
    void portal();
    void noPortal();
};

void TestPlatformScreenGrab::initTestCase() {
    QVERIFY(m_dir.isValid());
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) QSKIP("dbus-daemon is not installed");
    // Without --nofork the daemon would leave this process, and cleanupTestCase would have nothing
    // to terminate.
    m_daemon.start(
        daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    QVERIFY(m_daemon.waitForStarted());
    // Waits for the whole line, as a partly read address would not connect.
    QTRY_VERIFY(m_daemon.canReadLine());
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    QVERIFY(!m_address.isEmpty());
}

void TestPlatformScreenGrab::cleanupTestCase() {
    // Also the case after a skip, when the daemon was never started.
    if (m_daemon.state() == QProcess::NotRunning) return;
    m_daemon.terminate();
    m_daemon.waitForFinished();
}

void TestPlatformScreenGrab::portal_data() {
    QTest::addColumn<uint>("response");
    QTest::addColumn<QString>("uri"); // "picture": the file URL of a picture of 64 x 48
    QTest::addColumn<bool>("fromPortal");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("error"); // start of the reason, "" for none
    QTest::newRow("taken") << 0u << "picture" << true << true << "";
    // Cancelling is no failure: there is no picture, but no error to show either.
    QTest::newRow("cancelled by the user") << 1u << "" << true << false << "";
    QTest::newRow("refused") << 2u << "" << true << false
                             << "Не удалось сделать снимок с экрана: служба снимков";
    QTest::newRow("not a local file")
        << 0u << "http://example.com/a.png" << true << false
        << "Не удалось сделать снимок с экрана: служба снимков экрана не сообщила";
    QTest::newRow("unreadable file") << 0u << "missing" << true << false
                                     << "Не удалось сделать снимок с экрана: ";
    // Someone else on the bus sending the answer is not listened to.
    QTest::newRow("answer from another peer")
        << 0u << "picture" << false << false
        << "Не удалось сделать снимок с экрана: служба снимков экрана не ответила.";
}

void TestPlatformScreenGrab::portal() {
    QFETCH(uint, response);
    QFETCH(QString, uri);
    QFETCH(bool, fromPortal);
    QFETCH(bool, taken);
    QFETCH(QString, error);
    const QString picture = m_dir.filePath(QStringLiteral("shot.png"));
    QVERIFY(QImage(64, 48, QImage::Format_RGB32).save(picture));

    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    // Qt keeps connections by name and hands back the existing one for a name in use, so the row's
    // tag keeps them apart. Three connections give three separate peers on the bus.
    QDBusConnection portalBus = QDBusConnection::connectToBus(m_address, QStringLiteral("portal ") + tag);
    QDBusConnection otherBus = QDBusConnection::connectToBus(m_address, QStringLiteral("other ") + tag);
    QDBusConnection client = QDBusConnection::connectToBus(m_address, QStringLiteral("client ") + tag);
    QVERIFY(portalBus.isConnected() && otherBus.isConnected() && client.isConnected());
    FakePortal portal;
    portal.response = response;
    // "picture" and "missing" stand for file URLs in the test folder, and other text is passed on
    // as it is. Nothing creates gone.png, so that URL is local and well formed but cannot be
    // loaded.
    portal.uri = uri == QLatin1String("picture") ? QUrl::fromLocalFile(picture).toString()
                 : uri == QLatin1String("missing")
                     ? QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("gone.png"))).toString()
                     : uri;
    portal.responder = fromPortal ? portalBus.name() : otherBus.name();
    // The object goes up before the name, so a client that finds the service also finds
    // Screenshot.
    QVERIFY(portalBus.registerObject(kObject, &portal, QDBusConnection::ExportAllSlots));
    QVERIFY(portalBus.registerService(kService));

    const ScreenGrab::Shot shot = ScreenGrab::viaPortal(client, 1000);
    QCOMPARE(!shot.image.isNull(), taken);
    if (taken) QCOMPARE(shot.image.size(), QSize(64, 48));
    // Needs its own branch, because startsWith("") holds for any text and would let an unexpected
    // error pass.
    if (error.isEmpty())
        QCOMPARE(shot.error, QString());
    else
        QVERIFY2(shot.error.startsWith(error), qPrintable(shot.error));
    // Not interactive: the whole screen, no choosing.
    QCOMPARE(portal.options.value(QStringLiteral("interactive")), QVariant(false));

    // Frees the name for the next row, and leaves noPortal a bus without the fake service.
    portalBus.unregisterService(kService);
    portalBus.unregisterObject(kObject);
    for (const QString& name : {portalBus.name(), otherBus.name(), client.name()})
        QDBusConnection::disconnectFromBus(name);
}

void TestPlatformScreenGrab::noPortal() {
    QDBusConnection client = QDBusConnection::connectToBus(m_address, QStringLiteral("client alone"));
    // The bus itself must be reachable, so that the error checked below is about the service and
    // not the connection.
    QVERIFY(client.isConnected());
    const ScreenGrab::Shot shot = ScreenGrab::viaPortal(client, 1000);
    QVERIFY(shot.image.isNull());
    QVERIFY2(shot.error.contains(QStringLiteral("служба снимков экрана рабочего стола недоступна")),
             qPrintable(shot.error));
    QDBusConnection::disconnectFromBus(client.name());
}

QTEST_MAIN(TestPlatformScreenGrab)
#include "tst_platform_screengrab.moc"
