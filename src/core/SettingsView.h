#pragma once
#include <QString>

// The settings other subsystems read, at the moment they need them. The settings dialog
// implements it over its controls (CheckBox4 is wizardMode(), ...); until it exists the
// defaults answer.
class SettingsView {
public:
    virtual ~SettingsView() = default;

    virtual bool wizardMode() const { return true; }            // CheckBox4
    virtual bool closeQuery() const { return true; }            // CheckBox5
    virtual bool askPageName() const { return false; }          // CheckBox6
    virtual bool dragDropOpens() const { return true; }         // CheckBox8
    virtual bool startWithWizard() const { return false; }      // CheckBox25
    virtual bool wizardAfterOpen() const { return false; }      // CheckBox26
    virtual bool syntaxEnabled() const { return false; }        // CheckBox1
    // Sets CheckBox1, which applies itself; false when the dialog does not exist yet.
    virtual bool setSyntaxEnabled(bool) { return false; }
    virtual bool pluginsEnabled() const { return true; }        // CheckBox36
    virtual QString pagesMask() const { return QStringLiteral("*.html;*.htm;*.hta"); } // Edit1
    virtual QString userMask() const { return QStringLiteral("*.*"); }                 // Edit2
    virtual QString userDir() const;                                                    // UserDirEdit
    virtual QString userName() const { return QStringLiteral("Пользователь"); }        // EditName
    virtual QString userEMail() const { return {}; }                                   // EditEMail
    // Utility and browser slots 1..4: name and path.
    virtual QString utilityName(int) const { return {}; }
    virtual QString utilityPath(int) const { return {}; }
    virtual QString browserName(int) const { return {}; }
    virtual QString browserPath(int) const { return {}; }
    // The highlighting language box ComboBox1 ("HTML", "PHP", ...); the file-name refresh
    // writes it. Returns false when the dialog does not exist yet.
    virtual bool setSyntaxType(const QString&) { return false; }
    virtual QString syntaxType() const { return QStringLiteral("HTML"); }
    // The utilities block (CheckBox31) and the row boxes of utilities and browsers 1..4.
    virtual bool utilitiesEnabled() const { return false; }
    virtual bool utilityEnabled(int) const { return false; }
    virtual bool browserEnabled(int) const { return false; }
    virtual QString editorFontName() const { return QStringLiteral("Courier New"); } // FontComboBox1
    // Shows the settings dialog on the page with this caption ("Программы"), or on the page
    // it showed last when empty. Returns false when the dialog does not exist yet.
    virtual bool showOptions(const QString&) { return false; }
};
