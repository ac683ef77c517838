/*
 * Hands the edited page to browsers, utilities and the system's text viewer, and brings the
 * preview's page back into the editor. Pages without a file of their own go through scratch copies
 * in the writable Temp folder, written by writeScratch(); saved pages are launched straight from
 * disk. Programs are started through Shell, except slot 4, which uses the launcher and its own
 * error box. Progress goes to the status bar and history, and launch failures to report() as both
 * a dialog and an error entry.
 */
#include "preview/ExternalPrograms.h"
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/SettingsView.h"
#include "core/Workbench.h"
#include "documents/DocumentFile.h"
#include "launcher/Opendock.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "preview/SourceWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QUrl>
#include <QWidget>

namespace {

// The launcher's error box goes through the program's dialogs, so it belongs to the main
// window and tests can answer it.
void launcherBox(void* context, const char* text, const char* caption) {
    // The context is the Workbench pointer registered by the constructor; the cast is valid only
    // while both sides keep that exact type.
    static_cast<Workbench*>(context)->dialogs().message(QString::fromUtf8(text), Dialogs::Icon::Error,
                                                        QString::fromUtf8(caption));
}

// The address shown in the preview tab's address box, empty while there is none.
QString previewAddress(Workbench& wb) {
    // The box may be a combo, a line edit or a container around one; for a container the first
    // line edit found inside is used.
    QWidget* box = wb.findWidget(QStringLiteral("IEAddress1"));
    if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(box)) return edit->text();
    if (box)
        if (auto* inner = box->findChild<QLineEdit*>()) return inner->text();
    return {};
}

QString programPath(const QString& field) {
    return field.isEmpty() ? field : AppPaths::fromWindowsPath(field);
}

} // namespace

ExternalPrograms::ExternalPrograms(Workbench& wb, QObject* parent) : QObject(parent), m_wb(wb) {
    OpendockSetMessageBox(&launcherBox, &m_wb);
}

// Takes back the handler, whose context points at the workbench, so the launcher does not go on
// calling with it.
ExternalPrograms::~ExternalPrograms() {
    OpendockSetMessageBox(nullptr, nullptr);
}

void ExternalPrograms::step(const QString& status, const QString& history) {
    m_wb.setStatusText(1, status);
    if (!history.isEmpty()) m_wb.history().append(history);
    // repaint() draws at once. The write or launch that follows holds up the event loop, and an
    // ordinary update would show the text only after it was over.
    if (QWidget* bar = m_wb.findWidget(QStringLiteral("StatusBar1"))) bar->repaint();
}

void ExternalPrograms::clearStatus() {
    m_wb.setStatusText(1, QString());
    if (QWidget* bar = m_wb.findWidget(QStringLiteral("StatusBar1"))) bar->repaint();
}

void ExternalPrograms::report(const QString& text) {
    m_wb.dialogs().message(text);
    m_wb.errors().report(text);
}

// Saves the editor's current text, unsaved changes included, in a default format rather than the
// document's own. A failure has already been shown to the user when this returns false, so callers
// just stop.
bool ExternalPrograms::writeScratch(const QString& name, QString* path) {
    const QString dir = AppPaths::writableFile(QStringLiteral("Temp"));
    QDir().mkpath(dir);
    *path = dir + QLatin1Char('/') + name;
    DocumentFormat format;
    QString error;
    if (DocumentFile::write(*path, m_wb.editor().text(), &format, &error)) return true;
    m_wb.dialogs().message(error, Dialogs::Icon::Error);
    return false;
}

bool ExternalPrograms::openPage(const QString& path) {
    // A missing file gets its code here without asking the shell, and ends in the general "could
    // not open" message; only NoAssociation blames a missing browser.
    const int code = QFileInfo(path).isFile()
                         ? Shell::current().openInBrowser(QUrl::fromLocalFile(path).toString())
                         : int(Shell::FileNotFound);
    if (Shell::succeeded(code)) return true;
    report(code == Shell::NoAssociation
               ? QStringLiteral("Не найден веб-браузер, чтобы открыть страницу ") + path
               : QStringLiteral("Не удалось открыть страницу ") + path + QStringLiteral(" в браузере"));
    return false;
}

void ExternalPrograms::runPage() {
    const QString name = m_wb.currentFileName();
    QString path;
    if (m_wb.isUntitled() || !QFileInfo(name).isAbsolute()) {
        // A page without a file of its own (untitled, or named by a page kind or the wizard)
        // opens from a copy of the editor's lines.
        const bool untitled = m_wb.isUntitled();
        step(QStringLiteral("Сохранение..."), QStringLiteral("Сохранение страницы..."));
        if (!writeScratch(untitled ? QStringLiteral("Page.html") : QStringLiteral("UserPage.html"), &path))
            return;
        step(QStringLiteral("Запускается..."), QStringLiteral("Запуск страницы..."));
        // The result is kept so that the status is cleared either way, while the closing history
        // line is added only for an untitled page that did open.
        const bool ok = openPage(path);
        clearStatus();
        if (ok && untitled) m_wb.history().append(QStringLiteral("Страница запущена"));
        return;
    }
    // The file as last written to disk.
    step(QStringLiteral("Запускается..."), QStringLiteral("Запуск страницы..."));
    // The result can be ignored: openPage() has already reported a failure.
    openPage(name);
    clearStatus();
}

void ExternalPrograms::openInSlot(int slot) {
    const QString program = programPath(m_wb.settings().browserPath(slot));
    const QString name = m_wb.currentFileName();
    if (slot == 4) {
        // The launcher shows its own error box.
        const QByteArray file = program.toUtf8(), params = name.toUtf8();
        // The byte arrays are named locals because constData() points into them and must stay
        // valid throughout the call.
        ShellExec("", file.constData(), params.constData());
        return;
    }
    QString parameter, folder;
    // Each slot passes the page differently. With /home/u/site/a.html open, slot 1 gets the
    // preview's address, slot 2 gets "a.html" with /home/u/site as the folder, and slot 3 gets the
    // full path with no folder.
    switch (slot) {
    case 1:
        parameter = previewAddress(m_wb);
        break;
    case 2: {
        // The bare file name, found in the document's own folder.
        const QFileInfo fi(name);
        parameter = fi.fileName();
        folder = fi.isAbsolute() ? fi.absolutePath() : AppPaths::appDir();
        break;
    }
    default:
        parameter = name;
        break;
    }
    // With no address or name the program starts without arguments, not with one empty argument,
    // which it could take for a file name.
    const QStringList arguments = parameter.isEmpty() ? QStringList() : QStringList{parameter};
    if (!Shell::succeeded(Shell::current().start(program, arguments, folder)))
        report(QStringLiteral("Браузер ") + m_wb.settings().browserName(slot) + QStringLiteral(" не найден"));
}

void ExternalPrograms::runUtility(int slot) {
    const QString program = programPath(m_wb.settings().utilityPath(slot));
    if (!Shell::succeeded(Shell::current().start(program, {}, {})))
        report(QStringLiteral("Утилита ") + m_wb.settings().utilityName(slot) +
               QStringLiteral(" не найдена"));
}

void ExternalPrograms::configure() {
    m_wb.settings().showOptions(QStringLiteral("Программы"));
    m_wb.history().append(QStringLiteral("Настройка браузеров"));
}

void ExternalPrograms::viewSourceInSystem() {
    auto& hooks = m_wb.hooks();
    // The source of the page the preview holds now, before it is refreshed below.
    const QString source = AppPaths::writableFile(QStringLiteral("Temp")) + QStringLiteral("/PageSource.txt");
    QDir().mkpath(QFileInfo(source).absolutePath());
    QString address;
    // The hook is optional, so it is tested before the call. Without it, or when it fails, the
    // source is not shown but the preview is still refreshed below.
    if (hooks.previewSavePage && hooks.previewSavePage(source, &address)) {
        // The system's viewer comes first; if it cannot be started, the saved file is read back
        // into the program's own source window, which is created on first need and then reused.
        if (!Shell::succeeded(Shell::current().openDocument(source))) {
            LoadedDocument page;
            QString error;
            if (DocumentFile::read(source, &page, &error)) {
                if (!m_source) m_source = new SourceWindow(m_wb.window());
                m_source->showSource(QStringLiteral("Исходный код: ") + address, page.text);
            }
        }
    }
    step(QStringLiteral("Подготовка..."), QString());
    QString preview;
    if (!writeScratch(QStringLiteral("PagePreview.html"), &preview)) return;
    m_wb.setStatusText(1, QStringLiteral("Запускается..."));
    // The preview is now pointed at a fresh copy of the editor's text, so the source shown above
    // may be older than what the preview displays next.
    if (hooks.previewShowFile) hooks.previewShowFile(preview);
    clearStatus();
    m_wb.history().append(QStringLiteral("Импорт в системный редактор"));
}

void ExternalPrograms::viewSourceInEditor() {
    auto& hooks = m_wb.hooks();
    QString page;
    QString address;
    const QString notReady = QStringLiteral("Страница еще не обработана! Повторите попытку позднее!");
    QDir().mkpath(AppPaths::writableFile(QStringLiteral("Temp")));
    page = AppPaths::writableFile(QStringLiteral("Temp")) + QStringLiteral("/Page2.html");
    // A missing hook, a failed save and a save that left no file all end in the same message, with
    // the document untouched.
    if (!hooks.previewSavePage || !hooks.previewSavePage(page, &address) || !QFileInfo(page).isFile()) {
        m_wb.dialogs().message(notReady);
        return;
    }
    // The document's own page keeps its name; any other page comes in untitled, so that
    // "Сохранить" never writes it over the document's file.
    const QUrl url(address);
    const QString shown = url.isLocalFile() ? QFileInfo(url.toLocalFile()).absoluteFilePath() : QString();
    const QString name = m_wb.currentFileName();
    const bool own =
        !shown.isEmpty() && QFileInfo(name).isAbsolute() && QFileInfo(name).absoluteFilePath() == shown;
    Workbench::Replacement replacement;
    replacement.name = own ? name : Workbench::untitledName();
    // The text comes from the scratch file even when the name is the document's own; name and
    // content source are separate here.
    replacement.file = page;
    // When the replacement does not go through, the user stays on the current tab with the old
    // document.
    if (!hooks.replaceDocument || !hooks.replaceDocument(replacement)) return;
    if (auto* pages = qobject_cast<QTabWidget*>(m_wb.widget(QStringLiteral("PageControl1"))))
        pages->setCurrentIndex(0);
    if (QWidget* editor = m_wb.widget(QStringLiteral("Memo1"))) editor->setFocus();
}
