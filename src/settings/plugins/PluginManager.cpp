/*
 * Loads plugin libraries from the plugin folders or from one path, and puts an action and a button
 * on the main window for each command, as far as the menu and the bar exist. loadFile opens the
 * library, emits libraryLoaded, adds the items and stores the entry in m_plugins last. Unloading
 * deletes the items first and then drops the entry with its library. Actions and buttons keep a
 * raw pointer to the library, so they must not outlive the entry.
 */
#include "settings/plugins/PluginManager.h"
#include "core/HistoryLog.h"
#include "core/Workbench.h"
#include "platform/AppPaths.h"
#include "settings/plugins/PluginBar.h"
#include "settings/plugins/PluginLibrary.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

PluginManager::PluginManager(Workbench& wb, QObject* parent) : QObject(parent), m_wb(wb), m_host(wb) {
    // Without this tool bar m_bar stays null, and the commands get menu items only.
    if (auto* bar = qobject_cast<QToolBar*>(wb.widget(QStringLiteral("ToolBarPlugins")))) {
        m_bar = new PluginBar(bar);
        bar->addWidget(m_bar);
    }
}

PluginManager::~PluginManager() {
    unloadAll();
    delete m_bar; // the main window outlives the settings dialog that owns this
}

QStringList PluginManager::folders() {
    QStringList out{AppPaths::appDir() + QStringLiteral("Plugins/")};
    const QString own = AppPaths::writableDir() + QStringLiteral("Plugins/");
    // When both paths name the same folder it is listed once; otherwise loadFolders would try each
    // of its files twice.
    if (QDir(own).absolutePath() != QDir(out.first()).absolutePath()) out << own;
    return out;
}

QString PluginManager::failureLine(const QString& path, const QString& reason) {
    return QStringLiteral("Плагин %1 не загружен: %2.").arg(QDir::toNativeSeparators(path), reason);
}

void PluginManager::loadFolders() {
    for (const QString& folder : folders()) {
        const QDir dir(folder);
        const QStringList files = dir.entryList({QStringLiteral("*.so")}, QDir::Files | QDir::Readable,
                                                QDir::Name | QDir::IgnoreCase);
        for (const QString& f : files) {
            QString reason;
            // False with an empty reason means that the plugin's own copy limit refused the load,
            // which is not worth a line in the console.
            if (!loadFile(dir.filePath(f), &reason) && !reason.isEmpty())
                m_wb.errors().report(failureLine(dir.filePath(f), reason));
        }
    }
}

int PluginManager::loadsOf(const QString& path) const {
    // The canonical path resolves symbolic links, so a plugin reached through a link counts as a
    // load of the same file.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    int n = 0;
    for (const auto& p : m_plugins)
        if (QFileInfo(p->library->path()).canonicalFilePath() == canonical) ++n;
    return n;
}

bool PluginManager::loadFile(const QString& path, QString* reason) {
    bool limited = false;
    std::unique_ptr<PluginLibrary> lib =
        PluginLibrary::open(path, m_host.api(), loadsOf(path), reason, &limited);
    if (!lib) {
        // A plugin that allows one copy and has it is no failure.
        if (limited && reason) reason->clear();
        return false;
    }
    // Emitted before push_back, so a slot that calls names() does not see this plugin yet.
    emit libraryLoaded(path);
    auto p = std::make_unique<Loaded>();
    p->library = std::move(lib);
    addItems(*p);
    m_plugins.push_back(std::move(p));
    return true;
}

void PluginManager::addItems(Loaded& p) {
    QMenu* menu = m_wb.menu(QStringLiteral("ToolsOther1"));
    const PluginLibrary* lib = p.library.get();
    for (const PluginLibrary::Command& c : lib->commands()) {
        const int index = c.index;
        // The raw pointer stays good when the entry moves into m_plugins, because only the
        // unique_ptr moves, not the library object. The index is the plugin's own, not the place
        // in this loop.
        auto run = [this, lib, index] { lib->run(index, m_host.api()); };
        if (menu) {
            auto* item = new QAction(c.caption, menu);
            // With a bar the number is taken before addButton below is called; without one,
            // command 0 becomes PluginItem1.
            item->setObjectName(QStringLiteral("PluginItem%1").arg(m_bar ? m_bar->counter() + 1 : index + 1));
            menu->addAction(item);
            connect(item, &QAction::triggered, item, run);
            p.items << item;
        }
        if (m_bar) {
            QToolButton* b = m_bar->addButton(c.hint, c.bitmap);
            connect(b, &QToolButton::clicked, b, run);
            p.buttons << b;
        }
    }
}

void PluginManager::removeItems(Loaded& p) {
    // A QPointer is null once its object has been destroyed elsewhere, for example along with its
    // menu, and deleting null does nothing.
    for (const QPointer<QAction>& a : std::as_const(p.items))
        delete a.data();
    for (const QPointer<QToolButton>& b : std::as_const(p.buttons))
        delete b.data();
    p.items.clear();
    p.buttons.clear();
}

const PluginLibrary& PluginManager::plugin(int index) const {
    return *m_plugins.at(std::size_t(index))->library;
}

QStringList PluginManager::names() const {
    QStringList out;
    for (const auto& p : m_plugins)
        out << p->library->name();
    return out;
}

void PluginManager::unload(int index) {
    if (index < 0 || index >= count()) return;
    removeItems(*m_plugins[std::size_t(index)]);
    m_plugins.erase(m_plugins.begin() + index); // the instance, then the library
}

void PluginManager::unloadAll() {
    while (count() > 0)
        unload(0);
}

void PluginManager::removeAllItems() {
    for (const auto& p : m_plugins)
        removeItems(*p);
}

bool PluginManager::configure(int index) {
    // The range check must come first: plugin() uses at(), which throws on a bad index. False
    // therefore means either a bad index or a plugin without settings.
    return index >= 0 && index < count() && plugin(index).configure(m_host.api());
}
