/*
 * Takes a picture of the primary screen, directly through QScreen or by a D-Bus request to the
 * desktop portal, as method() decides. For the portal, viaPortal makes a ScreenGrab for one
 * request, requestPortal sends the call and waits in a local event loop, and the picture's address
 * arrives in portalResponse. An answer, a failed call and the timeout all end in finish, where the
 * first one sets m_shot and stops the loop. Other events of the program are handled during the
 * wait, so calling code can be re-entered.
 */
#include "platform/ScreenGrab.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QRandomGenerator>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalObject = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");

QString failed(const QString& why) {
    return QStringLiteral("Не удалось сделать снимок с экрана: ") + why;
}

// Either variable is enough, since a session may set just one of them.
bool waylandSession() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

} // namespace

ScreenGrab::Method ScreenGrab::method() {
    const QString platform = QGuiApplication::platformName();
    // A prefix test, because Qt's Wayland plugins include names such as wayland-egl.
    if (platform.startsWith(QLatin1String("wayland"))) return Method::Portal;
    // An X client of a Wayland desktop sees only the other X clients' windows.
    if (platform == QLatin1String("xcb")) return waylandSession() ? Method::Portal : Method::Screen;
    return Method::None;
}

QString ScreenGrab::unavailableReason() {
    if (method() != Method::None) return {};
    return QStringLiteral("Снимок с экрана недоступен: графическая среда «") +
           QGuiApplication::platformName() + QStringLiteral("» не позволяет снять изображение экрана.");
}

ScreenGrab::Shot ScreenGrab::wholeScreen() {
    switch (method()) {
    case Method::Screen:
        return viaScreen();
    case Method::Portal:
        return viaPortal(QDBusConnection::sessionBus());
    case Method::None:
        break;
    }
    return {{}, unavailableReason()};
}

ScreenGrab::Shot ScreenGrab::viaScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {{}, failed(QStringLiteral("экран не найден."))};
    // Window id 0 stands for the whole screen.
    const QPixmap pixmap = screen->grabWindow(0);
    if (pixmap.isNull())
        return {{}, failed(QStringLiteral("графическая среда не отдала изображение экрана."))};
    return {pixmap.toImage(), {}};
}

ScreenGrab::Shot ScreenGrab::viaPortal(const QDBusConnection& bus, int timeoutMs) {
    if (!bus.isConnected())
        return {{}, failed(QStringLiteral("нет связи со службами рабочего стола (D-Bus)."))};
    // Lives on the stack until the answer is in; its destruction also cuts any connection still
    // bound to it.
    ScreenGrab request;
    return request.requestPortal(bus, timeoutMs);
}

ScreenGrab::Shot ScreenGrab::requestPortal(const QDBusConnection& bus, int timeoutMs) {
    // The request object is named after our bus name and a token of ours, so the answer can be
    // awaited before the call goes out.
    const QString token = QStringLiteral("pagelor%1").arg(QRandomGenerator::global()->generate());
    QString sender = bus.baseService();
    // Follows the portal's naming rule: bus name :1.42 becomes 1_42, giving a path that ends in
    // /request/1_42/ and the token.
    sender.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
    m_busName = bus.name();
    m_requestPath = kPortalObject + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    // bus is const and connect() is not; an object made from the name refers to the same
    // connection.
    QDBusConnection connection(m_busName);
    // Only the portal itself may answer: the match names its service. QtDBus connects signals
    // by signature only.
    connection.connect(kPortalService, m_requestPath, kRequestInterface, QStringLiteral("Response"), this,
                       SLOT(portalResponse(uint, QVariantMap)));

    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalObject,
                                                       QStringLiteral("org.freedesktop.portal.Screenshot"),
                                                       QStringLiteral("Screenshot"));
    // handle_token makes the portal use the path subscribed to above.
    const QVariantMap options{{QStringLiteral("handle_token"), token},
                              {QStringLiteral("interactive"), false},
                              {QStringLiteral("modal"), true}};
    call << QString() << options;

    QEventLoop loop;
    m_loop = &loop;
    QDBusPendingCallWatcher watcher(connection.asyncCall(call, timeoutMs));
    // A successful reply only says that the request was accepted and names its object; the loop
    // goes on until Response arrives.
    connect(&watcher, &QDBusPendingCallWatcher::finished, this, [this, &watcher] {
        const QDBusPendingReply<QDBusObjectPath> reply = watcher;
        if (reply.isError()) {
            finish({{},
                    failed(QStringLiteral("служба снимков экрана рабочего стола недоступна (") +
                           reply.error().message() + QStringLiteral(")."))});
            return;
        }
        // An older portal names the request object itself.
        const QString handle = reply.value().path();
        // Moves the subscription to the path the portal really uses. m_requestPath must follow it,
        // because the disconnect at the end uses that path. Nothing is moved when the answer has
        // already come.
        if (!m_done && handle != m_requestPath) {
            QDBusConnection c(m_busName);
            c.disconnect(kPortalService, m_requestPath, kRequestInterface, QStringLiteral("Response"), this,
                         SLOT(portalResponse(uint, QVariantMap)));
            m_requestPath = handle;
            c.connect(kPortalService, m_requestPath, kRequestInterface, QStringLiteral("Response"), this,
                      SLOT(portalResponse(uint, QVariantMap)));
        }
    });
    // Limits the whole wait, including the time the user takes to answer, where the call's own
    // timeout covers just the first reply. With the loop as context, the timer can't fire once the
    // loop is gone.
    QTimer::singleShot(timeoutMs, &loop, [this] {
        finish({{}, failed(QStringLiteral("служба снимков экрана не ответила."))});
    });
    // A quit() made before exec() has no effect, so the loop must not start when the result is
    // already in.
    if (!m_done) loop.exec();
    // The loop is a local variable, and finish must not reach it after this function.
    m_loop = nullptr;
    connection.disconnect(kPortalService, m_requestPath, kRequestInterface, QStringLiteral("Response"), this,
                          SLOT(portalResponse(uint, QVariantMap)));
    return m_shot;
}

void ScreenGrab::portalResponse(uint response, const QVariantMap& results) {
    if (response == 1) { // the user said no
        // An empty Shot, with neither image nor error, is how callers recognise a cancelled
        // request.
        finish({});
        return;
    }
    if (response != 0) {
        finish({{}, failed(QStringLiteral("служба снимков экрана отказала."))});
        return;
    }
    const QUrl uri(results.value(QStringLiteral("uri")).toString());
    if (!uri.isLocalFile()) {
        finish({{}, failed(QStringLiteral("служба снимков экрана не сообщила, где снимок."))});
        return;
    }
    // A reader rather than a plain QImage load, for the error text it gives.
    QImageReader reader(uri.toLocalFile());
    const QImage image = reader.read();
    if (image.isNull()) {
        finish({{}, failed(reader.errorString())});
        return;
    }
    finish({image, {}});
}

void ScreenGrab::finish(const Shot& shot) {
    // Later outcomes are ignored, so a timeout can't replace a picture that has arrived.
    if (m_done) return;
    m_done = true;
    m_shot = shot;
    if (m_loop) m_loop->quit();
}
