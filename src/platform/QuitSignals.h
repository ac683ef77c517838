#pragma once
#include <QObject>

// SIGINT and SIGTERM as a Qt signal, so a terminal's Ctrl+C or a session's end closes the
// program through its normal exit (settings, window state and logs written) instead of
// killing it. The C handler only writes a byte to a socket pair; the rest runs in the loop.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

signals:
    void quitRequested(int signalNumber);

private:
    void readSignal();
    class QSocketNotifier* m_notifier = nullptr;
};
