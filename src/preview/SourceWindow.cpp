/*
 * Shows a page's markup in an unwrapped, fixed-width text box that fills the dialog; one window
 * can serve many pages, since showSource replaces both title and text.
 */
#include "preview/SourceWindow.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

SourceWindow::SourceWindow(QWidget* parent) : QDialog(parent), m_text(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("SourceWindow"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    resize(720, 520);
}

void SourceWindow::showSource(const QString& title, const QString& text) {
    setWindowTitle(title);
    m_text->setPlainText(text);
    // show() does not bring forward a window that is already open, hence the two calls after it.
    show();
    raise();
    activateWindow();
}

QString SourceWindow::text() const {
    return m_text->toPlainText();
}
