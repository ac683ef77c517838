/*
 * Gathers the settings of a scrolling text line and writes them into the editor as one marquee
 * element. The constructor builds the controls at once, so setText() and markup() can be used at
 * any time after it. The direction takes a path of its own: refreshDirection() translates the
 * box's Russian caption into an English word kept in m_direction, and markup() uses that word. The
 * other values are read from their controls when markup() runs. OK inserts the result and closes
 * the dialog.
 */
#include "insert/dialogs/MarqueeDialog.h"
#include "core/ColorButton.h"
#include "core/Workbench.h"
#include "insert/Primitives.h"
#include "insert/dialogs/ColorAttribute.h"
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

namespace {

// A combo box that also takes free text. NoInsert keeps typed text out of the list when Enter is
// pressed, so the choices stay as given here.
QComboBox* editableBox(QWidget* parent, const QString& name, const QStringList& items,
                       const QString& current) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setCurrentText(current);
    return box;
}

} // namespace

MarqueeDialog::MarqueeDialog(Workbench& wb, QWidget* parent) : QDialog(parent), m_wb(wb) {
    DialogFrame::setUp(this, QStringLiteral("RunLineF"), QStringLiteral("Бегущая строка"));
    build();
    // The box got its first text before its signal was connected in build(), so the matching word
    // must be fetched by hand. Without this call the direction would stay empty until the user
    // changed the box.
    refreshDirection();
    DialogFrame::fix(this, QSize(330, 250));
}

void MarqueeDialog::build() {
    auto* v = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    v->addLayout(grid);
    int row = 0;
    // Puts one caption and its field on the next grid row. The row counter is shared through the
    // capture, so the order of the calls below is the order on screen.
    auto add = [&](const QString& caption, QWidget* field) {
        grid->addWidget(DialogFrame::label(caption, field, this), row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    };

    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("EditText"));
    add(QStringLiteral("Текст:"), m_text);
    m_type = editableBox(this, QStringLiteral("ComboBoxType"),
                         {QStringLiteral("Alternate"), QStringLiteral("Scroll"), QStringLiteral("Slide")},
                         QStringLiteral("Scroll"));
    add(QStringLiteral("Тип бегущей строки:"), m_type);
    m_textColor = new ColorButton(QStringLiteral("ColText"), QStringLiteral("Цвет текста"), Colors::clDefault,
                                  &m_wb.dialogs(), this, true);
    add(QStringLiteral("Цвет текста:"), m_textColor);
    m_background = new ColorButton(QStringLiteral("ColBg"), QStringLiteral("Цвет фона"), Colors::clWhite,
                                   &m_wb.dialogs(), this, true);
    add(QStringLiteral("Цвет фона:"), m_background);
    m_position = editableBox(this, QStringLiteral("ComboBoxPosition"),
                             {QStringLiteral("Влево"), QStringLiteral("Центр"), QStringLiteral("Вправо")},
                             QStringLiteral("Влево"));
    add(QStringLiteral("Направление:"), m_position);
    m_loop = new QLineEdit(QStringLiteral("50000"), this);
    m_loop->setObjectName(QStringLiteral("EditLoop"));
    add(QStringLiteral("Продолжительность:"), m_loop);
    v->addStretch();

    const auto [help, ok, cancel] = DialogFrame::okCancelRow(this, v, QStringLiteral("SpeedButton2"));

    connect(m_position, &QComboBox::currentTextChanged, this, &MarqueeDialog::refreshDirection);
    connect(help, &QToolButton::clicked, this, &MarqueeDialog::showHelp);
    connect(ok, &QPushButton::clicked, this, &MarqueeDialog::insertMarquee);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void MarqueeDialog::setText(const QString& text) {
    m_text->setText(text);
}

void MarqueeDialog::refreshDirection() {
    // Any other text (one being typed, say) keeps the word it had.
    const QString shown = m_position->currentText();
    // The comparison needs the whole caption. If the box showed "Вправо" and the user has typed
    // "Цен", the word is still Right; it becomes Center once "Центр" is complete.
    if (shown == QStringLiteral("Влево"))
        m_direction = QStringLiteral("Left");
    else if (shown == QStringLiteral("Центр"))
        m_direction = QStringLiteral("Center");
    else if (shown == QStringLiteral("Вправо"))
        m_direction = QStringLiteral("Right");
}

// Both colours are optional, and one without a value drops its whole attribute. With the starting
// type, direction and loop, no colours and the text Hi, the opening tag holds behavior="Scroll"
// direction="Left" loop="50000", and Hi follows it. Type and loop are written just as typed, since
// both fields accept free text.
QString MarqueeDialog::markup() const {
    // "Без цвета" leaves the colour out rather than writing white.
    const std::optional<QString> background = ColorAttribute::hex(*m_background, false);
    // The text colour goes into a style because marquee has an attribute for its background but
    // none for its text.
    const std::optional<QString> color = ColorAttribute::hex(*m_textColor, false);
    return QStringLiteral("<marquee behavior=\"") + m_type->currentText() + QStringLiteral("\"") +
           (background ? QStringLiteral(" bgcolor=\"") + *background + QStringLiteral("\"") : QString()) +
           QStringLiteral(" direction=\"") + m_direction + QStringLiteral("\" loop=\"") + m_loop->text() +
           QStringLiteral("\"") +
           (color ? QStringLiteral(" style=\"color: ") + *color + QStringLiteral(";\"") : QString()) +
           QStringLiteral(">") + m_text->text() + QStringLiteral("</marquee>");
}

// The element is built and inserted while the dialog is still open; accept() then ends the modal
// run.
void MarqueeDialog::insertMarquee() {
    Primitives::InsertAtSelection(m_wb.editor(), markup());
    accept();
}

void MarqueeDialog::showHelp() {
    m_wb.dialogs().message(QStringLiteral(
        "Элемент MARQUEE является ответом Microsoft на BLINK. MARQUEE заставляет текст не мигать, а "
        "прокручиваться либо перемещаться из стороны в сторону. Требуется закрывающий тег"));
}
