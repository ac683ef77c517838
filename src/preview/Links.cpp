/*
 * Keeps the links found in a page's text and runs commands on the selected one. rebuild fills both
 * the string list and the numbered list widget, in the same order, so a row number is also an
 * index into the strings. Each command first asks selected for its link and does nothing more when
 * that returns false.
 */
#include "preview/Links.h"
#include "core/EditorSurface.h"
#include "core/FindCompanion.h"
#include "core/HistoryLog.h"
#include "core/Workbench.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "preview/LinkExtractor.h"

#include <QListWidget>
#include <QUrl>

Links::Links(Workbench& wb, QObject* parent) : QObject(parent), m_wb(wb) {
    m_list = qobject_cast<QListWidget*>(wb.widget(QStringLiteral("LinksListBox")));
    if (m_list) connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { findInText(); });
}

void Links::rebuild(const QString& text) {
    m_links = LinkExtractor::extract(text);
    // m_links is filled even without the list widget, so links() still answers.
    if (!m_list) return;
    m_list->clear();
    // The number is for display: row 0 shows "1. " before the link, while commands take the bare
    // text from m_links.
    for (int i = 0; i < m_links.size(); ++i)
        m_list->addItem(QString::number(i + 1) + QStringLiteral(". ") + m_links.at(i));
}

bool Links::selected(const QString& emptyText, QString* link) {
    if (m_links.isEmpty()) {
        m_wb.dialogs().message(emptyText, Dialogs::Icon::Error, QStringLiteral("Информация"));
        m_wb.errors().report(emptyText);
        return false;
    }
    const int row = m_list ? m_list->currentRow() : -1;
    // A list can have a current row that is not selected, so both are checked. In that case the
    // command ends without a message, unlike with an empty list.
    if (row < 0 || row >= m_links.size() || (m_list && !m_list->item(row)->isSelected())) return false;
    *link = m_links.at(row);
    return true;
}

void Links::goToLink() {
    QString link;
    if (!selected(QStringLiteral("Переход по отсутствуещей ссылке не возможен"), &link)) return;
    // The text comes from a web page: only web and mail addresses are opened, as one argument.
    const QUrl url(link, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
                           scheme != QLatin1String("ftp") && scheme != QLatin1String("mailto"))) {
        m_wb.dialogs().message(QStringLiteral("Ссылка ") + link +
                                   QStringLiteral(" не является адресом в сети"),
                               Dialogs::Icon::Warning, QStringLiteral("Информация"));
        return;
    }
    if (scheme == QLatin1String("mailto"))
        Shell::current().openMail(url.toString());
    else
        Shell::current().openInBrowser(url.toString());
}

void Links::addToText() {
    QString link;
    if (!selected(QStringLiteral("Нет ссылок для добавления в текст"), &link)) return;
    m_wb.editor().replaceSelection(link);
}

void Links::findInText() {
    QString link;
    if (!selected(QStringLiteral("Нет ссылок для поиска!"), &link)) return;
    auto* finder = m_wb.window()->findChild<FindCompanion*>(QStringLiteral("JvFindReplace3"));
    if (!finder) return;
    // findNext takes no arguments, so caret, text and direction are all set before it. The caret
    // goes to the top for a downward search over the whole text.
    m_wb.editor().setCaret(0, 0);
    finder->setFindText(link);
    finder->setSearchDown(true);
    finder->findNext();
}
