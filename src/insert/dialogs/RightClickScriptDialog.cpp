/*
 * Inserts a ready-made script after putting the user's message into it. The script text is not
 * kept here: lines() fetches it from the command table and swaps one line. OK passes the result to
 * the editor by way of insertScript() and closes the dialog.
 */
#include "insert/dialogs/RightClickScriptDialog.h"
#include "core/Workbench.h"
#include "insert/CommandTable.h"
#include "insert/Primitives.h"
#include "insert/dialogs/DialogFrame.h"
#include "platform/Dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

RightClickScriptDialog::RightClickScriptDialog(Workbench& wb, QWidget* parent) : QDialog(parent), m_wb(wb) {
    DialogFrame::setUp(this, QStringLiteral("JSRightButton"),
                       QStringLiteral("Скрипт отключения контекстного меню"));
    build();
    // Follows build(), which creates the field.
    m_message->setFocus();
    DialogFrame::fix(this, QSize(330, 110));
}

void RightClickScriptDialog::build() {
    auto* v = new QVBoxLayout(this);
    m_message = new QLineEdit(QStringLiteral("Забудь о правой кнопке"), this);
    m_message->setObjectName(QStringLiteral("Edit1"));
    v->addWidget(DialogFrame::label(QStringLiteral("Текст сообщения:"), m_message, this));
    v->addWidget(m_message);
    v->addStretch();

    const auto [help, ok, cancel] = DialogFrame::okCancelRow(this, v, QStringLiteral("SpeedButton7"));

    connect(help, &QToolButton::clicked, this, &RightClickScriptDialog::showHelp);
    connect(ok, &QPushButton::clicked, this, &RightClickScriptDialog::insertScript);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Static and free of widgets, so the script can be made without opening the dialog. An unknown
// command gives an empty list.
QStringList RightClickScriptDialog::lines(const QString& message) {
    // The command's own lines, with the message line made from this message.
    QStringList out;
    const CommandTable::Row* row = CommandTable::find("N124Click");
    if (!row) return out;
    for (const char* line : row->lines)
        out.append(QString::fromUtf8(line));
    // The message declaration is the second line of the table row, so the row must keep it there.
    // The message Нет turns it into var message="Нет"; and the size test covers a row too short to
    // have that line.
    if (out.size() > 1) out[1] = QStringLiteral("var message=\"") + message + QStringLiteral("\";");
    return out;
}

// Goes in as whole lines at the caret line, unlike the meta dialogs, which insert at the
// selection.
void RightClickScriptDialog::insertScript() {
    Primitives::InsertLinesAtCaretLine(m_wb.editor(), lines(m_message->text()));
    accept();
}

void RightClickScriptDialog::showHelp() {
    m_wb.dialogs().message(QStringLiteral(
        "Скрипт, лишающий возможности нажать на правую кнопку для просмотра контекстного меню"));
}
