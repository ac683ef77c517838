/*
 * Composes one meta tag from an attribute, a value and a content string and puts it into the
 * editor. The constructor builds the three inputs and wires the buttons. OK runs insertMeta(),
 * which takes the finished text from markup() and then closes the dialog, so Cancel leaves the
 * document as it was.
 */
#include "insert/dialogs/MetaDialog.h"
#include "core/Workbench.h"
#include "insert/Primitives.h"
#include "insert/dialogs/DialogFrame.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

MetaDialog::MetaDialog(Workbench& wb, QWidget* parent) : QDialog(parent), m_wb(wb) {
    DialogFrame::setUp(this, QStringLiteral("MetaF"), QStringLiteral("Вставка Meta"));
    auto* v = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    v->addLayout(grid);

    m_attribute = new QComboBox(this);
    m_attribute->setObjectName(QStringLiteral("ComboBox1"));
    m_attribute->setEditable(true);
    // The combo is editable, so any attribute can be typed; NoInsert keeps typed words out of the
    // drop-down list.
    m_attribute->setInsertPolicy(QComboBox::NoInsert);
    m_attribute->addItems({QStringLiteral("http-equiv"), QStringLiteral("name")});
    // Needed because adding items to an empty combo selects the first one, which would make
    // http-equiv the preset.
    m_attribute->setCurrentText(QStringLiteral("name"));
    grid->addWidget(DialogFrame::label(QStringLiteral("Аттрибут:"), m_attribute, this), 0, 0);
    grid->addWidget(m_attribute, 0, 1);
    m_value = new QLineEdit(this);
    m_value->setObjectName(QStringLiteral("Edit1"));
    grid->addWidget(DialogFrame::label(QStringLiteral("Значение:"), m_value, this), 1, 0);
    grid->addWidget(m_value, 1, 1);
    m_content = new QLineEdit(this);
    m_content->setObjectName(QStringLiteral("Edit2"));
    grid->addWidget(DialogFrame::label(QStringLiteral("Описание:"), m_content, this), 2, 0);
    grid->addWidget(m_content, 2, 1);
    v->addStretch();

    const auto [help, ok, cancel] = DialogFrame::okCancelRow(this, v, QStringLiteral("SpeedButton7"));

    connect(help, &QToolButton::clicked, this, &MetaDialog::showHelp);
    connect(ok, &QPushButton::clicked, this, &MetaDialog::insertMeta);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    DialogFrame::fix(this, QSize(330, 160));
}

// Reads the widgets afresh on each call. With name, robots and noindex in the three inputs the
// attributes come out as name="robots" content="noindex". Empty inputs still give their quotes.
QString MetaDialog::markup() const {
    return QStringLiteral("<meta ") + m_attribute->currentText() + QStringLiteral("=\"") + m_value->text() +
           QStringLiteral("\" content=\"") + m_content->text() + QStringLiteral("\">");
}

void MetaDialog::insertMeta() {
    Primitives::InsertAtSelection(m_wb.editor(), markup());
    accept();
}

void MetaDialog::showHelp() {
    m_wb.dialogs().message(QStringLiteral(
        "Специальная группа инструкций <META>, предназначена в основном для описания и индексирования "
        "документа "
        "поисковыми машинами. Все тэги META не видны при просмотре документа. Команды <META> вносятся в "
        "\"шапку\" "
        "гипертекстового документа - внутри блока <HEAD>...</HEAD>. Закрывающий тег </META> запрещен"));
}
