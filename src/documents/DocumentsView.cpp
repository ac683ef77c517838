/*
 * Carries out the commands that refresh, check, describe and print the current document. The two
 * refresh commands write the text to scratch files first and only then run the commands of the
 * other components, stopping if the write fails. Highlighting follows the settings when they can
 * take the switch, and the editor directly otherwise. pageSetup() and print() share m_pageLayout,
 * which carries the chosen paper and margins from one to the other.
 */
#include "core/CommandRegistry.h"
#include "core/ComponentIds.h"
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/SettingsView.h"
#include "core/Workbench.h"
#include "documents/DocumentPropertiesDialog.h"
#include "documents/Documents.h"
#include "documents/FileTypes.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QFileInfo>
#include <QPrintDialog>
#include <QWidget>
#include <Qsci/qsciprinter.h>
#include <Qsci/qsciscintilla.h>

void Documents::refreshText() {
    if (QWidget* w = m_wb.widget(Ids::Memo1)) w->repaint();
    // A failed write ends the command here, so the views are not refreshed and history gets no
    // entry.
    if (!writeScratch({QStringLiteral("Code.txt")})) return;
    // The text view, the links list and the inline browser belong to the preview.
    runIfPresent(Ids::TextViewFromPreview);
    runIfPresent(Ids::InlineBrowserRefresh);
    m_wb.history().append(QStringLiteral("Обновление текста"));
}

void Documents::refreshSyntax() {
    if (!m_wb.settings().syntaxEnabled()) {
        m_wb.dialogs().message(QStringLiteral("Подсветка синтаксиса не включена"), Dialogs::Icon::Warning,
                               QStringLiteral("Информация"));
        return;
    }
    if (QWidget* w = m_wb.widget(Ids::Memo1)) w->repaint();
    if (!writeScratch({QStringLiteral("Code.txt"), QStringLiteral("PageText.html")})) return;
    // The preview gets the page first, because the text view run next is taken from the preview.
    runIfPresent(Ids::PreviewShowPageText);
    runIfPresent(Ids::TextViewFromPreview);
    runIfPresent(Ids::InlineBrowserRefresh);
    // Works from the file name again, so a highlighter that no longer matches a known extension is
    // replaced.
    FileTypes::refresh(m_wb, m_wb.currentFileName());
    m_wb.history().append(QStringLiteral("Проверка синтаксиса"));
    m_wb.dialogs().message(QStringLiteral("Проверка синтаксиса завершена"), Dialogs::Icon::Information,
                           QStringLiteral("Информация"));
}

// Reads the wanted state from the menu item's check mark; a missing item counts as off.
void Documents::toggleSyntax() {
    QAction* item = m_wb.action(Ids::syntpods1);
    const bool on = item && item->isChecked();
    // The settings switch applies itself; without the dialog the editor follows directly.
    if (!m_wb.settings().setSyntaxEnabled(on)) {
        // The language named in the settings picks the lexer: "PHP" gives the PHP one, and a name
        // that is not listed gives HTML.
        m_wb.editor().setHighlighter(on ? FileTypes::highlighterForLanguage(m_wb.settings().syntaxType())
                                        : EditorSurface::Highlighter::None);
    }
    Components::setShown(m_wb.widget(Ids::ToolButtonSyntax), on);
}

void Documents::showProperties() {
    const QString name = m_wb.currentFileName();
    const QFileInfo fi(name);
    // Like the shell: nothing for the untitled page or a name that is not a full path.
    if (!m_wb.isUntitled() && fi.isAbsolute() && fi.exists()) {
        DocumentPropertiesDialog dialog(fi.absoluteFilePath(), m_format, m_wb.window());
        m_wb.dialogs().exec(&dialog);
    }
    // Recorded even when there was no file to describe and no dialog was shown.
    m_wb.history().append(QStringLiteral("Просмотр свойств документа"));
}

void Documents::pageSetup() {
    // The dialog edits a copy, so dismissing it keeps the previous layout.
    QPageLayout layout = m_pageLayout;
    if (m_wb.dialogs().pageSetup(&layout)) m_pageLayout = layout;
    m_wb.history().append(QStringLiteral("Просмотр параметров страницы"));
}

void Documents::print() {
    QsciPrinter printer(QPrinter::HighResolution);
    // Set before the print dialog is built on this printer, so the dialog starts from the page
    // setup. Changes made in the print dialog stay with this one job, as nothing is copied back to
    // m_pageLayout.
    printer.setPageLayout(m_pageLayout);
    printer.setDocName(QFileInfo(m_wb.currentFileName()).fileName());
    // Lines wider than the paper continue on the next one, broken between words.
    printer.setWrapMode(QsciScintilla::WrapWord);
    QPrintDialog dialog(&printer, m_wb.window());
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    dialog.setWindowTitle(QStringLiteral("Печать"));
    // Declining the dialog is not an error and gives no message.
    if (m_wb.dialogs().exec(&dialog) != QDialog::Accepted) return;
    // The printer honours the page range chosen in the dialog.
    if (!printer.printRange(m_wb.editor().widget()))
        showError(QStringLiteral("Не удалось напечатать документ."));
}
