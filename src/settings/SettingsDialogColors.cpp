// The pages "Подсветка синтакиса" and "Оформление": highlighting, token colours, the preview,
// the current-line colour, tab position, hints, library tabs and the colour schemes.
#include "core/BalloonHint.h"
#include "core/ColorButton.h"
#include "core/EditorSurface.h"
#include "core/Workbench.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "settings/MainItems.h"
#include "settings/SettingsDialog.h"
#include "settings/SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <Qsci/qsciscintilla.h>

using Token = EditorSurface::Token;
using Highlighter = EditorSurface::Highlighter;

namespace {
struct ColRow {
    const char* name;
    const char* label;
    const char* palette;
    Token token;
    bool onClick; // reacts to a click on the button, not to a colour change
};
const ColRow kCols[] = {
    {"COL1", "Обычный текст:", "Обычный текст", Token::PlainText, true},
    {"COL2", "Скрипты:", "Скрипты", Token::ReservedWord, true},
    {"COL3", "Значение:", "Обозначения", Token::String, true},
    {"COL4", "Обозначение:", "Обозначения", Token::Identifier, true},
    {"COL5", "Комментарий:", "Обозначения", Token::Comment, false},
    {"COL6", "Цифры:", "Обозначения", Token::Number, false},
    {"COL7", "Символы:", "Обозначения", Token::Symbol, false},
};

const char* const kPreviewLines[] = {
    "<!DOCTYPE html PUBLIC\"-//W3C//DTD ",
    "HTML 4.01 Transitional//EN\">",
    "<html>",
    "<body link=\"FFFF00\">",
    "Обычный текст <!--Комментарий-->",
    "<b>HTML Editor</b>",
    "</body>",
    "</html>",
};
} // namespace

QWidget* SettingsDialog::buildPageSyntax() {
    auto* page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("OptionsPageSyntax"));
    auto* v = new QVBoxLayout(page);
    QCheckBox* use = checkBox("CheckBox1", QStringLiteral("Использовать"), page);
    connect(use, &QCheckBox::toggled, this, &SettingsDialog::onSyntaxSwitch);
    v->addWidget(use);

    auto* group = reg(new QGroupBox(QStringLiteral("Подсветка HTML"), page), QStringLiteral("GroupBox20"));
    auto* g = new QGridLayout(group);
    g->setVerticalSpacing(2);
    g->addWidget(new QLabel(QStringLiteral("Тип подсветки:"), group), 0, 0);
    auto* lang = new QComboBox(group);
    lang->setEditable(true);
    lang->setInsertPolicy(QComboBox::NoInsert);
    lang->addItems({QStringLiteral("HTML"), QStringLiteral("Java"), QStringLiteral("JavaScript"),
                    QStringLiteral("Perl"), QStringLiteral("PHP"), QStringLiteral("SQL")});
    reg(lang, QStringLiteral("ComboBox1"));
    // Only a change by the user runs the language choice. A typed text reaches the store only
    // after textEdited, so the choice writes it first.
    auto choose = [this](const QString& text) {
        m_store.setSyntaxType(text);
        onLanguage();
    };
    connect(lang, &QComboBox::textActivated, this, choose);
    connect(lang->lineEdit(), &QLineEdit::textEdited, this, choose);
    g->addWidget(lang, 0, 1);
    auto* reset = reg(new QPushButton(QStringLiteral("По умолчанию"), group), QStringLiteral("JvXPButton14"));
    connect(reset, &QPushButton::clicked, this, &SettingsDialog::resetSyntaxColors);
    g->addWidget(reset, 0, 2);

    for (int i = 0; i < 7; ++i) {
        const ColRow& r = kCols[i];
        auto* b = reg(new ColorButton(QString::fromLatin1(r.name), QString::fromUtf8(r.palette),
                                      storedColor(r.name), &m_wb.dialogs(), group),
                      QString::fromLatin1(r.name));
        g->addWidget(new QLabel(QString::fromUtf8(r.label), group), 1 + i / 2, (i % 2) * 2 == 0 ? 0 : 2,
                     Qt::AlignRight);
        g->addWidget(b, 1 + i / 2, (i % 2) * 2 + 1);
        const Token t = r.token;
        if (r.onClick)
            connect(b, &QToolButton::clicked, this, [this, t, b] { setTokenColor(t, b); });
        else
            connect(b, &ColorButton::colorChanged, this, [this, t, b] { setTokenColor(t, b); });
    }

    g->addWidget(new QLabel(QStringLiteral("Предпросмотр:"), group), 5, 0, 1, 4);
    // The preview editor is made when its page is first shown (a second editor at every start
    // is a tenth of the start-up).
    m_previewSlot = new QWidget(group);
    m_previewSlot->setFixedSize(361, 145);
    g->addWidget(m_previewSlot, 6, 0, 1, 4);
    v->addWidget(group);
    v->addStretch(1);
    return page;
}

void SettingsDialog::onSyntaxSwitch(bool on) {
    MainItems::setChecked(m_wb, QStringLiteral("syntpods1"), on);
    MainItems::setShown(m_wb, QStringLiteral("ToolButtonSyntax"), on);
    if (auto* g = ctl<QWidget>("GroupBox20")) g->setEnabled(on);
    if (!on)
        m_wb.editor().setHighlighter(Highlighter::None);
    else
        onLanguage();
}

EditorSurface* SettingsDialog::preview() {
    if (m_preview || !m_previewSlot) return m_preview;
    QWidget* group = m_previewSlot->parentWidget();
    m_preview = new EditorSurface(group, QStringLiteral("HTMLSyntaxPreview"), false);
    QsciScintilla* sci = m_preview->widget();
    sci->setFixedSize(m_previewSlot->size());
    sci->setMarginWidth(0, 30);
    m_preview->setRightMarginVisible(false);
    m_preview->setFontName(QStringLiteral("Courier New"));
    m_preview->setHighlighter(m_previewHighlighter);
    QStringList lines;
    for (const char* l : kPreviewLines)
        lines << QString::fromUtf8(l);
    m_preview->setLines(lines);
    m_preview->setReadOnly(true);
    m_preview->copyColorsFrom(m_wb.editor());
    delete group->layout()->replaceWidget(m_previewSlot, sci);
    delete m_previewSlot;
    m_previewSlot = nullptr;
    return m_preview;
}

void SettingsDialog::onLanguage() {
    const QString text = m_store.syntaxType();
    auto set = [this](Highlighter h) {
        m_wb.editor().setHighlighter(h);
        m_previewHighlighter = h;
        if (m_preview) m_preview->setHighlighter(h);
    };
    auto colours = [this](Colors::TColor c3, Colors::TColor c4) {
        m_store.setValue(QStringLiteral("Color1"), Colors::clBlue);
        m_store.setValue(QStringLiteral("Color2"), Colors::clRed);
        m_store.setValue(QStringLiteral("Color3"), c3);
        m_store.setValue(QStringLiteral("Color4"), c4);
        m_store.setValue(QStringLiteral("Color5"), 33023);
    };
    if (text == QLatin1String("HTML")) {
        set(Highlighter::HTML);
        colours(Colors::clGreen, Colors::clFuchsia);
    } else if (text == QLatin1String("Java")) {
        set(Highlighter::Java);
    } else if (text == QLatin1String("JavaScript")) {
        set(Highlighter::JScript);
    } else if (text == QLatin1String("PHP")) {
        set(Highlighter::PHP);
        colours(Colors::clNavy, Colors::clGreen);
    } else if (text == QLatin1String("Perl")) {
        set(Highlighter::Perl);
    } else if (text == QLatin1String("SQL")) {
        set(Highlighter::SQL);
    }
}

void SettingsDialog::setTokenColor(Token t, const ColorButton* b) {
    m_wb.editor().setTokenColor(t, b->effectiveColor());
    if (m_preview) m_preview->setTokenColor(t, b->effectiveColor());
}

void SettingsDialog::resetSyntaxColors() {
    // Shown only: these three reach the editor when their buttons are clicked.
    for (const QString& key : {QStringLiteral("Color1"), QStringLiteral("Color2"), QStringLiteral("Color3")})
        m_store.setValue(key, SettingsTable::defaultValue(key));
}

void SettingsDialog::copyPreviewColors() {
    if (!m_preview) return;
    const EditorSurface& main = m_wb.editor();
    for (int i = 0; i < EditorSurface::TokenCount; ++i) {
        if (main.tokenColor(Token(i)) != m_preview->tokenColor(Token(i))) {
            m_preview->copyColorsFrom(main);
            return;
        }
    }
}

QWidget* SettingsDialog::buildPageLook() {
    auto* page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("OptionsPageLook"));
    auto* v = new QVBoxLayout(page);

    auto* schemes = new QGroupBox(QStringLiteral("Цветовые схемы"), page);
    auto* sg = new QGridLayout(schemes);
    m_skins = reg(new QListWidget(schemes), QStringLiteral("SkinsListBox"));
    m_skins->setSelectionMode(QAbstractItemView::SingleSelection);
    m_skins->setFixedHeight(90);
    connect(m_skins, &QListWidget::itemDoubleClicked, this, [this] { applyScheme(); });
    sg->addWidget(m_skins, 0, 0, 2, 1);
    auto* apply = reg(new QPushButton(QStringLiteral("Применить"), schemes), QStringLiteral("Button1"));
    connect(apply, &QPushButton::clicked, this, [this] { applyScheme(); });
    sg->addWidget(apply, 0, 1);
    auto* refresh = reg(new QPushButton(QStringLiteral("Обновить"), schemes), QStringLiteral("Button2"));
    connect(refresh, &QPushButton::clicked, this, &SettingsDialog::refreshSchemes);
    sg->addWidget(refresh, 1, 1);
    v->addWidget(schemes);

    auto* look = new QGroupBox(QStringLiteral("Внешний вид"), page);
    auto* lg = new QGridLayout(look);
    // The four positions get a row of their own, so none is cut at the dialog's width.
    lg->addWidget(new QLabel(QStringLiteral("Позиция вкладок:"), look), 0, 0, 1, 2);
    const char* const tabs[] = {"Сверху", "Снизу", "Слева", "Справа"};
    auto* tabRow = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto* r = reg(new QRadioButton(QString::fromUtf8(tabs[i]), look),
                      QStringLiteral("RadioButton%1").arg(i + 1));
        connect(r, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) onTabPosition(i);
        });
        tabRow->addWidget(r);
    }
    tabRow->addStretch(1);
    lg->addLayout(tabRow, 1, 0, 1, 2);
    lg->addWidget(new QLabel(QStringLiteral("Цвет текущей строки:"), look), 2, 0);
    auto* line =
        reg(new ColorButton(QStringLiteral("JvColorComboBox1"), QStringLiteral("Цвет текущей строки"),
                            storedColor("JvColorComboBox1"), &m_wb.dialogs(), look, true),
            QStringLiteral("JvColorComboBox1"));
    // "Автоматически" stands for the setting's default.
    line->setAutomaticColor(SettingsTable::defaultValue(QStringLiteral("ColorCurLine")).toInt());
    connect(line, &ColorButton::colorChanged, this,
            [this, line] { m_wb.editor().setCurrentLineColor(line->effectiveColor()); });
    lg->addWidget(line, 2, 1, Qt::AlignLeft);
    lg->addWidget(checkBox("CheckBox10", QStringLiteral("Отображать правый отступ"), look), 3, 0, 1, 2);
    QCheckBox* big = checkBox("CheckBox12", QStringLiteral("Использовать большую форму подсказок"), look);
    connect(big, &QCheckBox::toggled, m_balloon, &BalloonHint::setActive);
    lg->addWidget(big, 4, 0, 1, 2);
    QCheckBox* multi = checkBox("CheckBox24", QStringLiteral("Многолинейные вкладки шаблонов"), look);
    connect(multi, &QCheckBox::toggled, this, [this](bool on) {
        // Tab rows do not wrap here; with scrolling off every tab stays in view.
        if (auto* tabsW = qobject_cast<QTabWidget*>(m_wb.widget(QStringLiteral("PageControl2")))) {
            tabsW->setUsesScrollButtons(!on);
            tabsW->setProperty("multiLine", on);
        }
    });
    lg->addWidget(multi, 5, 0, 1, 2);
    v->addWidget(look);
    v->addStretch(1);
    return page;
}

void SettingsDialog::onTabPosition(int index) {
    auto* tabs = qobject_cast<QTabWidget*>(m_wb.widget(QStringLiteral("PageControl1")));
    if (!tabs) return;
    static const QTabWidget::TabPosition pos[] = {QTabWidget::North, QTabWidget::South, QTabWidget::West,
                                                  QTabWidget::East};
    tabs->setTabPosition(pos[index]);
    const bool captions = index < 2;
    const QString texts[] = {QStringLiteral("Исходный код"), QStringLiteral("Предварительный просмотр"),
                             QStringLiteral("Текст")};
    for (int i = 0; i < 3 && i < tabs->count(); ++i)
        tabs->setTabText(i, captions ? texts[i] : QString());
}

void SettingsDialog::refreshSchemes() {
    m_skins->clear();
    QDir dir(AppPaths::dataFile(QStringLiteral("Color Schemes")));
    dir.setNameFilters({QStringLiteral("*.hcs")});
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::System);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    m_skins->addItems(dir.entryList());
    m_skins->setProperty("folder", dir.absolutePath());
}

bool SettingsDialog::applyScheme() {
    const int row = m_skins->currentRow();
    if (row < 0 || !m_skins->currentItem() || !m_skins->currentItem()->isSelected()) {
        m_wb.dialogs().message(QStringLiteral("Цветовая схема не выбрана, либо она отсутствует!"));
        return false;
    }
    m_store.setValue(QStringLiteral("Scheme"), row);
    const QString path =
        QDir(m_skins->property("folder").toString()).filePath(m_skins->currentItem()->text());
    QStringList lines;
    QString error;
    if (!ColorScheme::readFile(path, &lines, &error)) {
        m_wb.dialogs().message(error, Dialogs::Icon::Error);
        return false;
    }
    // The lines before a bad one keep their new colours.
    const bool ok = ColorScheme::convert(lines, m_scheme, &error, path);
    ColorScheme::paint(m_wb, m_scheme);
    if (!ok) m_wb.dialogs().message(error, Dialogs::Icon::Error);
    return ok;
}
