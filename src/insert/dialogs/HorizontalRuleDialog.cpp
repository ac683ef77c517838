/*
 * Composes a horizontal rule tag from the dialog's controls and inserts it into the editor.
 * Height, width and colour are kept as ready attribute fragments, which refreshFragments()
 * rebuilds together whenever one of those controls changes. Alignment and shading have no
 * fragment: markup() reads them directly and joins all the parts. OK inserts the result and closes
 * the dialog.
 */
#include "insert/dialogs/HorizontalRuleDialog.h"
#include "core/ColorButton.h"
#include "core/Workbench.h"
#include "insert/Primitives.h"
#include "insert/dialogs/ColorAttribute.h"
#include "insert/dialogs/DialogFrame.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

HorizontalRuleDialog::HorizontalRuleDialog(Workbench& wb, QWidget* parent) : QDialog(parent), m_wb(wb) {
    DialogFrame::setUp(this, QStringLiteral("HorizRazdF"), QStringLiteral("Разделитель"));
    build();
    // The starting texts are set before the signals are connected, so without this call the
    // initial height 3 and width 100 would be missing from the tag until a field was edited.
    refreshFragments();
    DialogFrame::fix(this, QSize(260, 240));
}

void HorizontalRuleDialog::build() {
    auto* v = new QVBoxLayout(this);

    auto* sizeBox = new QGroupBox(QStringLiteral("Размер:"), this);
    sizeBox->setObjectName(QStringLiteral("GroupBox1"));
    auto* sg = new QGridLayout(sizeBox);
    // The text field accepts anything; what is typed goes into the tag without a check for a
    // number.
    m_height = new QLineEdit(QStringLiteral("3"), sizeBox);
    m_height->setObjectName(QStringLiteral("Edit2"));
    m_width = new QLineEdit(QStringLiteral("100"), sizeBox);
    m_width->setObjectName(QStringLiteral("Edit1"));
    m_width->setToolTip(QStringLiteral("Если использовать в процентах, то добавьте знак %"));
    sg->addWidget(DialogFrame::label(QStringLiteral("Высота:"), m_height, sizeBox), 0, 0);
    sg->addWidget(m_height, 0, 1);
    sg->addWidget(DialogFrame::label(QStringLiteral("Ширина:"), m_width, sizeBox), 1, 0);
    sg->addWidget(m_width, 1, 1);
    v->addWidget(sizeBox);

    auto* grid = new QGridLayout;
    // Starts with clMedGray, the colour the button beside it restores for "not used".
    m_color = new ColorButton(QStringLiteral("COL1"), QStringLiteral("Цвет"), Colors::clMedGray,
                              &m_wb.dialogs(), this);
    auto* unset = DialogFrame::flatButton(this, QStringLiteral("SpeedButton1"),
                                          QStringLiteral("Не использовать"), QStringLiteral("edit-clear"));
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(m_color);
    colorRow->addWidget(unset);
    colorRow->addStretch();
    grid->addWidget(DialogFrame::label(QStringLiteral("Цвет:"), m_color, this), 0, 0);
    grid->addLayout(colorRow, 0, 1);
    m_align = new QComboBox(this);
    m_align->setObjectName(QStringLiteral("ComboBox1"));
    m_align->setEditable(true);
    // Another alignment can be typed and is used as it stands, without being added to the list.
    m_align->setInsertPolicy(QComboBox::NoInsert);
    m_align->addItems({QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")});
    m_align->setCurrentText(QStringLiteral("Center"));
    grid->addWidget(DialogFrame::label(QStringLiteral("Выравнивание:"), m_align, this), 1, 0);
    grid->addWidget(m_align, 1, 1);
    v->addLayout(grid);

    m_noShade = new QCheckBox(QStringLiteral("Линия без тени"), this);
    m_noShade->setObjectName(QStringLiteral("CheckBox1"));
    v->addWidget(m_noShade);
    v->addStretch();

    // The order of the names must match the fields of ButtonRow, since they bind by position.
    const auto [help, ok, cancel] = DialogFrame::okCancelRow(this, v, QStringLiteral("SpeedButton9"));

    // Alignment and the shade box are not connected here because markup() reads them when it is
    // called.
    connect(m_height, &QLineEdit::textChanged, this, &HorizontalRuleDialog::refreshFragments);
    connect(m_width, &QLineEdit::textChanged, this, &HorizontalRuleDialog::refreshFragments);
    connect(m_color, &ColorButton::colorChanged, this, &HorizontalRuleDialog::refreshFragments);
    connect(unset, &QToolButton::clicked, this, [this] { m_color->setColor(Colors::clMedGray); });
    connect(help, &QToolButton::clicked, this, &HorizontalRuleDialog::showHelp);
    connect(ok, &QPushButton::clicked, this, &HorizontalRuleDialog::insertRule);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void HorizontalRuleDialog::refreshFragments() {
    const QString height = m_height->text(), width = m_width->text();
    // Each fragment brings its own leading space, and an emptied field drops its attribute
    // altogether. A height of 3 gives " size=3" and a width of 50% gives " width=50%", both
    // without quotes.
    m_sizeFragment = height.isEmpty() ? QString() : QStringLiteral(" size=") + height;
    m_widthFragment = width.isEmpty() ? QString() : QStringLiteral(" width=") + width;
    // Without a value the colour attribute is left out.
    const std::optional<QString> hex = ColorAttribute::hex(*m_color, true);
    m_colorFragment = hex ? QStringLiteral(" color=\"") + *hex + QStringLiteral("\"") : QString();
}

QString HorizontalRuleDialog::markup() const {
    // With the starting height, width and alignment the tag begins with align=Center size=3
    // width=100. The last piece also supplies the closing bracket, with or without noshade, so
    // anything added to the tag must come before it.
    return QStringLiteral("<HR align=") + m_align->currentText() + m_sizeFragment + m_widthFragment +
           m_colorFragment + (m_noShade->isChecked() ? QStringLiteral(" noshade>") : QStringLiteral(">"));
}

void HorizontalRuleDialog::insertRule() {
    // A rule encloses no text, so unlike a paired tag it does not take up the selected text.
    Primitives::InsertAtSelection(m_wb.editor(), markup());
    accept();
}

void HorizontalRuleDialog::showHelp() {
    m_wb.dialogs().message(QStringLiteral("Тег <HR> добавляет в HTML документ горизонтальную линию. Перед и "
                                          "после линии помещается пустая строка"));
}
