#pragma once
#include <QString>
#include <QVariant>

// The settings other subsystems read, at the moment they need them, each by its Settings.ini
// key: wizardMode() reads "Wizard". The settings store answers while the program runs; until it
// exists (and in stand-ins) the settings table's defaults answer. The getters stay virtual so a
// stand-in can answer one setting its own way.
class SettingsView {
public:
    virtual ~SettingsView() = default;

    // A setting by its key: bool, int (colours too) or QString; invalid for an unknown key.
    virtual QVariant value(const QString& key) const;
    // Changes a setting as a change of its control in the settings dialog does (the control
    // acts on it). False when there is no store to take it.
    virtual bool setValue(const QString& key, const QVariant& value);

    bool boolValue(const QString& key) const { return value(key).toBool(); }
    int intValue(const QString& key) const { return value(key).toInt(); }
    QString stringValue(const QString& key) const { return value(key).toString(); }

    virtual bool wizardMode() const { return boolValue(QStringLiteral("Wizard")); }
    virtual bool closeQuery() const { return boolValue(QStringLiteral("CloseQuery")); }
    virtual bool askPageName() const { return boolValue(QStringLiteral("NewPageOnStartWizard")); }
    virtual bool dragDropOpens() const { return boolValue(QStringLiteral("DragDrop")); }
    virtual bool startWithWizard() const { return boolValue(QStringLiteral("StartWizard")); }
    virtual bool wizardAfterOpen() const { return boolValue(QStringLiteral("OpenWizard")); }
    virtual bool syntaxEnabled() const { return boolValue(QStringLiteral("Syntax")); }
    // The highlighting switch, which applies itself; false when there is no store yet.
    virtual bool setSyntaxEnabled(bool on) { return setValue(QStringLiteral("Syntax"), on); }
    virtual bool pluginsEnabled() const { return boolValue(QStringLiteral("LoadPlugins")); }
    virtual QString pagesMask() const { return stringValue(QStringLiteral("PagesMask")); }
    virtual QString userMask() const { return stringValue(QStringLiteral("UserMask")); }
    virtual QString userDir() const { return stringValue(QStringLiteral("UserDir")); }
    virtual QString userName() const { return stringValue(QStringLiteral("UserName")); }
    virtual QString userEMail() const { return stringValue(QStringLiteral("UserEMail")); }
    // Utility and browser slots 1..4: enabled, name and path; false or empty outside 1..4.
    virtual QString utilityName(int slot) const;
    virtual QString utilityPath(int slot) const;
    virtual QString browserName(int slot) const;
    virtual QString browserPath(int slot) const;
    virtual bool utilityEnabled(int slot) const;
    virtual bool browserEnabled(int slot) const;
    // The utilities block as a whole.
    virtual bool utilitiesEnabled() const { return boolValue(QStringLiteral("UtEnabled")); }
    // The highlighting language ("HTML", "PHP", ...); the file-name refresh writes it. Returns
    // false when there is no store yet.
    virtual bool setSyntaxType(const QString& text) { return setValue(QStringLiteral("SyntaxType"), text); }
    virtual QString syntaxType() const { return stringValue(QStringLiteral("SyntaxType")); }
    virtual QString editorFontName() const { return stringValue(QStringLiteral("Font")); }
    // Shows the settings dialog on the page with this caption ("Программы"), or on the page
    // it showed last when empty. Returns false when the dialog does not exist.
    virtual bool showOptions(const QString&) { return false; }
};
