/*
 * Prepares a script element that either holds typed code or refers to a script file. The two
 * fields exclude each other: contentTyped() and fileTyped() each lock the other field, and reset()
 * frees both. On insertion a non-empty file field decides for the file form, otherwise the content
 * is written inline. The language word goes into the tag as typed and also selects its type.
 */
#include "insert/dialogs/ScriptDialog.h"
#include "core/Workbench.h"
#include "insert/Primitives.h"
#include "insert/dialogs/DialogFrame.h"
#include "platform/Codec.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ScriptDialog::ScriptDialog(Workbench& wb, QWidget* parent) : QDialog(parent), m_wb(wb) {
    DialogFrame::setUp(this, QStringLiteral("ScriptF"), QStringLiteral("Скрипт"));
    build();
    // Goes through setFieldEnabled() so that both fields start with the same colours a later reset
    // gives them.
    setFieldEnabled(m_file, true);
    setFieldEnabled(m_content, true);
    DialogFrame::fix(this, QSize(400, 330));
}

void ScriptDialog::build() {
    auto* v = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    v->addLayout(grid);

    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("ComboBox1"));
    m_language->setEditable(true);
    m_language->setInsertPolicy(QComboBox::NoInsert);
    m_language->addItems({QStringLiteral("JavaScript"), QStringLiteral("JavaScript1.1"),
                          QStringLiteral("JavaScript1.2"), QStringLiteral("JavaScript1.3"),
                          QStringLiteral("JavaScript1.4"), QStringLiteral("JavaScript1.5"),
                          QStringLiteral("VBScript")});
    m_language->setCurrentText(QStringLiteral("JavaScript"));
    grid->addWidget(DialogFrame::label(QStringLiteral("Язык:"), m_language, this), 0, 0);
    grid->addWidget(m_language, 0, 1, 1, 2);

    m_file = new QLineEdit(this);
    m_file->setObjectName(QStringLiteral("Edit1"));
    auto* browseButton = DialogFrame::button(this, QStringLiteral("Button1"), QStringLiteral("Обзор..."));
    // Push buttons in a dialog are auto-default in Qt, so without this Enter could open the file
    // choice instead of inserting. The reset button has it for the same reason.
    browseButton->setAutoDefault(false);
    grid->addWidget(DialogFrame::label(QStringLiteral("Файл  скрипта:"), m_file, this), 1, 0);
    grid->addWidget(m_file, 1, 1);
    grid->addWidget(browseButton, 1, 2);

    m_content = new QPlainTextEdit(this);
    m_content->setObjectName(QStringLiteral("Memo1"));
    m_content->setTabChangesFocus(true);
    v->addWidget(DialogFrame::label(QStringLiteral("Содержимое:"), m_content, this));
    v->addWidget(m_content, 1);

    auto* buttons = new QHBoxLayout;
    auto* resetButton = DialogFrame::button(this, QStringLiteral("Button4"), QStringLiteral("Сброс"));
    resetButton->setAutoDefault(false);
    buttons->addWidget(resetButton);
    buttons->addStretch();
    auto* insert = DialogFrame::button(this, QStringLiteral("Button2"), QStringLiteral("Вставить"), true);
    auto* cancel = DialogFrame::button(this, QStringLiteral("Button3"), QStringLiteral("Отмена"));
    buttons->addWidget(insert);
    buttons->addWidget(cancel);
    v->addLayout(buttons);

    connect(browseButton, &QPushButton::clicked, this, &ScriptDialog::browse);
    // textChanged also reports changes made by code, so clear() in reset() reaches contentTyped()
    // too.
    connect(m_content, &QPlainTextEdit::textChanged, this, &ScriptDialog::contentTyped);
    // textEdited reports the user's edits only. With textChanged, the clear() in contentTyped()
    // could call fileTyped() and lock the content field in the middle of typing.
    connect(m_file, &QLineEdit::textEdited, this, &ScriptDialog::fileTyped);
    connect(resetButton, &QPushButton::clicked, this, &ScriptDialog::reset);
    connect(insert, &QPushButton::clicked, this, &ScriptDialog::insertScript);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Sets the background along with the state: white when enabled, the button colour when locked. The
// colour is set for all palette groups, so a disabled field shows it as well.
void ScriptDialog::setFieldEnabled(QWidget* field, bool enabled) {
    field->setEnabled(enabled);
    QPalette pal = field->palette();
    pal.setColor(QPalette::Base, enabled ? QColor(Qt::white) : pal.color(QPalette::Active, QPalette::Button));
    field->setPalette(pal);
}

void ScriptDialog::browse() {
    Dialogs::FileSpec spec;
    spec.filter = QStringLiteral("JavaScript, Script, VBScript (*.js *.jsl *.vbs);;JavaScript (*.js);;"
                                 "Script (*.jsl);;VBScript (*.vbs)");
    const QString path = m_wb.dialogs().openFile(spec);
    if (path.isEmpty()) return;
    m_file->setText(path);
    // setText() does not emit textEdited, so the lock on the content field has to be applied by
    // hand.
    fileTyped();
}

// Clearing the file name matters as much as the lock, since insertScript() chooses its form by
// whether that field is empty.
void ScriptDialog::contentTyped() {
    m_file->clear();
    setFieldEnabled(m_file, false);
    setFieldEnabled(m_content, true);
}

// The content is locked but not erased; it is ignored on insertion as long as a file is named.
void ScriptDialog::fileTyped() {
    setFieldEnabled(m_content, false);
    setFieldEnabled(m_file, true);
}

void ScriptDialog::reset() {
    m_file->clear();
    m_content->clear();
    // Must follow the clearing: emptying a filled content field runs contentTyped(), which locks
    // the file field again.
    setFieldEnabled(m_file, true);
    setFieldEnabled(m_content, true);
}

// The comparison is exact, so JavaScript1.5 and any other typed word give javascript.
QString ScriptDialog::typeWord(const QString& language) {
    return language == QStringLiteral("VBScript") ? QStringLiteral("vbscript") : QStringLiteral("javascript");
}

QStringList ScriptDialog::contentLines(const QString& text) {
    // A line break at the very end ends the last line; it starts no new one.
    const QStringList lines = Codec::splitLines(text);
    // Keeps one blank line between the comment marks when nothing was typed, so an empty script
    // still inserts five lines.
    return lines.isEmpty() ? QStringList{QString()} : lines;
}

// Both forms share the opening part. JavaScript1.2 yields language="JavaScript1.2"
// type="text/javascript", and the file a.js then adds src="a.js".
void ScriptDialog::insertScript() {
    const QString language = m_language->currentText();
    const QString open = QStringLiteral("<script language=\"") + language +
                         QStringLiteral("\" type=\"text/") + typeWord(language) + QStringLiteral("\"");
    if (m_file->text().isEmpty()) {
        // The comment marks around the code hide it from browsers that do not know scripts; the
        // slashes before the closing mark make JavaScript skip that line.
        QStringList lines{open + QStringLiteral(">"), QStringLiteral("<!--")};
        lines += contentLines(m_content->toPlainText());
        lines << QStringLiteral("//-->") << QStringLiteral("</script>");
        Primitives::InsertLinesAtCaretLine(m_wb.editor(), lines);
    } else {
        // Without its closing tag a browser takes the rest of the page for script.
        Primitives::InsertAtSelection(m_wb.editor(), open + QStringLiteral(" src=\"") + m_file->text() +
                                                         QStringLiteral("\"></SCRIPT>"));
    }
    accept();
}
