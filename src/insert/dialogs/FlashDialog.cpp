/*
 * Asks for the path and quality of a Flash movie and inserts the lines built from them into the
 * editor. The controls are the only state: lines() reads them at the moment of the call and adds
 * two addresses taken from the workbench. OK passes that result to the editor and closes the
 * dialog, while Cancel leaves the text alone.
 */
#include "insert/dialogs/FlashDialog.h"
#include "core/Workbench.h"
#include "insert/FlashAddresses.h"
#include "insert/Primitives.h"
#include "insert/SpecialCommands.h"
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

FlashDialog::FlashDialog(Workbench& wb, QWidget* parent) : QDialog(parent), m_wb(wb) {
    DialogFrame::setUp(this, QStringLiteral("FlashF"), QStringLiteral("Вставка Flash"));
    build();
    // Possible only after build(), which creates the field.
    m_path->setFocus();
    DialogFrame::fix(this, QSize(360, 130));
}

void FlashDialog::build() {
    auto* v = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    v->addLayout(grid);

    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("JvFilenameEdit1"));
    // A tool button never becomes a dialog's default button, so Enter in the path field still goes
    // to OK.
    auto* browseButton = new QToolButton(this);
    browseButton->setObjectName(QStringLiteral("SpeedButton1"));
    browseButton->setText(QStringLiteral("..."));
    browseButton->setToolTip(QStringLiteral("Обзор"));
    grid->addWidget(DialogFrame::label(QStringLiteral("Путь:"), m_path, this), 0, 0);
    grid->addWidget(m_path, 0, 1);
    grid->addWidget(browseButton, 0, 2);

    m_quality = new QComboBox(this);
    m_quality->setObjectName(QStringLiteral("ComboBox1"));
    m_quality->setEditable(true);
    // The user may type another quality; it is used as typed but not added to the list.
    m_quality->setInsertPolicy(QComboBox::NoInsert);
    m_quality->addItems({QStringLiteral("Low"), QStringLiteral("Medium"), QStringLiteral("High")});
    m_quality->setCurrentText(QStringLiteral("High"));
    grid->addWidget(DialogFrame::label(QStringLiteral("Качество:"), m_quality, this), 1, 0);
    grid->addWidget(m_quality, 1, 1, 1, 2);
    v->addStretch();

    // No help name is given, so row.help is null here and only the other two buttons are
    // connected.
    const DialogFrame::ButtonRow row = DialogFrame::okCancelRow(this, v);
    QPushButton* ok = row.ok;
    QPushButton* cancel = row.cancel;

    connect(browseButton, &QToolButton::clicked, this, &FlashDialog::browse);
    connect(ok, &QPushButton::clicked, this, &FlashDialog::insertFlash);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FlashDialog::browse() {
    Dialogs::FileSpec spec;
    spec.filter = QStringLiteral("Macromedia Flash (*.swf)");
    const QString path = m_wb.dialogs().openFile(spec);
    // An empty result means the choice was cancelled; a path typed earlier then stays.
    if (!path.isEmpty()) m_path->setText(path);
}

QStringList FlashDialog::lines() const {
    // Both texts are passed on as they stand, including an empty path or a quality outside the
    // list.
    return SpecialCommands::flashLines(m_path->text(), m_quality->currentText(),
                                       FlashAddresses::codebase(m_wb), FlashAddresses::pluginsPage(m_wb));
}

void FlashDialog::insertFlash() {
    Primitives::InsertLinesAtCaretLine(m_wb.editor(), lines());
    accept();
}
