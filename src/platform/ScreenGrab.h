#pragma once
#include <QImage>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QDBusConnection;
class QEventLoop;

// A picture of the whole primary screen at its full size: through QScreen on X11, through the
// desktop portal's screenshot request on Wayland (where no program may read the screen itself).
class ScreenGrab : public QObject {
    Q_OBJECT
public:
    struct Shot {
        QImage image;  // null when no picture was taken
        QString error; // why not, in Russian; empty when the user cancelled the portal's request
    };
    enum class Method { None, Screen, Portal };

    // How this desktop lets a program take the whole screen.
    static Method method();
    // Empty when the screen can be taken here, otherwise why not.
    static QString unavailableReason();
    // By method(); the portal is asked on the session bus.
    static Shot wholeScreen();
    static Shot viaScreen();
    // Waits in a local event loop for the portal's answer, at most timeoutMs.
    static Shot viaPortal(const QDBusConnection& bus, int timeoutMs = 120000);

private slots:
    // org.freedesktop.portal.Request.Response
    void portalResponse(uint response, const QVariantMap& results);

private:
    ScreenGrab() = default;
    Shot requestPortal(const QDBusConnection& bus, int timeoutMs);
    void finish(const Shot& shot);

    QString m_busName;
    QString m_requestPath;
    Shot m_shot;
    bool m_done = false;
    QEventLoop* m_loop = nullptr;
};
