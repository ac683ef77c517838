/*
 * Ties the controls of the settings page to a PluginManager. List rows follow the order of the
 * manager's plugins, so a row number serves directly as a plugin index, and both sides must change
 * together. The load at start waits for the first paint of a visible main window, then loads the
 * folders and fills the list. The m_filling flag is up while the code itself changes the list, so
 * that the information labels react to the user's selection only.
 */
#include "settings/plugins/PluginsPage.h"
#include "core/CommandRegistry.h"
#include "core/ComponentIds.h"
#include "core/HistoryLog.h"
#include "core/Workbench.h"
#include "platform/Dialogs.h"
#include "settings/MainItems.h"
#include "settings/SettingsDialog.h"
#include "settings/plugins/PluginLibrary.h"
#include "settings/plugins/PluginManager.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {
// Null when the control is absent or of another type; the callers test for it, so a dialog lacking
// a control just loses that function.
template <class T> T* controlOf(SettingsDialog& o, const char* name) {
    return qobject_cast<T*>(o.control(QString::fromLatin1(name)));
}
void onClick(SettingsDialog& o, const char* button, PluginsPage* page, void (PluginsPage::*fn)()) {
    if (auto* b = controlOf<QPushButton>(o, button)) QObject::connect(b, &QPushButton::clicked, page, fn);
}
void setLabel(SettingsDialog& o, const char* name, const QString& text) {
    if (auto* l = controlOf<QLabel>(o, name)) l->setText(text);
}
} // namespace

PluginsPage* PluginsPage::install(Workbench& wb, SettingsDialog& options) {
    auto* page = new PluginsPage(wb, options);
    CommandRegistry& c = wb.commands();
    c.add(Ids::PluginsLoadAtStart, page, [page] { page->afterFirstPaint(); });
    c.add(Ids::PluginsUnloadAll, page, [page] { page->manager().unloadAll(); });
    c.add(Ids::FreePluginBar, page, [page] { page->manager().removeAllItems(); });
    return page;
}

PluginsPage::PluginsPage(Workbench& wb, SettingsDialog& options)
    : QObject(&options), m_wb(wb), m_options(options), m_manager(new PluginManager(wb, this)),
      m_list(controlOf<QListWidget>(options, "clbPlugins")) {
    onClick(options, "Button4", this, &PluginsPage::configureCurrent);
    onClick(options, "Button5", this, &PluginsPage::loadFolders);
    onClick(options, "Button7", this, &PluginsPage::addPlugin);
    onClick(options, "Button6", this, &PluginsPage::unloadCurrent);
    if (auto* b = controlOf<QPushButton>(options, "Button8"))
        connect(b, &QPushButton::clicked, this, [this] {
            // Only repaints the rows; neither the names nor the plugins are read again.
            if (m_list) m_list->viewport()->update();
        });
    if (m_list) {
        connect(m_list, &QListWidget::currentRowChanged, this, [this] {
            if (!m_filling) showInformation();
        });
        connect(m_list, &QListWidget::itemDoubleClicked, this, &PluginsPage::configureCurrent);
    }
    // The list shows what is loaded so far while a library loads (its plugin not yet in it).
    connect(m_manager, &PluginManager::libraryLoaded, this, &PluginsPage::fillList);
}

void PluginsPage::afterFirstPaint() {
    QWidget* window = m_wb.window();
    // A hidden window gets no paint event, so waiting for one could put the load off for good; a
    // zero timer runs it from the event loop instead.
    if (!window || !window->isVisible()) {
        QTimer::singleShot(0, this, &PluginsPage::loadAtStart);
        return;
    }
    // The filter sits on the application because the first paint may reach a child widget rather
    // than the window itself.
    qApp->installEventFilter(this);
}

bool PluginsPage::eventFilter(QObject* watched, QEvent* event) {
    // The type test has to precede the static_cast, since an application filter also sees objects
    // that are not widgets. window() gives the top-level widget, so a paint of a child counts too.
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == m_wb.window()) {
        // Removed at the first match, so that later paints do not queue further loads.
        qApp->removeEventFilter(this);
        // After the paint of this widget the rest of the window is drawn and flushed before a
        // timer runs.
        QTimer::singleShot(0, this, &PluginsPage::loadAtStart);
    }
    return QObject::eventFilter(watched, event);
}

void PluginsPage::loadAtStart() {
    m_manager->loadFolders();
    // The libraryLoaded slot runs before its plugin is stored, so the list is always one behind
    // during the load. With two plugins it shows none, then one; this call brings in the second.
    fillList();
    MainItems::setShown(m_wb, QStringLiteral("ToolBarPlugins"), m_manager->count() > 0);
}

void PluginsPage::fillList() {
    if (!m_list) return;
    // clear() can change the current row and so emit currentRowChanged; the flag keeps
    // showInformation from running on a half-filled list.
    m_filling = true;
    m_list->clear();
    m_list->addItems(m_manager->names());
    m_filling = false;
}

void PluginsPage::loadFolders() {
    // Files that are already loaded are tried again; the count from loadsOf lets each plugin's own
    // limit refuse another copy.
    m_manager->loadFolders();
    fillList();
}

void PluginsPage::addPlugin() {
    Dialogs::FileSpec spec;
    spec.filter = QStringLiteral("Плагины Pagelor (*.so)");
    spec.defaultSuffix = QStringLiteral("so");
    spec.directory = PluginManager::folders().first();
    const QString path = m_wb.dialogs().openFile(spec);
    if (path.isEmpty()) return;
    QString reason;
    if (!m_manager->loadFile(path, &reason)) {
        const QString line = PluginManager::failureLine(
            path, reason.isEmpty() ? QStringLiteral("плагин уже загружен") : reason);
        m_wb.dialogs().message(line, Dialogs::Icon::Error);
        if (!reason.isEmpty()) m_wb.errors().report(line);
        return;
    }
    fillList();
}

int PluginsPage::selectedIndex() {
    const int row = m_list ? m_list->currentRow() : -1;
    if (row >= 0 && row < m_manager->count()) return row;
    m_wb.dialogs().message(QStringLiteral("Выберите плагин в списке."), Dialogs::Icon::Warning);
    return -1;
}

void PluginsPage::showInformation() {
    const int row = m_list ? m_list->currentRow() : -1;
    // No row is a normal state here, as after an unload, so the labels keep their texts and no
    // message appears, unlike in selectedIndex.
    if (row < 0 || row >= m_manager->count()) return;
    const PluginLibrary& p = m_manager->plugin(row);
    setLabel(m_options, "labAuthor", p.author());
    setLabel(m_options, "labDescription", p.description());
    setLabel(m_options, "LabelCopyright", p.copyright());
    setLabel(m_options, "LabelVersPlg", p.version());
}

void PluginsPage::configureCurrent() {
    const int index = selectedIndex();
    if (index < 0) return;
    // The index was checked above, so false can only mean that the plugin has no settings.
    if (!m_manager->configure(index)) {
        m_wb.dialogs().message(
            QStringLiteral("У плагина «%1» нет своих настроек.").arg(m_manager->plugin(index).name()),
            Dialogs::Icon::Information);
        return;
    }
    m_wb.history().append(QStringLiteral("Настройка плагина"));
}

void PluginsPage::unloadCurrent() {
    const int index = selectedIndex();
    if (index < 0) return;
    m_manager->unload(index);
    // The manager is already one plugin shorter than the list, and takeItem may move the current
    // row; without the flag the labels would switch to a neighbouring plugin.
    m_filling = true; // the information labels keep their texts
    // takeItem hands the item over to the caller, hence the delete. m_list is not null here,
    // because selectedIndex answers -1 without a list.
    delete m_list->takeItem(index);
    m_list->setCurrentRow(-1);
    m_filling = false;
    m_wb.history().append(QStringLiteral("Отключение плагина"));
}
