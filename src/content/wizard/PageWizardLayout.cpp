// The wizard's controls, tab by tab, made in the order Tab visits them.
#include "content/wizard/CharsetLines.h"
#include "content/wizard/PageWizardDialog.h"
#include "content/wizard/SoundPreview.h"
#include "core/ColorButton.h"
#include "core/Icons.h"
#include "core/Workbench.h"
#include "insert/dialogs/DialogFrame.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char* const kTitleHelp =
    "Элемент TITLE не является частью отображаемого текста. Он может отображаться, например, как заголовок "
    "страницы или название окна. Только один TITLE может быть в документе. Элемент TITLE должен "
    "использоваться для идентификации содержимого документа. Поскольку пользователи часто обращаются к "
    "документам вне контекста, авторы должны предоставлять осмысленные заголовки. Таким образом, вместо "
    "такого заголовка, как \"Введение\", который не даёт достаточно информации о документе, авторы должны "
    "записать, например, так: \"Введение в HTML\". Название должно быть не более 40 символов, т.к. "
    "название, привышающее размер в 40 символов непомещается в строку заголовка окна браузера.";
const char* const kCharsetHelp =
    "Специальная группа инструкций <META>, предназначена в основном для описания и индексирования "
    "документа поисковыми машинами. Все тэги META не видны при просмотре документа. Команды <META> "
    "вносятся в \"шапку\" гипертекстового документа - внутри блока <HEAD>...</HEAD>. Закрывающий тег "
    "</META> запрещен";
const char* const kSoundHelp =
    "Тег <BGSOUND> служит для внедрения звуковых файлов на страницы в качестве фоновой музыки. Возможные "
    "форматы: wav, midi и некоторые другие. Закрывающий тег не требуется";

// One row of the colours tab: the object name of the colour button, the caption in front of it,
// and the object name of the button that switches the colour off. The names are plain ASCII and
// read as Latin-1, while the captions are Cyrillic and must be read as UTF-8.
struct ColourRow {
    const char* button;
    const char* label;
    const char* unset;
};
// The rows must stay in the order of PageFragments::Colour, because the row index is passed to
// colourChanged() and cast to that enum there. For example, row 2, "Ссылка:", sets Link, which is
// 2.
constexpr ColourRow kColourRows[PageFragments::ColourCount] = {
    {"COL1", "Фон:", "SpeedButton1"},
    {"JvOfficeColorButton1", "Текст:", "SpeedButton2"},
    {"JvOfficeColorButton2", "Ссылка:", "SpeedButton3"},
    {"JvOfficeColorButton3", "Посещенная ссылка:", "SpeedButton4"},
    {"JvOfficeColorButton4", "Активная ссылка:", "SpeedButton5"},
};

// The parent owns the button. With an icon the style has to be set as well, since a tool button
// shows only the icon by default and the text would be lost.
QToolButton* textButton(QWidget* parent, const char* name, const QString& text, const QString& icon = {}) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setAutoRaise(true);
    if (!icon.isEmpty()) {
        b->setIcon(Icons::get(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    return b;
}

QLineEdit* edit(QWidget* parent, const char* name, const QString& text = {}) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

QGroupBox* group(QWidget* parent, const char* name, const QString& caption) {
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(QString::fromLatin1(name));
    return g;
}

// Both bars of the sound tab start at 0, so the range passed in has to contain 0; QSlider would
// otherwise move the value to the nearest end. An arrow key moves the bar by 100 and a page step
// by 1000, so a range of 10000 takes ten page steps.
QSlider* trackBar(QWidget* parent, const char* name, int min, int max) {
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(min, max);
    s->setValue(0);
    s->setSingleStep(100);
    s->setPageStep(1000);
    s->setMinimumWidth(200);
    return s;
}

} // namespace

// Makes the controls once; later calls return at once, which is why setTitle() and run() can both
// call it and the fields keep their contents between runs.
void PageWizardDialog::build() {
    if (m_built) return;
    // Set before the controls exist, so until the sound tab is made it is the m_repeats test in
    // refreshFragments() that holds back an early refresh.
    m_built = true;
    auto* v = new QVBoxLayout(this);
    auto* header = new QLabel(QStringLiteral("Pagelor Page Wizard"), this);
    header->setObjectName(QStringLiteral("Label1"));
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    v->addWidget(header);
    auto* intro = new QLabel(QStringLiteral("Этот мастер поможет быстро создать нужную вам страницу."), this);
    intro->setObjectName(QStringLiteral("Label2"));
    v->addWidget(intro);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    // The page widgets are made without a parent; addTab() gives them to the tab widget, which
    // then owns them.
    m_tabs->addTab(buildMainTab(), QStringLiteral("Главные"));
    m_tabs->addTab(buildColoursTab(), QStringLiteral("Цвета и фон"));
    m_tabs->addTab(buildSoundTab(), QStringLiteral("Звук"));
    m_tabs->setCurrentIndex(0);
    v->addWidget(m_tabs);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* ok = DialogFrame::button(this, QStringLiteral("Button2"), QStringLiteral("OK"), true);
    QPushButton* close = DialogFrame::button(this, QStringLiteral("Button1"), QStringLiteral("Закрыть"));
    // Push buttons in a QDialog are auto-default, so with the focus on this one it would take
    // Enter over from the dialog's default button.
    close->setAutoDefault(false);
    buttons->addWidget(ok);
    buttons->addWidget(close);
    v->addLayout(buttons);
    DialogFrame::fixToLayout(this);

    connect(ok, &QPushButton::clicked, this, &PageWizardDialog::confirm);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // No field has reported a change yet, so this call gives the fragments their first values,
    // among them the first charset in the list and the repeat count "5".
    refreshFragments();
}

// Makes the title and charset fields. The signals are connected after the combo box is filled, so
// adding the items and choosing the first one does not run refreshFragments().
QWidget* PageWizardDialog::buildMainTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    auto* v = new QVBoxLayout(page);
    QGroupBox* box = group(page, "GroupBox1", QStringLiteral("Свойства страницы"));
    auto* grid = new QGridLayout(box);
    m_title = edit(box, "Edit1");
    m_title->setMinimumWidth(260);
    QToolButton* titleHelp = DialogFrame::helpButton(box, QStringLiteral("SpeedButton8"));
    grid->addWidget(DialogFrame::label(QStringLiteral("Заголовок:"), m_title, box), 0, 0);
    grid->addWidget(m_title, 0, 1);
    grid->addWidget(titleHelp, 0, 2);

    m_charset = new QComboBox(box);
    m_charset->setObjectName(QStringLiteral("ComboBox1"));
    // The user may type a charset, but NoInsert keeps typed text out of the list. Each keystroke
    // still reaches setCharset(), where a half-typed name matches nothing and leaves the earlier
    // choice in force.
    m_charset->setEditable(true);
    m_charset->setInsertPolicy(QComboBox::NoInsert);
    m_charset->addItems(CharsetLines::names());
    m_charset->setCurrentIndex(0);
    QToolButton* charsetHelp = DialogFrame::helpButton(box, QStringLiteral("SpeedButton9"));
    grid->addWidget(DialogFrame::label(QStringLiteral("Кодировка:"), m_charset, box), 1, 0);
    grid->addWidget(m_charset, 1, 1);
    grid->addWidget(charsetHelp, 1, 2);
    v->addWidget(box);
    v->addStretch();

    connect(m_title, &QLineEdit::textChanged, this, &PageWizardDialog::refreshFragments);
    connect(m_charset, &QComboBox::currentTextChanged, this, &PageWizardDialog::refreshFragments);
    connect(titleHelp, &QToolButton::clicked, this,
            [this] { m_wb.dialogs().message(QString::fromUtf8(kTitleHelp)); });
    connect(charsetHelp, &QToolButton::clicked, this,
            [this] { m_wb.dialogs().message(QString::fromUtf8(kCharsetHelp)); });
    return page;
}

// Makes one row per entry of kColourRows, a legend for the grey, and the background picture's path
// field. Being unused is not stored separately: a colour is off exactly while its button shows
// Colors::clMedGray.
QWidget* PageWizardDialog::buildColoursTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet2"));
    auto* v = new QVBoxLayout(page);
    QGroupBox* colours = group(page, "GroupBox2", QStringLiteral("Цвета"));
    auto* grid = new QGridLayout(colours);
    for (int i = 0; i < PageFragments::ColourCount; ++i) {
        const ColourRow& r = kColourRows[i];
        // Drops the colon at the end, so "Фон:" gives the button the caption "Фон", while the
        // label beside it keeps the colon.
        const QString caption = QString::fromUtf8(r.label).chopped(1);
        auto* b = new ColorButton(QString::fromLatin1(r.button), caption, Colors::clMedGray, &m_wb.dialogs(),
                                  colours);
        // Stored before the signal is connected, because colourChanged() looks the button up by
        // this index.
        m_colours[i] = b;
        QToolButton* unset = textButton(colours, r.unset, QStringLiteral("Не использовать"));
        grid->addWidget(DialogFrame::label(QString::fromUtf8(r.label), b, colours), i, 0);
        grid->addWidget(b, i, 1);
        grid->addWidget(unset, i, 2);
        // The index is captured by value; a reference to the loop variable would dangle once the
        // loop is over.
        connect(b, &ColorButton::colorChanged, this, [this, i] { colourChanged(i); });
        // Switching off only turns the button grey; colourChanged() and refreshFragments() both
        // take that grey to mean no attribute.
        connect(unset, &QToolButton::clicked, this, [b] { b->setColor(Colors::clMedGray); });
    }
    // The grey that stands for "not used".
    QPixmap grey(24, 14);
    // The same constant as the buttons' starting colour, so the legend matches an unused button.
    grey.fill(Colors::toQColor(Colors::clMedGray));
    {
        // The inner block ends the painter before the pixmap is handed to the label; a pixmap
        // should not be copied while a painter is still active on it.
        QPainter p(&grey);
        p.setPen(Qt::darkGray);
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height. For the
        // 24 by 14 pixmap the rectangle is shrunk to 23 by 13, which keeps the right and bottom
        // edges inside the picture.
        p.drawRect(grey.rect().adjusted(0, 0, -1, -1));
    }
    auto* swatch = new QLabel(colours);
    swatch->setObjectName(QStringLiteral("Shape1"));
    swatch->setPixmap(grey);
    auto* legend = new QHBoxLayout;
    legend->addWidget(swatch);
    legend->addWidget(DialogFrame::label(QStringLiteral("- Отключено"), nullptr, colours));
    legend->addStretch();
    // The colour rows fill grid rows 0 to 4, so ColourCount, 5, is the first free one; the legend
    // spans all three columns.
    grid->addLayout(legend, PageFragments::ColourCount, 0, 1, 3);
    v->addWidget(colours);

    QGroupBox* picture = group(page, "GroupBox3", QStringLiteral("Фоновой рисунок"));
    auto* row = new QGridLayout(picture);
    m_picture = edit(picture, "FilenameEdit1");
    QToolButton* browse = textButton(picture, "SpeedButton10", QStringLiteral("..."));
    browse->setToolTip(QStringLiteral("Выбрать рисунок"));
    // The caption stands above the field and spans two columns, leaving the whole width of the row
    // below to the path and its browse button.
    row->addWidget(DialogFrame::label(QStringLiteral("Путь к рисунку:"), m_picture, picture), 0, 0, 1, 2);
    row->addWidget(m_picture, 1, 0);
    row->addWidget(browse, 1, 1);
    v->addWidget(picture);
    v->addStretch();

    connect(m_picture, &QLineEdit::textChanged, this, &PageWizardDialog::refreshFragments);
    connect(browse, &QToolButton::clicked, this, &PageWizardDialog::choosePicture);
    return page;
}

// Makes the sound fields and the preview buttons. The play and stop buttons are connected straight
// to m_sound, which the constructor has already made by the time build() runs.
QWidget* PageWizardDialog::buildSoundTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet3"));
    auto* v = new QVBoxLayout(page);
    QGroupBox* box = group(page, "GroupBox4", QStringLiteral("Фоновая музыка"));
    auto* grid = new QGridLayout(box);
    m_soundPath = edit(box, "Edit2");
    QToolButton* browse = textButton(box, "SpeedButton6", QStringLiteral("..."));
    browse->setToolTip(QStringLiteral("Выбрать файл вручную"));
    QToolButton* help = DialogFrame::helpButton(box, QStringLiteral("SpeedButton7"));
    grid->addWidget(DialogFrame::label(QStringLiteral("Путь к файлу:"), m_soundPath, box), 0, 0);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_soundPath);
    pathRow->addWidget(browse);
    pathRow->addWidget(help);
    // The path and its buttons share one nested row across columns 1 and 2, so their width does
    // not decide that of the value column used by the sliders below.
    grid->addLayout(pathRow, 0, 1, 1, 2);

    auto* playRow = new QHBoxLayout;
    QToolButton* play = textButton(box, "SpeedButton11", QStringLiteral("Прослушать"),
                                   QStringLiteral("media-playback-start"));
    QToolButton* stop =
        textButton(box, "SpeedButton12", QStringLiteral("Остановить"), QStringLiteral("media-playback-stop"));
    playRow->addWidget(play);
    playRow->addWidget(stop);
    playRow->addStretch();
    grid->addLayout(playRow, 1, 1, 1, 2);

    // The range ends at 0, so the starting value puts the volume bar at its right end, while the
    // balance bar starts in the middle of its range.
    m_volume = trackBar(box, "TrackBar1", -10000, 0);
    m_volumeValue = DialogFrame::label(QStringLiteral("0"), nullptr, box);
    m_volumeValue->setObjectName(QStringLiteral("TrackBar1Position"));
    grid->addWidget(DialogFrame::label(QStringLiteral("Громкость:"), m_volume, box), 2, 0);
    grid->addWidget(m_volume, 2, 1);
    grid->addWidget(m_volumeValue, 2, 2);
    m_balance = trackBar(box, "TrackBar2", -10000, 10000);
    m_balanceValue = DialogFrame::label(QStringLiteral("0"), nullptr, box);
    m_balanceValue->setObjectName(QStringLiteral("TrackBar2Position"));
    grid->addWidget(DialogFrame::label(QStringLiteral("Баланс:"), m_balance, box), 3, 0);
    grid->addWidget(m_balance, 3, 1);
    grid->addWidget(m_balanceValue, 3, 2);
    // Wide enough for "-10000" so the bars do not move when the number grows.
    m_volumeValue->setMinimumWidth(m_volumeValue->fontMetrics().horizontalAdvance(QStringLiteral("-100000")));

    // The same count that resetSound() puts back.
    m_repeats = edit(box, "Edit3", QStringLiteral("5"));
    m_repeats->setMaximumWidth(80);
    QPushButton* reset = DialogFrame::button(box, QStringLiteral("Button3"), QStringLiteral("Сброс"));
    // Keeps Enter from pressing this button merely because it has the focus, which would discard
    // the sound settings.
    reset->setAutoDefault(false);
    grid->addWidget(DialogFrame::label(QStringLiteral("Кол-во повторов:"), m_repeats, box), 4, 0);
    auto* repeatRow = new QHBoxLayout;
    repeatRow->addWidget(m_repeats);
    repeatRow->addStretch();
    repeatRow->addWidget(reset);
    grid->addLayout(repeatRow, 4, 1, 1, 2);
    v->addWidget(box);
    v->addStretch();

    connect(m_soundPath, &QLineEdit::textChanged, this, &PageWizardDialog::refreshFragments);
    connect(m_repeats, &QLineEdit::textChanged, this, &PageWizardDialog::refreshFragments);
    // The label and the fragment follow the slider through this one handler, so resetSound() only
    // has to set the value. A slider already at 0 emits nothing, and its label then already reads
    // "0".
    connect(m_volume, &QSlider::valueChanged, this, [this](int value) {
        m_volumeValue->setText(QString::number(value));
        refreshFragments();
    });
    connect(m_balance, &QSlider::valueChanged, this, [this](int value) {
        m_balanceValue->setText(QString::number(value));
        refreshFragments();
    });
    connect(browse, &QToolButton::clicked, this, &PageWizardDialog::chooseSound);
    // Plays the file last given to setFile(), which chooseSound() does after a file is picked; the
    // button passes no path itself.
    connect(play, &QToolButton::clicked, m_sound, &SoundPreview::play);
    connect(stop, &QToolButton::clicked, m_sound, &SoundPreview::stop);
    connect(reset, &QPushButton::clicked, this, &PageWizardDialog::resetSound);
    connect(help, &QToolButton::clicked, this,
            [this] { m_wb.dialogs().message(QString::fromUtf8(kSoundHelp)); });
    return page;
}
