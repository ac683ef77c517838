#pragma once
#include "settings/integration/GeneratedFiles.h"
#include "settings/integration/IntegrationEntries.h"
#include "settings/integration/IntegrationTable.h"

#include <QObject>
#include <QString>

class SettingsDialog;
class SettingsStore;
class Workbench;

// The page "Интеграция" and the autorun box on a freedesktop desktop: "OK" makes the files
// of the integration table match the boxes, row by row; the reset takes back the rows it
// covers; the autorun entry follows its box at once. Everything goes to the user's own XDG
// folders. What cannot be done, and files the user owns, are told in one message per run.
class ShellIntegration : public QObject {
    Q_OBJECT
public:
    ShellIntegration(Workbench& wb, SettingsStore& store, QObject* parent = nullptr);

    // Registers "ApplyShellIntegration" and "UndoShellIntegration" and wires the dialog's
    // autorun box and links; the object lives as long as the dialog.
    static ShellIntegration* install(Workbench& wb, SettingsDialog& dialog);

    void apply(); // "OK"
    void undo();  // "По умолчанию": the rows it covers, as unticked
    void setAutostart(bool on);
    void addBrowserButton(); // Label28
    void registerPages();    // Label29

    // The program the entries start: the running one unless a test names another.
    static QString programPath();
    static void overrideProgramPath(const QString& path);
    // The program's registry key for what it remembers of the integration.
    static QString registryKey() { return QStringLiteral("\\Software\\Dorvane\\Pagelor\\Integration"); }

private:
    void applyRow(const IntegrationTable::Row& row, bool on);
    bool isOn(const char* setting) const;
    QString pathOf(const IntegrationTable::Row& row) const;
    IntegrationEntries::Target target() const;
    // Pagelor's own entry as the settings (and the default for web pages) need it; false when
    // it is not there afterwards.
    bool syncProgramEntry(bool neededAnyway = false);
    void applyAssociation(const QString& path, bool on);
    void applyMenuFile(const QString& path, bool on);
    void report();

    Workbench& m_wb;
    SettingsStore& m_store;
    GeneratedFiles m_files;
    bool m_undoing = false;
};
