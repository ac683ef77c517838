/*
 * Keeps the lines in memory and mirrors them, numbered from 1, in a list widget that may be absent
 * or set later; error reports take the same path after showing their panel.
 */
#include "core/HistoryLog.h"
#include "platform/TextFile.h"

#include <QListWidget>

HistoryLog::HistoryLog(QListWidget* view, QObject* parent) : QObject(parent) {
    setView(view);
}

// Clears whatever the new widget held and refills it, so numbering continues without a gap.
void HistoryLog::setView(QListWidget* view) {
    m_view = view;
    if (!m_view) return;
    m_view->clear();
    for (int i = 0; i < m_lines.size(); ++i)
        m_view->addItem(QString::number(i + 1) + QStringLiteral(". ") + m_lines.at(i));
}

// The line is stored first, so the new count is its number.
void HistoryLog::append(const QString& text) {
    m_lines.append(text);
    if (m_view) {
        m_view->addItem(QString::number(m_lines.size()) + QStringLiteral(". ") + text);
        m_view->scrollToBottom();
    }
    emit appended(text);
}

bool HistoryLog::writeTo(const QString& path, QString* error) const {
    return TextFile::writeLines1251(path, m_lines, error);
}

ErrorConsole::ErrorConsole(QListWidget* view, QWidget* panel, QObject* parent)
    : HistoryLog(view, parent), m_panel(panel) {}

void ErrorConsole::report(const QString& text) {
    if (m_panel) m_panel->setVisible(true);
    append(text);
}
