/*
 * Keeps a browser panel in step with the editor by writing the text to disk and navigating to the
 * written file. An edit starts the shared preview timer; its timeout runs the refresh, which stops
 * the timer so that a later edit can start it again. Edits made while the panel is hidden set a
 * pending flag, and the panel's show event turns that flag into a timer start. The signals are
 * connected in install, so nothing happens by itself before that call.
 */
#include "preview/InlineBrowser.h"
#include "core/BrowserSurface.h"
#include "core/EditorSurface.h"
#include "core/Workbench.h"
#include "documents/Documents.h"
#include "platform/Dialogs.h"
#include "preview/PreviewFiles.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QTimer>
#include <Qsci/qsciscintilla.h>

InlineBrowser::InlineBrowser(Workbench& wb) : QObject(wb.window()), m_wb(wb) {
    setObjectName(QStringLiteral("InlineBrowser"));
}

void InlineBrowser::install() {
    m_panel = m_wb.widget(QStringLiteral("Panel1"));
    m_timer = m_wb.previewTimer();
    // With a part missing, nothing is connected and m_browser stays null, which the commands below
    // check for.
    if (!m_panel || !m_panel->layout() || !m_timer) return;
    m_browser = new BrowserSurface(QStringLiteral("WebBrowser2"), QStringLiteral("IEAddress2"),
                                   BrowserSurface::Agent::Pagelor, m_panel);
    m_panel->layout()->addWidget(m_browser);
    // The cast is unchecked, so the panel's layout has to be a QBoxLayout.
    static_cast<QBoxLayout*>(m_panel->layout())->setStretchFactor(m_browser, 1);
    m_panel->installEventFilter(this);
    connect(m_timer, &QTimer::timeout, this, &InlineBrowser::refresh);
    connect(&m_wb.editor(), &EditorSurface::textEdited, this, &InlineBrowser::onTextEdited);
    connect(m_browser->addressBox()->lineEdit(), &QLineEdit::returnPressed, this,
            &InlineBrowser::goToAddress);
}

bool InlineBrowser::shown() const {
    return m_panel && m_panel->isVisible();
}

void InlineBrowser::onTextEdited() {
    // Memo1Change: starting a running timer again would put the refresh off while typing.
    if (!shown()) {
        m_pending = true;
        return;
    }
    if (!m_timer->isActive()) m_timer->start();
}

bool InlineBrowser::eventFilter(QObject* watched, QEvent* event) {
    // m_pending stays set here; refresh clears it once it finds the panel visible.
    if (watched == m_panel && event->type() == QEvent::Show && m_pending && !m_timer->isActive())
        m_timer->start();
    return QObject::eventFilter(watched, event);
}

void InlineBrowser::refresh() {
    m_timer->stop();
    if (!shown()) {
        // Hidden there is nothing to show, and the write would only put unsaved edits on disk.
        m_pending = true;
        return;
    }
    // Cleared before the write, so a failed write is tried again after the next edit, not when the
    // panel is next shown.
    m_pending = false;
    QString error;
    if (!PreviewFiles::writeTarget(m_wb, &error)) {
        if (!m_errorShown) {
            m_errorShown = true;
            m_wb.dialogs().message(error, Dialogs::Icon::Error, QStringLiteral("Ошибка"));
        }
        return;
    }
    m_errorShown = false;
    m_browser->navigate(PreviewFiles::target(m_wb));
}

void InlineBrowser::reload() {
    if (shown() && m_browser && m_browser->hasView()) m_browser->reload();
}

void InlineBrowser::goToAddress() {
    if (m_browser) m_browser->navigate(m_browser->addressText());
}

void InlineBrowser::loadSource() {
    if (!m_browser) return;
    // Stopped so that no refresh writes or navigates while the message or the save prompt is open.
    m_timer->stop();
    const QString address = m_browser->addressText().trimmed();
    const QFileInfo fi(address);
    if (address.isEmpty() || !fi.isAbsolute() || !fi.isFile() || !fi.isReadable()) {
        m_wb.dialogs().message(QStringLiteral("Страница еще не обработана! Повторите попытку позднее!"));
        return;
    }
    // The text is read before the editor is touched; the save prompt comes first.
    Documents* docs = Documents::of(m_wb);
    if (!docs || !docs->replaceDocument({fi.absoluteFilePath(), fi.absoluteFilePath(), {}})) return;
    m_wb.editor().widget()->setFocus();
}
