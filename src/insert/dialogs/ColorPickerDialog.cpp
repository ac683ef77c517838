/*
 * Shows one colour in three forms (a painted swatch, its HTML text and a decimal number) and puts
 * the HTML text into the editor. The colour, its text and a flag for a leading '#' make up the
 * state. offer() and change() replace them and then call showColor(), which copies them to the
 * controls. OK inserts the stored text, so spelling taken from the page survives unless another
 * colour is chosen.
 */
#include "insert/dialogs/ColorPickerDialog.h"
#include "core/LinkButton.h"
#include "core/Workbench.h"
#include "insert/HexColor.h"
#include "insert/Primitives.h"
#include "insert/dialogs/DialogFrame.h"
#include "insert/dialogs/HelpPage.h"
#include "platform/AppPaths.h"
#include "platform/Colors.h"
#include "platform/Dialogs.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

ColorPickerDialog::ColorPickerDialog(Workbench& wb, QWidget* parent) : QDialog(parent), m_wb(wb) {
    DialogFrame::setUp(this, QStringLiteral("ColorDetectF"), QStringLiteral("Цвет"));
    // The order matters: showColor() writes to widgets that build() creates, and fix() measures
    // the finished layout.
    build();
    showColor();
    DialogFrame::fix(this, QSize(250, 150));
}

void ColorPickerDialog::build() {
    auto* v = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    v->addLayout(grid);

    m_swatch = new QFrame(this);
    m_swatch->setObjectName(QStringLiteral("Shape1"));
    m_swatch->setFrameShape(QFrame::Box);
    m_swatch->setFixedSize(40, 20);
    // Without this the frame would not paint the Window colour that showColor() sets in its
    // palette.
    m_swatch->setAutoFillBackground(true);
    auto* change = new LinkButton(QStringLiteral("Label2"), QStringLiteral("Изменить"), true, this);
    // Reachable from the keyboard as well.
    change->setFocusPolicy(Qt::TabFocus);
    auto* swatchRow = new QHBoxLayout;
    swatchRow->addWidget(m_swatch);
    swatchRow->addWidget(change);
    swatchRow->addStretch();
    grid->addWidget(DialogFrame::label(QStringLiteral("Распознанный цвет -"), nullptr, this), 0, 0);
    grid->addLayout(swatchRow, 0, 1);

    m_html = new QLineEdit(this);
    m_html->setObjectName(QStringLiteral("Edit1"));
    // Read-only, yet the text can still be selected and copied.
    m_html->setReadOnly(true);
    m_html->setFrame(false);
    grid->addWidget(DialogFrame::label(QStringLiteral("HTML -"), m_html, this), 1, 0);
    grid->addWidget(m_html, 1, 1);
    m_rgb = new QLineEdit(this);
    m_rgb->setObjectName(QStringLiteral("Edit2"));
    m_rgb->setReadOnly(true);
    grid->addWidget(DialogFrame::label(QStringLiteral("RGB -"), m_rgb, this), 2, 0);
    grid->addWidget(m_rgb, 2, 1);
    v->addStretch();

    // The names bind by position, so they must follow the field order of ButtonRow: help, ok,
    // cancel.
    const auto [help, ok, cancel] = DialogFrame::okCancelRow(this, v, QStringLiteral("SpeedButton9"));

    connect(change, &QPushButton::clicked, this, &ColorPickerDialog::change);
    connect(help, &QToolButton::clicked, this, &ColorPickerDialog::showHelp);
    connect(ok, &QPushButton::clicked, this, &ColorPickerDialog::insertColor);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ColorPickerDialog::offer(const QString& text) {
    // The usual form in pages carries a '#'; the text put back keeps it.
    const bool hash = text.size() == 7 && text.startsWith(QLatin1Char('#'));
    // For "#FF8000" the parser gets "FF8000", while m_text keeps all seven characters and m_hash
    // becomes true. A '#' on text of another length is passed on with the rest.
    const std::optional<QColor> c = HexColor::parse(hash ? text.mid(1) : text);
    // Leaves before anything is assigned, so colour, text and flag stay consistent with each other
    // when the text is no colour.
    if (!c) return;
    m_color = *c;
    m_text = text;
    m_hash = hash;
    showColor();
}

void ColorPickerDialog::change() {
    const std::optional<QColor> chosen = m_wb.dialogs().color(m_color);
    // A cancelled choice keeps the current colour and also the original spelling of its text.
    if (!chosen || !chosen->isValid()) return;
    m_color = *chosen;
    m_text = (m_hash ? QStringLiteral("#") : QString()) + HexColor::fromColor(m_color);
    showColor();
}

void ColorPickerDialog::showColor() {
    m_html->setText(m_text);
    m_rgb->setText(QString::number(Colors::fromQColor(m_color)));
    // Works on a copy of the palette, so only the Window role changes; setting it back repaints
    // the swatch.
    QPalette pal = m_swatch->palette();
    pal.setColor(QPalette::Window, m_color);
    m_swatch->setPalette(pal);
}

void ColorPickerDialog::insertColor() {
    // Inserts m_text rather than formatting m_color again, which is what preserves letter case and
    // '#'.
    Primitives::InsertAtSelection(m_wb.editor(), m_text);
    accept();
}

void ColorPickerDialog::showHelp() {
    HelpPage::open(m_wb, AppPaths::dataFile(QStringLiteral("HlpColor.htm")));
}
