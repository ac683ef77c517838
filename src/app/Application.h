#pragma once
#include <QString>
#include <memory>

class Dialogs;
class StartupProgress;
class MainWindow;
class SettingsDialog;
class SettingsStore;

// The windows of one run, created in start-up order and destroyed in reverse: the main window,
// then the settings store with the settings dialog bound to it, and the long-lived dialogs.
class Application {
public:
    Application(Dialogs* dialogs, StartupProgress* progress);
    ~Application();

    // Steps 4 to 11 of start-up. commandLineFile is opened by the main window when it shows.
    void create(const QString& commandLineFile, bool showMainWindow = true);
    // The exit: settings dialog first (it writes Settings.ini), then the main window.
    void destroy();

    MainWindow* mainWindow() const { return m_form.get(); }
    SettingsStore* settings() const { return m_settings.get(); }
    SettingsDialog* options() const { return m_options.get(); }

private:
    Dialogs* m_dialogs;
    StartupProgress* m_progress;
    std::unique_ptr<MainWindow> m_form;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<SettingsDialog> m_options;
    bool m_destroyed = false;
};
