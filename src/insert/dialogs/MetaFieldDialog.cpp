/*
 * Runs a dialog with one text field whose wording, meta name and length limit come from a Texts
 * value. The constructor builds the window from it, and OK sends markup() to the editor through
 * insertMeta(). A derived dialog needs only to pass its own Texts.
 */
#include "insert/dialogs/MetaFieldDialog.h"
#include "core/Workbench.h"
#include "insert/Primitives.h"
#include "insert/dialogs/DialogFrame.h"
#include "platform/Dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// Copies the struct but not the strings: m_texts.help and m_texts.name are read after
// construction, so the pointers must stay valid as long as the dialog does. String literals meet
// this.
MetaFieldDialog::MetaFieldDialog(Workbench& wb, QWidget* parent, const Texts& texts)
    : QDialog(parent), m_wb(wb), m_texts(texts) {
    DialogFrame::setUp(this, QString::fromLatin1(texts.form), QString::fromUtf8(texts.caption));
    auto* v = new QVBoxLayout(this);
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("Edit1"));
    // With 200 the field takes no more than 200 characters and a "Max=200" label appears beside
    // the caption; with 0 both are left out.
    if (texts.maxLength > 0) m_field->setMaxLength(texts.maxLength);
    auto* head = new QHBoxLayout;
    head->addWidget(DialogFrame::label(QString::fromUtf8(texts.label), m_field, this));
    head->addStretch();
    if (texts.maxLength > 0) {
        auto* max =
            DialogFrame::label(QStringLiteral("Max=") + QString::number(texts.maxLength), nullptr, this);
        max->setObjectName(QStringLiteral("LabelMax"));
        head->addWidget(max);
    }
    v->addLayout(head);
    v->addWidget(m_field);
    v->addStretch();

    const auto [help, ok, cancel] = DialogFrame::okCancelRow(this, v, QStringLiteral("SpeedButton7"));

    connect(help, &QToolButton::clicked, this,
            [this] { m_wb.dialogs().message(QString::fromUtf8(m_texts.help)); });
    connect(ok, &QPushButton::clicked, this, &MetaFieldDialog::insertMeta);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_field->setFocus();
    DialogFrame::fix(this, QSize(340, 110));
}

// The name is read as Latin-1, the field as typed: the name keywords with the field "a, b" gives
// name="keywords" content="a, b".
QString MetaFieldDialog::markup() const {
    return QStringLiteral("<meta name=\"") + QString::fromLatin1(m_texts.name) +
           QStringLiteral("\" content=\"") + m_field->text() + QStringLiteral("\">");
}

void MetaFieldDialog::insertMeta() {
    Primitives::InsertAtSelection(m_wb.editor(), markup());
    accept();
}
