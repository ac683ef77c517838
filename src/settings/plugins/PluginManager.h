#pragma once
#include "settings/plugins/PluginBar.h"
#include "settings/plugins/PluginHost.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <vector>

class PluginLibrary;
class QAction;
class QToolButton;
class Workbench;

// The loaded plugins in load order, and what each put on the main window: an item at the end
// of "Средства" and a button on the plugin bar per command. A plugin's items and buttons go
// before its library is released, so nothing left on the window reaches unloaded code.
class PluginManager : public QObject {
    Q_OBJECT
public:
    explicit PluginManager(Workbench& wb, QObject* parent = nullptr);
    ~PluginManager() override;

    // Plugins/ beside the program, and the one in the per-user folder of an installed copy.
    static QStringList folders();

    // Loads every *.so of the folders, in name order; a file that fails is skipped with a line
    // in the error console naming it and the reason.
    void loadFolders();
    // Loads one file; false with the reason (in Russian) when it failed.
    bool loadFile(const QString& path, QString* reason);

    int count() const { return int(m_plugins.size()); }
    const PluginLibrary& plugin(int index) const;
    QStringList names() const;
    // Frees the plugin at index: its items and buttons first, then its library. The following
    // plugins move up one place.
    void unload(int index);
    void unloadAll();
    // Takes every plugin's items and buttons off the main window (the plugins stay loaded).
    void removeAllItems();
    bool configure(int index);

    PluginBar* bar() const { return m_bar; }
    // The console line of a file that was not loaded.
    static QString failureLine(const QString& path, const QString& reason);

signals:
    // A library was loaded; its plugin is not registered yet.
    void libraryLoaded(const QString& path);

private:
    struct Loaded {
        std::unique_ptr<PluginLibrary> library;
        QList<QPointer<QAction>> items;
        QList<QPointer<QToolButton>> buttons;
    };
    void addItems(Loaded& p);
    static void removeItems(Loaded& p);
    int loadsOf(const QString& path) const;

    Workbench& m_wb;
    PluginHost m_host;
    QPointer<PluginBar> m_bar;
    std::vector<std::unique_ptr<Loaded>> m_plugins;
};
