// The pages "Интеграция" and "Плагины": their controls and the settings they keep.
#include "core/CommandRegistry.h"
#include "core/LinkButton.h"
#include "core/Workbench.h"
#include "settings/MainItems.h"
#include "settings/SettingsDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

QWidget* SettingsDialog::buildPageIntegration() {
    auto* page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("OptionsPageIntegration"));
    auto* v = new QVBoxLayout(page);

    auto* ie = new QGroupBox(QStringLiteral("Internet Explorer"), page);
    auto* iv = new QVBoxLayout(ie);
    iv->addWidget(checkBox("RegisterSysMenu2", QStringLiteral("Добавить в список \"Править в ...\""), ie));
    iv->addWidget(checkBox("RegisterSysMenu3", QStringLiteral("Просмотрщик кода по умолчанию"), ie));
    iv->addWidget(reg(
        new LinkButton(QStringLiteral("Label28"),
                       QStringLiteral("Добавить кнопку и пункт меню Pagelor в Internet Explorer"), false, ie),
        QStringLiteral("Label28")));
    v->addWidget(ie);

    auto* menu = new QGroupBox(QStringLiteral("Контекстное меню"), page);
    auto* mv = new QVBoxLayout(menu);
    mv->addWidget(
        checkBox("RegisterSysMenu", QStringLiteral("Регистрировать Pagelor в системном меню Windows"), menu));
    mv->addWidget(checkBox("RegisterSysMenu4", QStringLiteral("Пункт \"Открыть страницу в Pagelor\""), menu));
    v->addWidget(menu);
    v->addWidget(checkBox("RegisterSysMenu5",
                          QStringLiteral("Использовать Pagelor как редактор HTML по умолчанию"), page));

    v->addWidget(new QLabel(QStringLiteral("Ярлыки:"), page));
    auto* links = new QListWidget(page);
    links->setSortingEnabled(true);
    for (const QString& t :
         {QStringLiteral("Добавить в меню \"Пуск\""), QStringLiteral("Добавить в список \"Отправить\""),
          QStringLiteral("Добавить в список всех программ"),
          QStringLiteral("Отображать ярлык на рабочем столе")}) {
        auto* item = new QListWidgetItem(t, links);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    reg(links, QStringLiteral("CheckListBox1")); // its items are settings: bound once they exist
    links->setFixedHeight(76);
    v->addWidget(links);
    v->addWidget(reg(new LinkButton(QStringLiteral("Label29"),
                                    QStringLiteral("Зарегистрировать веб-страницы (html, htm) под Pagelor"),
                                    false, page),
                     QStringLiteral("Label29")));
    v->addStretch(1);
    return page;
}

QWidget* SettingsDialog::buildPagePlugins() {
    auto* page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("OptionsPagePlugins"));
    auto* v = new QVBoxLayout(page);

    auto* box = new QGroupBox(QStringLiteral("Плагины программы"), page);
    auto* g = new QGridLayout(box);
    g->addWidget(checkBox("CheckBox36", QStringLiteral("Загружать плагины"), box), 0, 0, 1, 2);
    g->addWidget(reg(new QListWidget(box), QStringLiteral("clbPlugins")), 1, 0, 5, 1);
    const struct {
        const char* name;
        const char* caption;
    } buttons[] = {{"Button4", "Настроить"},
                   {"Button5", "Загрузить"},
                   {"Button7", "Добавить плагин"},
                   {"Button6", "Отключить"},
                   {"Button8", "Обновить"}};
    for (int i = 0; i < 5; ++i)
        g->addWidget(reg(new QPushButton(QString::fromUtf8(buttons[i].caption), box),
                         QString::fromLatin1(buttons[i].name)),
                     1 + i, 1);
    v->addWidget(box);

    auto* info = new QGroupBox(QStringLiteral("Информация"), page);
    auto* ig = new QGridLayout(info);
    const struct {
        const char* caption;
        const char* value;
    } rows[] = {{"Версия:", "LabelVersPlg"},
                {"Автор:", "labAuthor"},
                {"Права:", "LabelCopyright"},
                {"Описание:", "labDescription"}};
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QLabel(QString::fromUtf8(rows[i].caption), info);
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        ig->addWidget(caption, i, 0, Qt::AlignTop);
        auto* value = reg(new QLabel(info), QString::fromLatin1(rows[i].value));
        if (i == 0) value->setFont(bold);
        if (i == 3) {
            value->setWordWrap(true); // three lines high once the dialog is first shown
            value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        ig->addWidget(value, i, 1);
    }
    v->addWidget(info);
    v->addStretch(1);
    return page;
}

void SettingsDialog::loadPlugins() {
    // The plugin manager registers its loader under this name; without it none is loaded.
    m_wb.commands().run(QStringLiteral("PluginsLoadAtStart"));
    auto* list = ctl<QListWidget>("clbPlugins");
    MainItems::setShown(m_wb, QStringLiteral("ToolBarPlugins"), list && list->count() > 0);
}
