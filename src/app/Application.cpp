#include "app/Application.h"
#include "app/MainWindow.h"
#include "core/StartupProgress.h"
#include "settings/SettingsDialog.h"
#include "settings/SettingsModule.h"
#include "settings/SettingsStore.h"

Application::Application(Dialogs* dialogs, StartupProgress* progress)
    : m_dialogs(dialogs), m_progress(progress) {}

Application::~Application() {
    destroy();
}

void Application::create(const QString& commandLineFile, bool showMainWindow) {
    m_progress->step(1, QStringLiteral("Подготовка..."));
    m_form = std::make_unique<MainWindow>(m_dialogs, m_progress);
    m_form->setCommandLineFile(commandLineFile);
    // The main window is created visible: it shows as soon as its creation ends.
    if (showMainWindow) m_form->show();

    m_progress->step(53, QStringLiteral("Загрузка - Настройки"));
    m_settings = std::make_unique<SettingsStore>();
    m_options = SettingsModule::createOptions(*m_form, *m_settings, *m_progress);
    m_form->setSettings(m_settings.get());
    m_form->wireCommands();
    // A command-line file given before the settings existed gets its highlighter now.
    if (!commandLineFile.isEmpty()) m_form->runHandler(QStringLiteral("RefreshFileName"));

    // The long-lived dialogs; each subsystem creates its own under these names.
    m_progress->step(70, QStringLiteral("Загрузка - Сведения"));
    m_form->runHandler(QStringLiteral("CreateAbout"));
    m_progress->step(76, QStringLiteral("Загрузка - Ссылки"));
    m_form->runHandler(QStringLiteral("CreateLinkF"));
    m_progress->step(79, QStringLiteral("Загрузка - Изображения"));
    m_form->runHandler(QStringLiteral("CreateImageF"));
    m_progress->step(82, QStringLiteral("Загрузка - Мастера"));
    for (const char* h : {"CreatePageWizardF", "CreateNewForTemplateF", "CreateProjectF", "CreateGroupF"})
        m_form->runHandler(QString::fromLatin1(h));
    m_form->wireCommands();
    m_progress->step(100, QStringLiteral("Запуск"));
}

void Application::destroy() {
    if (m_destroyed || !m_form) return;
    m_destroyed = true;
    if (m_options) m_options->saveAtExit(); // a failed write is reported there
    m_options.reset();
    m_form->setSettings(nullptr);
    m_settings.reset();
    m_form->saveStateAndLogs();
    m_form.reset();
}
