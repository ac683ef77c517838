/*
 * Builds a refresh meta tag from an interval and a choice between going to an address and
 * reloading the page. The choice lives in the m_goTo radio button alone: refreshAddress() uses it
 * to enable the address field and markup() to decide whether an address is written. OK inserts the
 * result and closes the dialog.
 */
#include "insert/dialogs/MetaRefreshDialog.h"
#include "core/Workbench.h"
#include "insert/Primitives.h"
#include "insert/dialogs/DialogFrame.h"
#include "platform/Dialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

MetaRefreshDialog::MetaRefreshDialog(Workbench& wb, QWidget* parent) : QDialog(parent), m_wb(wb) {
    DialogFrame::setUp(this, QStringLiteral("MetaRefreshF"),
                       QStringLiteral("Автоматическое переключение/обновление"));
    auto* v = new QVBoxLayout(this);

    auto* intervalRow = new QHBoxLayout;
    m_interval = new QLineEdit(QStringLiteral("10"), this);
    m_interval->setObjectName(QStringLiteral("Edit1"));
    m_interval->setMaxLength(200);
    intervalRow->addWidget(DialogFrame::label(QStringLiteral("Интервал:"), m_interval, this));
    intervalRow->addWidget(m_interval);
    intervalRow->addWidget(DialogFrame::label(QStringLiteral("секунд"), nullptr, this));
    intervalRow->addStretch();
    v->addLayout(intervalRow);

    auto* action = new QGroupBox(QStringLiteral("Действие:"), this);
    action->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QGridLayout(action);
    m_goTo = new QRadioButton(QStringLiteral("Переход по адресу"), action);
    m_goTo->setObjectName(QStringLiteral("RadioButton1"));
    // Sets the starting choice before the signal is connected, so no slot runs here; the
    // refreshAddress() call near the end of the constructor brings the address field into line.
    m_goTo->setChecked(true);
    m_address = new QLineEdit(action);
    m_address->setObjectName(QStringLiteral("Edit2"));
    m_reload = new QRadioButton(QStringLiteral("Обновить страницу"), action);
    m_reload->setObjectName(QStringLiteral("RadioButton2"));
    g->addWidget(m_goTo, 0, 0);
    g->addWidget(m_address, 0, 1);
    g->addWidget(m_reload, 1, 0, 1, 2);
    v->addWidget(action);
    v->addStretch();

    const auto [help, ok, cancel] = DialogFrame::okCancelRow(this, v, QStringLiteral("SpeedButton7"));

    // Listening to one button is enough: radio buttons with the same parent exclude each other, so
    // choosing either one toggles m_goTo.
    connect(m_goTo, &QRadioButton::toggled, this, &MetaRefreshDialog::refreshAddress);
    connect(help, &QToolButton::clicked, this, &MetaRefreshDialog::showHelp);
    connect(ok, &QPushButton::clicked, this, &MetaRefreshDialog::insertMeta);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    refreshAddress();
    DialogFrame::fix(this, QSize(360, 170));
}

void MetaRefreshDialog::refreshAddress() {
    // The address stays as typed while unused.
    m_address->setEnabled(m_goTo->isChecked());
}

// The interval opens the content value in both cases. With 10 and a.html, going to an address
// gives content="10;URL=a.html", while reloading gives content="10", which browsers take as a
// reload of the same page. An address typed earlier is left out when reloading is chosen.
QString MetaRefreshDialog::markup() const {
    const QString open = QStringLiteral("<meta http-equiv=\"refresh\" content=\"") + m_interval->text();
    if (m_goTo->isChecked())
        return open + QStringLiteral(";URL=") + m_address->text() + QStringLiteral("\">");
    return open + QStringLiteral("\">");
}

void MetaRefreshDialog::insertMeta() {
    Primitives::InsertAtSelection(m_wb.editor(), markup());
    accept();
}

void MetaRefreshDialog::showHelp() {
    m_wb.dialogs().message(QStringLiteral(
        "Используется для того, чтобы браузер автоматически переключался на новый адрес через x секунд"));
}
