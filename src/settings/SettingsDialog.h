#pragma once
#include "core/EditorSurface.h"
#include "core/SettingsView.h"
#include "settings/ColorScheme.h"

#include <QDialog>
#include <QFont>
#include <QHash>

class BalloonHint;
class ColorButton;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QStackedWidget;
class QTimer;
class QTreeWidget;
class StartupProgress;
class Workbench;

// The settings dialog "Настройки". Its controls are the settings for the whole run: the rest of
// the program reads them through the SettingsView accessors. Created once at start-up (it
// loads Settings.ini and applies it), saved when it is destroyed at exit.
class SettingsDialog : public QDialog, public SettingsView {
    Q_OBJECT
public:
    explicit SettingsDialog(Workbench& wb);
    ~SettingsDialog() override;

    // Loads Settings.ini into the controls and applies it (the creation handler).
    void loadAndApply(StartupProgress& progress);
    // Writes Settings.ini from the controls; false when the write failed (already reported).
    bool saveAtExit();
    bool saveTo(const QString& path, QString* error) const;

    // --- SettingsView
    bool wizardMode() const override;
    bool closeQuery() const override;
    bool askPageName() const override;
    bool dragDropOpens() const override;
    bool startWithWizard() const override;
    bool wizardAfterOpen() const override;
    bool syntaxEnabled() const override;
    bool setSyntaxEnabled(bool on) override;
    bool pluginsEnabled() const override;
    QString pagesMask() const override;
    QString userMask() const override;
    QString userDir() const override;
    QString userName() const override;
    QString userEMail() const override;
    QString utilityName(int slot) const override;
    QString utilityPath(int slot) const override;
    QString browserName(int slot) const override;
    QString browserPath(int slot) const override;
    bool setSyntaxType(const QString& text) override;
    QString syntaxType() const override;
    bool utilitiesEnabled() const override;
    bool utilityEnabled(int slot) const override;
    bool browserEnabled(int slot) const override;
    QString editorFontName() const override;
    bool showOptions(const QString& page) override;

    // --- commands of the dialog
    void showSettingsReview();        // show on the last page, "Просмотр настроек"
    void acceptSettings();     // "OK"
    void cancelSettings();     // "Отмена"
    void resetToDefaults();           // "По умолчанию"
    void chooseEditorFont();     // the font dialog
    void searchBrowsers();          // browser search
    bool applyScheme();           // false when there was nothing to apply or the file failed
    void refreshSchemes();        // "Обновить"
    void resetSyntaxColors();     // syntax colours "По умолчанию"
    void selectPage(int index);

    int schemeIndex() const { return m_schemeIndex; }
    const ColorScheme::Values& schemeValues() const { return m_scheme; }
    BalloonHint* balloonHint() const { return m_balloon; }
    EditorSurface* preview() const { return m_preview; }
    QObject* control(const QString& name) const { return m_controls.value(name); }
    template <class T> T* ctl(const char* name) const {
        return qobject_cast<T*>(m_controls.value(QString::fromLatin1(name)));
    }

protected:
    void showEvent(QShowEvent* e) override;

private:
    template <class W> W* reg(W* w, const QString& name) {
        w->setObjectName(name);
        m_controls.insert(name, w);
        return w;
    }
    QCheckBox* checkBox(const char* name, const QString& caption, bool checked, QWidget* parent);
    QLineEdit* edit(const char* name, QWidget* parent, bool enabled = true);

    void buildFrame();
    QWidget* buildPageBasic();
    QWidget* buildPageEditor();
    QWidget* buildPageSyntax();
    QWidget* buildPageLook();
    QWidget* buildPageSystem();
    QWidget* buildPagePrograms();
    QWidget* buildPageIntegration();
    QWidget* buildPagePersonal();
    QWidget* buildPagePlugins();
    void connectEditorSwitches();

    // Handlers
    void onSyntaxSwitch(bool on);        // CheckBox1
    void onLanguage();                   // ComboBox1
    void setTokenColor(EditorSurface::Token t, const ColorButton* b);
    void onTabPosition(int index);       // RadioButton1..4
    void onUtilities(bool on);           // CheckBox31
    void onProgramRow(bool browser, int row, bool on); // CheckBox27..30, 32..35
    void pickProgram(bool browser, int row);           // SpeedButton1..8
    void applyListsAndCaptions();        // masks, user folder, utility and browser captions
    void applyCaptions();
    void copyPreviewColors();            // Timer1
    void loadPlugins();
    QLineEdit* programEdit(bool browser, int row, bool path) const;

    // Load helpers: a value placed as a user change of the control.
    void placeBool(const QString& control, bool value);
    static void setRadio(QRadioButton* r, bool value);
    bool boolOf(const QString& control) const;
    QString textOf(const QString& control) const;
    void setText(const QString& control, const QString& text);

    Workbench& m_wb;
    QHash<QString, QObject*> m_controls;
    QTreeWidget* m_tree = nullptr;
    QLabel* m_title = nullptr;
    QStackedWidget* m_pages = nullptr;
    EditorSurface* m_preview = nullptr;
    QTimer* m_timer = nullptr;
    BalloonHint* m_balloon = nullptr;
    QListWidget* m_skins = nullptr;
    QFont m_fontDialogFont;
    int m_schemeIndex = 0;
    bool m_iconsSet = false;
    ColorScheme::Values m_scheme{};
};
