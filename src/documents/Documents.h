#pragma once
#include "core/Workbench.h"
#include "documents/DocumentFile.h"
#include "documents/FileStamp.h"

#include <QObject>
#include <QPageLayout>
#include <QString>

class PreviewBackup;
class UrlDownload;
class QEvent;

// The document lifecycle: new page, open, save, the save prompts and the close check, the URL
// download, printing. Lives as a child of the main window; other subsystems find it with of().
class Documents : public QObject {
    Q_OBJECT
public:
    explicit Documents(Workbench& wb);
    ~Documents() override;

    static Documents* of(Workbench& wb);

    // CreateNewPage; false when the name prompt was cancelled.
    bool createNewPage();
    // The save prompt (CheckFileSave / CheckFileSave2): true when the caller may go on, that is
    // the document is not modified, the answer was No, or Yes and the save-as succeeded.
    bool checkFileSave();
    // Replaces the document (hooks().replaceDocument): the save prompt, then the new text
    // under its name, unmodified. False on Cancel or when the file could not be read.
    bool replaceDocument(const Workbench::Replacement& replacement);
    // The open routine: the save prompt, status text, load, name, caret to the start,
    // HistoryLog line.
    bool openFile(const QString& path);
    // PerformFileOpen: load and name only (the command line: nothing to ask at start-up).
    bool performFileOpen(const QString& path);
    // Loads the editor from a file (the format is kept for saving); the modified flag keeps
    // its value. A failure is shown and changes nothing. Commands replace the document
    // through replaceDocument instead.
    bool loadFile(const QString& path);
    // Replaces the text with lines (each followed by a line break) as a new Windows-1251
    // CR LF document; the modified flag keeps its value.
    void loadNewLines(const QStringList& lines);

    bool save();   // save1Click
    bool saveAs(); // saveas1Click
    // Writes the text to a path in the document's format, without touching name or flag
    // (scratch copies, the preview's in-place write). The error is not shown.
    bool writeTo(const QString& path, QString* error);

    void setDefaultExtension(const QString& ext) { m_defaultExtension = ext; }
    QString defaultExtension() const { return m_defaultExtension; }
    // The project folder the save-as dialog starts in; empty when no project is open.
    void setProjectFolder(const QString& folder) { m_projectFolder = folder; }
    // The folder "Открыть" starts in (OpenDialog1); empty for the platform's own choice.
    void setOpenFolder(const QString& folder) { m_openFolder = folder; }
    QString openFolder() const { return m_openFolder; }
    DocumentFormat format() const { return m_format; }
    QPageLayout pageLayout() const { return m_pageLayout; }
    UrlDownload* download() const { return m_download; }

    void stopDownload();
    // Escape or the "UrlCancel1" action while a download runs.
    void cancelDownload();
    void openUrl(); // URL1Click

    // The close check: false when the user cancels the save prompt (or its save-as).
    bool mayClose();
    // Files dropped on the main window: the first opens (when the settings allow it).
    void dropFiles(const QStringList& paths);
    // A path handed over by a second start: the save prompt, then the open routine.
    void openHandedOverFile(const QString& path);

    void refreshText();    // refresh1Click
    void refreshSyntax();  // RefreshSyntax1Click
    void toggleSyntax();   // syntpods1Click
    void showProperties(); // properties1Click
    void pageSetup();      // PageSet1Click
    void print();          // Print1Click

    static QStringList defaultPage(const QString& title);

    // The form the next save writes (the status bar's encoding panel). An 8-bit encoding that
    // lacks characters of the text asks first, naming the first one; they become '?' in the
    // text (one undo step). Line ends are converted in the text. False when the user said no.
    bool convertTo(const DocumentFormat& target);
    // Reads the document's file again in another encoding, after the save prompt. A file whose
    // bytes that encoding cannot keep is refused with a message.
    bool reopenAs(Codec::Encoding encoding);
    // A recovered text as a modified document under its old name and form; fileStamp is the
    // file's stamp when the text was last read or written, so a save knows whether the file
    // changed since.
    void restoreText(const QString& name, const QString& file, const FileStamp& fileStamp,
                     const DocumentFormat& format, const QByteArray& utf8);
    // The file the text was read from or last written to (absolute), with its stamp then.
    QString diskPath() const { return m_diskPath; }
    FileStamp diskStamp() const { return m_diskStamp; }

    // The preview's write over a named document's file (writeTo otherwise). The first one after
    // an open or a save keeps a copy of the file, put back when the changes are discarded and
    // let go when the document is saved over it.
    bool writePreview(const QString& path, QString* error);
    PreviewBackup* previewBackup() const { return m_previewBackup; }

signals:
    void formatChanged();
    // A file opened as the document or saved under its name (the recent list).
    void fileUsed(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool replaceText(const Workbench::Replacement& replacement);
    // The file on disk the document was read from or last written to, with its stamp then.
    void rememberFile(const QString& path, const FileStamp& stamp);
    void forgetFile();
    bool isDocumentFile(const QString& path) const;
    // Before a write over path: asks when the file is there but was not read or written by
    // this document, or changed on disk since. True when the write may go ahead.
    bool mayWriteOver(const QString& path);
    // When the window comes back: an unmodified document whose file changed on disk is
    // offered to be read again.
    void offerReload();
    void buildDefaultPage(const QString& title);
    void setSaveEnabled(bool on);
    void repaintStatusBar();
    void showError(const QString& text);
    bool writeDocument(const QString& path);
    bool writeScratch(const QStringList& names);
    void runIfPresent(const QString& handler);
    void wireDownload();
    void onDownloaded(const QString& file);
    bool applyLoaded(LoadedDocument doc, const QString& path);
    void setFormat(const DocumentFormat& format);
    // A notice in the error console when a page's META charset is not what it was read in.
    void noteDeclaredCharset(const QString& path);
    bool replaceWithoutLoss(const QString& text, Codec::Encoding encoding);
    // The text leaves without a save: a file the preview wrote gets its copy back.
    void discardPreviewWrites();
    // Saved to path: a copy kept for that file has served, one for another goes back.
    void previewFileSaved(const QString& path);

    Workbench& m_wb;
    DocumentFormat m_format;
    QString m_defaultExtension = QStringLiteral("html");
    QString m_projectFolder;
    QString m_openFolder;
    QPageLayout m_pageLayout;
    UrlDownload* m_download = nullptr;
    QString m_diskPath; // absolute; empty when the text is not a file's
    FileStamp m_diskStamp;
    FileStamp m_declinedStamp; // the outside change the user chose not to read
    bool m_reloadQueued = false;
    bool m_askingReload = false;
    PreviewBackup* m_previewBackup = nullptr;
};
