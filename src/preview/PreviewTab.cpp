/*
 * Runs the preview tab: a browser with a title and address bar below it, a progress bar, and the
 * commands that act on the shown page. install builds the widgets and connects the browser's
 * signals, which then keep the labels and the progress bar up to date. Showing the document means
 * writing it through PreviewFiles and then navigating to the written file. The other commands work
 * on whatever page the browser holds, and most return at once when there is no browser or view.
 */
#include "preview/PreviewTab.h"
#include "core/BrowserSurface.h"
#include "core/ComponentIds.h"
#include "core/HistoryLog.h"
#include "core/PageDialogs.h"
#include "core/Workbench.h"
#include "documents/Documents.h"
#include "platform/Dialogs.h"
#include "preview/DesktopShortcut.h"
#include "preview/PreviewFiles.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolBar>

PreviewTab::PreviewTab(Workbench& wb) : QObject(wb.window()), m_wb(wb) {
    setObjectName(QStringLiteral("PreviewTab"));
}

void PreviewTab::install() {
    QWidget* page = m_wb.widget(QStringLiteral("TabSheet2"));
    // Returning here leaves m_browser null. The status labels are made in the same run as the
    // browser, so code that has checked m_browser can use them.
    if (!page || !page->layout()) return;
    m_browser = new BrowserSurface(QStringLiteral("WebBrowser1"), QStringLiteral("IEAddress1"),
                                   BrowserSurface::Agent::Pagelor, page);
    page->layout()->addWidget(m_browser);
    // The layout has to be a QBoxLayout, as the cast is unchecked. The browser takes the spare
    // height and the bar below keeps its own.
    static_cast<QBoxLayout*>(page->layout())->setStretchFactor(m_browser, 1);

    // StatusBar2: the page title | the address.
    auto* bar = new QSplitter(Qt::Horizontal, page);
    bar->setObjectName(QStringLiteral("StatusBar2"));
    m_statusBar2 = bar;
    m_titleSection = new QLabel(bar);
    m_titleSection->setObjectName(QStringLiteral("StatusBar2Title"));
    m_titleSection->setMaximumWidth(500);
    m_addressSection = new QLabel(bar);
    m_addressSection->setObjectName(QStringLiteral("StatusBar2Address"));
    m_addressSection->setMaximumWidth(1000);
    // Starting widths of the title and address sections; the user can drag the splitter between
    // them.
    bar->setSizes({230, 470});
    bar->setFixedHeight(bar->fontMetrics().height() + 6);
    page->layout()->addWidget(bar);

    // The progress bar is optional: without the tool bar m_progress stays null, and onProgress
    // checks for that.
    if (auto* tools = qobject_cast<QToolBar*>(m_wb.widget(QStringLiteral("ToolBarPreview")))) {
        m_progress = new QProgressBar(tools);
        m_progress->setObjectName(QStringLiteral("ProgressBar1"));
        m_progress->setRange(0, 100);
        m_progress->setMaximumWidth(150);
        m_progress->setTextVisible(false);
        tools->addWidget(m_progress);
    }

    connect(m_browser, &BrowserSurface::beforeNavigate, this, [this](const QString& address) {
        m_addressSection->setText(address); // IEAddress1 follows inside the surface
    });
    connect(m_browser, &BrowserSurface::titleChanged, m_titleSection, &QLabel::setText);
    connect(m_browser, &BrowserSurface::progressChanged, this, &PreviewTab::onProgress);
    connect(m_browser->addressBox()->lineEdit(), &QLineEdit::returnPressed, this, &PreviewTab::goToAddress);
}

void PreviewTab::reportWriteError(const QString& error) {
    m_wb.dialogs().message(error, Dialogs::Icon::Error, QStringLiteral("Ошибка"));
}

void PreviewTab::showPage() {
    if (!m_browser) return;
    const QString target = PreviewFiles::target(m_wb);
    // target returns exactly previewFile() for a page without its own file, so comparing the
    // strings tells the two cases apart.
    const bool scratch = target == PreviewFiles::previewFile();
    QWidget* status = m_wb.widget(Ids::StatusBar1);
    // Progress is reported for the scratch file only; a document with its own file is shown
    // without status texts.
    auto say = [&](const QString& text) {
        if (!scratch) return;
        m_wb.setStatusText(1, text);
        // repaint draws at once. The write and the navigation follow in the same call, so an
        // ordinary update would wait until they are over.
        if (status) status->repaint();
    };
    say(QStringLiteral("Сохранение..."));
    QString error;
    // The file has to be written before navigate, or the browser would show its earlier content.
    if (!PreviewFiles::writeTarget(m_wb, &error)) {
        reportWriteError(error);
        return;
    }
    say(QStringLiteral("Запускается..."));
    m_browser->navigate(target);
    say(QString());
    // Focus moves to the page only for the scratch file; otherwise it stays where it was.
    if (QWidget* v = scratch ? m_browser->view() : nullptr) v->setFocus();
}

void PreviewTab::showPreviewPage() {
    auto* pages = qobject_cast<QTabWidget*>(m_wb.widget(QStringLiteral("PageControl1")));
    QWidget* page = m_wb.widget(QStringLiteral("TabSheet2"));
    if (pages && page) pages->setCurrentWidget(page);
}

void PreviewTab::checkPage() {
    if (!m_browser) return;
    // A document that has a name is written and shown straight away; an untitled one first gets
    // the request to save it. The number in the history entry tells which way was taken.
    if (!m_wb.isUntitled()) {
        QString error;
        if (!PreviewFiles::writeTarget(m_wb, &error)) {
            reportWriteError(error);
            return;
        }
        // This can still be the scratch file: a bare name without a folder is not untitled, yet
        // target sends it there.
        m_browser->navigate(PreviewFiles::target(m_wb));
        showPreviewPage();
        m_wb.history().append(QStringLiteral("Просмотр страницы [1]"));
        return;
    }
    m_wb.dialogs().message(QStringLiteral("Страница не сохранена. Сохраните ее!  "),
                           Dialogs::Icon::Information, QStringLiteral("Информация"));
    // The result of saveAs is not looked at, because target is asked again below and gives the
    // document's own file once it has one.
    if (Documents* docs = Documents::of(m_wb)) docs->saveAs();
    // Still untitled after a cancelled save-as: the page shown is PreviewFile.
    m_browser->navigate(PreviewFiles::target(m_wb));
    showPreviewPage();
    m_wb.history().append(QStringLiteral("Просмотр страницы [2]"));
}

// Writes nothing: the caller's file is shown as it stands on disk, whatever the editor holds.
void PreviewTab::showFile(const QString& path) {
    if (m_browser) m_browser->navigate(path);
}

void PreviewTab::goToAddress() {
    if (!m_browser) return;
    m_browser->navigate(m_browser->addressText());
    m_statusBar2->setToolTip(m_addressSection->text());
}

void PreviewTab::openPage() {
    const QString path = m_wb.dialogs().openFile(PageDialogs::openPage());
    // An empty path means that no file was chosen, and the current page stays.
    if (!path.isEmpty() && m_browser) m_browser->navigate(path);
}

void PreviewTab::findOnPage() {
    if (!m_browser || !m_browser->hasView()) return;
    // Without an answer from the input box the search is not started.
    const auto text = m_wb.dialogs().input(QStringLiteral("Найти на странице"), QStringLiteral("Найти:"), {});
    if (text) m_browser->findText(*text);
}

void PreviewTab::savePageAs() {
    if (!m_browser || !m_browser->hasView()) return;
    Dialogs::FileSpec spec;
    spec.title = QStringLiteral("Сохранить страницу как");
    spec.filter =
        QStringLiteral("Веб-страница, полностью (*.htm *.html);;Веб-страница, только HTML (*.htm *.html)");
    spec.defaultSuffix = QStringLiteral("html");
    spec.fileName = QFileInfo(m_browser->finishedUrl().fileName()).fileName();
    int filter = 0;
    const QString path = m_wb.dialogs().saveFile(spec, &filter);
    if (path.isEmpty()) return;
    // The index follows the order of the filter string: 0 is the complete page, 1 the HTML alone.
    // Changing that order means changing this test.
    m_browser->savePage(path, filter == 0);
}

void PreviewTab::showPageProperties() {
    if (!m_browser) return;
    // The size is that of the current markup encoded as UTF-8, not of a file on disk. A Cyrillic
    // letter counts as two bytes here, though it takes one in windows-1251.
    const QString text = QStringLiteral("Заголовок: %1\nАдрес: %2\nРазмер: %3 байт")
                             .arg(m_browser->title(), m_addressSection->text())
                             .arg(m_browser->documentMarkup().toUtf8().size());
    m_wb.dialogs().message(text, Dialogs::Icon::Information, QStringLiteral("Свойства страницы"));
}

void PreviewTab::sendShortcut() {
    // A shortcut needs an address to point to, so nothing is written until a page has finished
    // loading.
    if (!m_browser || !m_browser->hasView() || m_browser->finishedUrl().isEmpty()) return;
    QString error;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // An empty result from write means failure, and the text in error is then shown.
    if (DesktopShortcut::write(folder, m_browser->title(), m_browser->finishedUrl().toString(), &error)
            .isEmpty())
        m_wb.dialogs().message(error, Dialogs::Icon::Error, QStringLiteral("Ошибка"));
}

void PreviewTab::showInternetProperties() {
    // There are no system Internet options here: what the program's browsers use.
    const QString text =
        QStringLiteral("Агент пользователя: Pagelor Browser\n"
                       "Кодировка по умолчанию: windows-1251\n"
                       "Изображения, видео и фоновые звуки загружаются\n"
                       "Автономный режим: %1")
            .arg(BrowserSurface::isOffline() ? QStringLiteral("включен") : QStringLiteral("выключен"));
    m_wb.dialogs().message(text, Dialogs::Icon::Information, QStringLiteral("Свойства интернета"));
}

void PreviewTab::onProgress(qint64 progress, qint64 max) {
    // A report of zero or less keeps the last text. For 51200 of 204800 bytes the text names 50
    // and 200 Kбайт; the division drops any remainder.
    if (progress > 0)
        m_progressText = QStringLiteral("Прочитано %1 Kбайт из %2").arg(progress / 1024).arg(max / 1024);
    if (!m_progress) return;
    // Covers a start or end report and an unknown size, and keeps a zero max away from the
    // division below. The bar then stands at 1.
    if (progress < 1 || max < 2) {
        m_progress->setValue(1);
    } else {
        // Multiplied before dividing, in 64 bits, so the fraction is not lost: 51200 * 100 /
        // 204800 gives 25.
        m_progress->setValue(int(progress * 100 / max));
        m_progress->setVisible(true);
    }
}
