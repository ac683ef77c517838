/*
 * Builds a font tag around the editor's selection from a face, size, colour and twelve style
 * boxes. Changes of size and colour are turned at once into ready attribute fragments, while the
 * face and the boxes are read when markup() runs. The preview follows the face, the colour and the
 * first four styles. OK passes the selected text through markup() and puts the result in its
 * place.
 */
#include "insert/dialogs/FontDialog.h"
#include "core/ColorButton.h"
#include "core/EditorSurface.h"
#include "core/Workbench.h"
#include "insert/Primitives.h"
#include "insert/dialogs/ColorAttribute.h"
#include "insert/dialogs/DialogFrame.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The style boxes in nesting order: the first ticked one ends up innermost.
struct Style {
    // Object name of the check box; like the tags it is read as Latin-1, whereas the caption is
    // UTF-8.
    const char* name;
    const char* caption;
    const char* open;
    const char* close;
};
// The order carries meaning in three places: the nesting in markup(), the position in the grid,
// and the first four entries, which refreshPreview() addresses by index as bold, italic, underline
// and strikeout.
constexpr Style kStyles[FontDialog::kStyleBoxes] = {
    {"CheckBox1", "Жирный", "<b>", "</b>"},          {"CheckBox2", "Курсив", "<i>", "</i>"},
    {"CheckBox3", "Подчеркнутый", "<u>", "</u>"},    {"CheckBox4", "Зачеркнутый", "<strike>", "</strike>"},
    {"CheckBox5", "Blink", "<Blink>", "</Blink>"},   {"CheckBox6", "Strong", "<Strong>", "</Strong>"},
    {"CheckBox7", "Superscript", "<sup>", "</sup>"}, {"CheckBox8", "Subscript", "<sub>", "</sub>"},
    {"CheckBox9", "Sample", "<samp>", "</samp>"},    {"CheckBox10", "Variable", "<var>", "</var>"},
    {"CheckBox11", "Code", "<code>", "</code>"},     {"CheckBox12", "Typed", "<tt>", "</tt>"},
};

const QString kDefaultFace = QStringLiteral("MS Sans Serif");
// Both the text shown in the list and the value refreshSize() compares with to leave the size
// attribute out.
const QString kDefaultSize = QStringLiteral("По умолчанию");

QStringList faces() {
    QStringList list = QFontDatabase::families();
    // The default face is offered even where it is not installed. The comparison ignores case, so
    // a family spelled differently is not listed twice.
    if (!list.contains(kDefaultFace, Qt::CaseInsensitive)) list.append(kDefaultFace);
    list.sort(Qt::CaseInsensitive);
    return list;
}

} // namespace

FontDialog::FontDialog(Workbench& wb, QWidget* parent) : QDialog(parent), m_wb(wb) {
    DialogFrame::setUp(this, QStringLiteral("FontF"), QStringLiteral("Шрифт..."));
    build();
    // build() sets the starting values before it connects the signals, so no handler has run yet.
    // These calls bring the fragments and the preview into line with the controls.
    refreshSize();
    refreshColor();
    refreshPreview();
    DialogFrame::fix(this, QSize(390, 330));
}

void FontDialog::build() {
    auto* v = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    v->addLayout(grid);

    m_face = new QComboBox(this);
    m_face->setObjectName(QStringLiteral("JvFontComboBox1"));
    // Editable: a page names the fonts its readers have, which need not be installed here.
    m_face->setEditable(true);
    // A face typed by hand is used but does not join the list.
    m_face->setInsertPolicy(QComboBox::NoInsert);
    m_face->addItems(faces());
    m_face->setCurrentText(kDefaultFace);
    m_face->setMinimumWidth(180);
    grid->addWidget(DialogFrame::label(QStringLiteral("Шрифт:"), m_face, this), 0, 0);
    grid->addWidget(m_face, 1, 0);

    m_size = new QComboBox(this);
    m_size->setObjectName(QStringLiteral("ComboBox1"));
    m_size->setEditable(true);
    m_size->setInsertPolicy(QComboBox::NoInsert);
    m_size->addItems({kDefaultSize, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                      QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                      QStringLiteral("+4"), QStringLiteral("+3"), QStringLiteral("+2"), QStringLiteral("+1"),
                      QStringLiteral("-1"), QStringLiteral("-2"), QStringLiteral("-3"),
                      QStringLiteral("-4")});
    m_size->setCurrentText(kDefaultSize);
    grid->addWidget(DialogFrame::label(QStringLiteral("Размер:"), m_size, this), 0, 1);
    grid->addWidget(m_size, 1, 1);

    // The button starts with clMedGray, the same colour the button beside it puts back to mean
    // that no colour is used.
    m_color = new ColorButton(QStringLiteral("COL1"), QStringLiteral("Цвет"), Colors::clMedGray,
                              &m_wb.dialogs(), this);
    auto* unset = DialogFrame::flatButton(this, QStringLiteral("SpeedButton1"),
                                          QStringLiteral("Не использовать"), QStringLiteral("edit-clear"));
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(m_color);
    colorRow->addWidget(unset);
    colorRow->addStretch();
    grid->addWidget(DialogFrame::label(QStringLiteral("Цвет:"), m_color, this), 0, 2);
    grid->addLayout(colorRow, 1, 2);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Shape1"));
    frame->setFrameShape(QFrame::Box);
    frame->setMinimumHeight(48);
    auto* fv = new QVBoxLayout(frame);
    m_preview = new QLabel(QStringLiteral("АаБбВвЯя AaBbYyZz 0123456789 .,:;!?"), frame);
    m_preview->setObjectName(QStringLiteral("LabelPreview"));
    m_preview->setAlignment(Qt::AlignCenter);
    fv->addWidget(m_preview);
    v->addWidget(frame);

    auto* group = new QGroupBox(QStringLiteral("Начертание"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QGridLayout(group);
    for (int i = 0; i < kStyleBoxes; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(kStyles[i].caption), group);
        box->setObjectName(QString::fromLatin1(kStyles[i].name));
        // Fills the grid column by column, four boxes in each of three columns: index 5, Strong,
        // goes to row 1, column 1.
        g->addWidget(box, i % 4, i / 4);
        m_styles[i] = box;
        // Only the first four styles have a counterpart in QFont, so the other boxes need not
        // refresh the preview.
        if (i < 4) connect(box, &QCheckBox::toggled, this, &FontDialog::refreshPreview);
    }
    v->addWidget(group);

    // Bound by position: the order must match the fields of ButtonRow.
    const auto [help, ok, cancel] = DialogFrame::okCancelRow(this, v, QStringLiteral("Button3"));

    connect(m_face, &QComboBox::currentTextChanged, this, &FontDialog::refreshPreview);
    // Only the fragment is refreshed, because the preview does not depict the size.
    connect(m_size, &QComboBox::currentTextChanged, this, &FontDialog::refreshSize);
    // A colour change affects both the tag and the preview, so both are refreshed.
    connect(m_color, &ColorButton::colorChanged, this, [this] {
        refreshColor();
        refreshPreview();
    });
    connect(unset, &QToolButton::clicked, this, [this] { m_color->setColor(Colors::clMedGray); });
    connect(help, &QToolButton::clicked, this, &FontDialog::showHelp);
    connect(ok, &QPushButton::clicked, this, &FontDialog::insertFont);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FontDialog::refreshSize() {
    const QString size = m_size->currentText();
    // The fragment begins with a space so that it can be appended directly to the face attribute.
    // Choosing +2 gives a size attribute with the value +2; the default entry gives an empty
    // fragment.
    m_sizeFragment =
        size == kDefaultSize ? QString() : QStringLiteral(" size=\"") + size + QStringLiteral("\"");
}

void FontDialog::refreshColor() {
    const std::optional<QString> hex = ColorAttribute::hex(*m_color, true);
    // No value from ColorAttribute::hex means no colour attribute at all, rather than an empty
    // one.
    m_colorFragment = hex ? QStringLiteral(" color=\"") + *hex + QStringLiteral("\"") : QString();
}

void FontDialog::refreshPreview() {
    // Two points above the dialog's own font: with the 8 points from setUp() the sample is shown
    // at 10.
    QFont f(m_face->currentText(), font().pointSize() + 2);
    f.setBold(m_styles[0]->isChecked());
    f.setItalic(m_styles[1]->isChecked());
    f.setUnderline(m_styles[2]->isChecked());
    f.setStrikeOut(m_styles[3]->isChecked());
    m_preview->setFont(f);
    // "Не использовать" shows the text in its ordinary colour.
    QPalette pal = palette();
    if (ColorAttribute::hex(*m_color, true)) pal.setColor(QPalette::WindowText, m_color->effectiveColor());
    m_preview->setPalette(pal);
}

QString FontDialog::markup(const QString& text) const {
    // The font tag is the innermost layer, directly around the text. The face is written every
    // time; size and colour appear only when their fragments are not empty.
    QString t = QStringLiteral("<font face=\"") + m_face->currentText() + QStringLiteral("\"") +
                m_sizeFragment + m_colorFragment + QStringLiteral(">") + text + QStringLiteral("</font>");
    // Each ticked box wraps everything built so far. With Bold and Italic ticked, b encloses the
    // font tag and i encloses b, so the closing tags come out in the reverse order of the opening
    // ones.
    for (int i = 0; i < kStyleBoxes; ++i)
        if (m_styles[i]->isChecked())
            t = QString::fromLatin1(kStyles[i].open) + t + QString::fromLatin1(kStyles[i].close);
    return t;
}

void FontDialog::insertFont() {
    EditorSurface& ed = m_wb.editor();
    // The selection is read before it is replaced; with nothing selected the tag pair encloses
    // empty text.
    Primitives::InsertAtSelection(ed, markup(ed.selectedText()));
    accept();
}

void FontDialog::showHelp() {
    m_wb.dialogs().message(QStringLiteral(
        "Тег <font> определяет выводимый шрифт, его цвет и размер. Закрывающий тег требуется"));
}
