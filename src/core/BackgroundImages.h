#pragma once
#include <QHash>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>

class QThread;

// Images made on a thread of their own while the windows are built (decoded, drawn: no
// pixmaps off the GUI thread), then taken by name on the GUI thread. The thread is waited for
// before the application goes.
class BackgroundImages {
public:
    using Make = std::function<void(QHash<QString, QImage>& into)>;
    BackgroundImages();
    ~BackgroundImages();

    void start(Make make); // once
    // The image made for name, taken (null when none was or nothing started); waits for the
    // thread the first time.
    QImage take(const QString& name);

private:
    void finish();
    static void finishAll();
    std::unique_ptr<QThread> m_thread;
    QHash<QString, QImage> m_images; // the thread's until it ends
    bool m_started = false;
};
