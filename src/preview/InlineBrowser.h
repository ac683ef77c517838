#pragma once
#include <QObject>

class BrowserSurface;
class Workbench;
class QTimer;
class QWidget;

// The inline browser beside the editor (Panel1: WebBrowser2 with IEAddress2). Timer3 starts
// at the first edit of a burst and is not restarted by later ones; the refresh writes and
// navigates only while the panel is shown, and catches up when it is shown again.
class InlineBrowser : public QObject {
    Q_OBJECT
public:
    explicit InlineBrowser(Workbench& wb);

    void install();
    BrowserSurface* browser() const { return m_browser; }

    void refresh();     // Timer3Timer
    void reload();      // InlineBrowserRefresh
    void loadSource();  // ToolButton64Click
    void goToAddress(); // ToolButton66Click

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onTextEdited();
    bool shown() const;

    Workbench& m_wb;
    QWidget* m_panel = nullptr;
    QTimer* m_timer = nullptr;
    BrowserSurface* m_browser = nullptr;
    bool m_pending = false;    // an edit while the panel was hidden
    bool m_errorShown = false; // a failed write is reported once, until one succeeds
};
