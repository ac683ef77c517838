#pragma once
#include <QObject>
#include <QString>

class BrowserSurface;
class Workbench;
class QLabel;
class QProgressBar;
class QWidget;

// The page "Предварительный просмотр": the browser WebBrowser1 with IEAddress1, the progress
// bar on the tool bar, StatusBar2 (title | address) and the commands of the preview menu.
class PreviewTab : public QObject {
    Q_OBJECT
public:
    explicit PreviewTab(Workbench& wb);

    BrowserSurface* browser() const { return m_browser; }
    void install();

    void showPage();                    // TabSheet2Show
    void checkPage();                   // check1Click (F6)
    void showFile(const QString& path); // PreviewShowPageText
    void goToAddress();                 // N75Click
    void openPage();                    // N84Click
    void findOnPage();                  // N78Click
    void savePageAs();                  // N83Click
    void showPageProperties();          // N80Click
    void sendShortcut();                // N88Click
    void showInternetProperties();      // N79Click

    // The main status bar's simple-mode text of the last progress report.
    QString progressText() const { return m_progressText; }

private:
    void onProgress(qint64 progress, qint64 max);
    void showPreviewPage();
    void reportWriteError(const QString& error);

    Workbench& m_wb;
    BrowserSurface* m_browser = nullptr;
    QProgressBar* m_progress = nullptr;
    QWidget* m_statusBar2 = nullptr;
    QLabel* m_titleSection = nullptr;
    QLabel* m_addressSection = nullptr;
    QString m_progressText;
};
