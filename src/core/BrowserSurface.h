#pragma once
#include <QPointF>
#include <QString>
#include <QUrl>
#include <QWidget>

class BrowserEngine;
class QComboBox;
class QVBoxLayout;

// An embedded web browser with its address box. The web view is made on first need (a
// navigation, the view asked for), so a browser nobody looks at costs no web engine.
class BrowserSurface : public QWidget {
    Q_OBJECT
public:
    enum class Agent { Pagelor, Default };

    BrowserSurface(const QString& viewName, const QString& addressName, Agent agent, QWidget* parent);
    ~BrowserSurface() override;

    // Loads in the background; a later call replaces an unfinished load; blank does nothing.
    // A reload of the page shown keeps its scroll position.
    void navigate(const QString& address);
    void back();
    void forward();
    void reload();
    void stop();

    // The plain text and the markup of the last finished load ("" before the first).
    QString documentText() const { return m_text; }
    QString documentMarkup() const { return m_markup; }
    QUrl finishedUrl() const { return m_finishedUrl; }
    bool isLoading() const { return m_loading; }
    // Waits, handling other events, for the load under way; then writes the page's markup
    // (UTF-8) to path. False on a time-out or a failed write.
    bool waitAndSave(const QString& path, int timeoutMs = 30000);
    // Waits for the load under way (true when it finished within the time).
    bool waitForLoad(int timeoutMs);

    QString addressText() const;
    void setAddressText(const QString& text);
    QComboBox* addressBox() const { return m_address; }

    bool hasView() const { return m_engine; }
    // The web view, made on first call (nullptr when the web engine cannot be loaded).
    QWidget* view();
    BrowserEngine* engine(); // the same, as the engine
    QString title() const;
    QPointF scrollPosition() const;

    void setAudioMuted(bool muted);
    // Finds text on the page (forward, wrapping); an empty text clears the marks.
    void findText(const QString& text);
    void savePage(const QString& path, bool complete);

    // Before the web engine starts: its sandbox refuses to run as root, so it is off for root
    // only, never for a normal user.
    static void prepareEngine();

    // Blocks every network request of the program's browsers while on (local files still load).
    static void setOffline(bool on);
    static bool isOffline();

signals:
    void beforeNavigate(const QString& address);
    void titleChanged(const QString& title);
    // Download progress; the web engine tells a percentage, so max is 100.
    void progressChanged(qint64 progress, qint64 max);
    // A load finished and its text and markup are kept.
    void loaded(bool ok);

private:
    void onLoadFinished(bool ok);

    QString m_viewName;
    Agent m_agent;
    QVBoxLayout* m_layout = nullptr;
    QComboBox* m_address = nullptr;
    BrowserEngine* m_engine = nullptr;
    QString m_text;
    QString m_markup;
    QUrl m_finishedUrl;
    bool m_loading = false;
    int m_pendingLoads = 0;
    int m_generation = 0; // of navigations: a late answer for an older load is dropped
    bool m_restoreScroll = false;
    QPointF m_scroll;
    bool m_muted = false;
};
