#pragma once
#include <QObject>

class PluginManager;
class QListWidget;
class SettingsDialog;
class Workbench;

// The page "Плагины" of the settings dialog over the plugin manager: the list, the information
// labels and the buttons, and the load at start and the unload at exit the dialog runs by name.
class PluginsPage : public QObject {
    Q_OBJECT
public:
    // Wires the page of options and registers PluginsLoadAtStart, PluginsUnloadAll and
    // FreePluginBar; lives as long as options.
    static PluginsPage* install(Workbench& wb, SettingsDialog& options);

    PluginManager& manager() const { return *m_manager; }

    void loadAtStart();      // the folders, the list, the plugin bar shown when a plugin is loaded
    void loadFolders();      // "Загрузить"
    void addPlugin();        // "Добавить плагин"
    void configureCurrent(); // "Настроить", a double click
    void unloadCurrent();    // "Отключить"
    void showInformation();  // a line selected

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PluginsPage(Workbench& wb, SettingsDialog& options);
    void fillList();
    // The selected line, or -1 after telling the user that none is.
    int selectedIndex();
    // Runs once the main window has painted: start-up does not wait for the plugin folder.
    void afterFirstPaint();

    Workbench& m_wb;
    SettingsDialog& m_options;
    PluginManager* m_manager;
    QListWidget* m_list = nullptr;
    bool m_filling = false;
};
