#pragma once
#include "core/EditorSurface.h"
#include "core/SettingsTable.h"
#include "settings/ColorScheme.h"

#include <QDialog>
#include <QFont>
#include <QHash>

class BalloonHint;
class ColorButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QTimer;
class QTreeWidget;
class SettingsBinding;
class SettingsStore;
class StartupProgress;
class Workbench;

// The settings dialog "Настройки": a view bound to the settings store. Each control writes its
// setting into the store the moment it changes and follows the store when the setting changes
// elsewhere; the rest of the program reads the store. Created once at start-up (it loads
// Settings.ini into the store and applies it), saved at exit before it is destroyed.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    SettingsDialog(Workbench& wb, SettingsStore& store);
    ~SettingsDialog() override;

    SettingsStore& store() const { return m_store; }

    // Loads Settings.ini into the store, the controls acting on what changes (the creation
    // handler).
    void loadAndApply(StartupProgress& progress);
    // Writes Settings.ini from the store; false when the write failed (already reported).
    bool saveAtExit();
    bool saveTo(const QString& path, QString* error) const;

    // Shows the dialog on the page with this caption, or on the page it showed last.
    void showOptions(const QString& page);

    // --- commands of the dialog
    void showSettingsReview(); // show on the last page, "Просмотр настроек"
    void acceptSettings();     // "OK"
    void cancelSettings();     // "Отмена"
    void resetToDefaults();    // "По умолчанию"
    void chooseEditorFont();   // the font dialog
    void searchBrowsers();     // browser search
    bool applyScheme();        // false when there was nothing to apply or the file failed
    void refreshSchemes();     // "Обновить"
    void resetSyntaxColors();  // syntax colours "По умолчанию"
    void selectPage(int index);

    int schemeIndex() const;
    const ColorScheme::Values& schemeValues() const { return m_scheme; }
    BalloonHint* balloonHint() const { return m_balloon; }
    // The syntax page's preview editor, made on first need.
    EditorSurface* preview();
    QObject* control(const QString& name) const { return m_controls.value(name); }
    template <class T> T* ctl(const char* name) const {
        return qobject_cast<T*>(m_controls.value(QString::fromLatin1(name)));
    }

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Names a control and binds it to the store when the settings table holds it there; the
    // control then shows the store's value.
    template <class W> W* reg(W* w, const QString& name) {
        w->setObjectName(name);
        m_controls.insert(name, w);
        bindControl(w);
        return w;
    }
    void bindControl(QObject* control);
    // The colour the store holds for a colour button's key.
    Colors::TColor storedColor(const char* control) const;
    QCheckBox* checkBox(const char* name, const QString& caption, QWidget* parent);
    QLineEdit* edit(const char* name, QWidget* parent, bool enabled = true);
    // The control that holds a key of the settings table.
    template <class T> T* controlOf(const char* key) const {
        const SettingsTable::Row* r = SettingsTable::find(QString::fromLatin1(key));
        return r ? qobject_cast<T*>(m_controls.value(QString::fromLatin1(r->holderName))) : nullptr;
    }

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
    void onSyntaxSwitch(bool on); // CheckBox1
    void onLanguage();            // ComboBox1
    void setTokenColor(EditorSurface::Token t, const ColorButton* b);
    void onTabPosition(int index);                                          // RadioButton1..4
    void onUtilities(bool on);                                              // CheckBox31
    void onProgramRow(const SettingsTable::ProgramSlot& slot, bool on);     // CheckBox27..30, 32..35
    void pickProgram(const SettingsTable::ProgramSlot& slot, bool browser); // SpeedButton1..8
    void applyListsAndCaptions(); // masks, user folder, utility and browser captions
    void applyCaptions();
    void copyPreviewColors(); // Timer1
    void loadPlugins();

    Workbench& m_wb;
    SettingsStore& m_store;
    SettingsBinding* m_binding = nullptr;
    QHash<QString, QObject*> m_controls;
    QTreeWidget* m_tree = nullptr;
    QLabel* m_title = nullptr;
    QStackedWidget* m_pages = nullptr;
    EditorSurface* m_preview = nullptr;
    QWidget* m_previewSlot = nullptr; // holds the preview's place until it is made
    EditorSurface::Highlighter m_previewHighlighter = EditorSurface::Highlighter::HTML;
    QTimer* m_timer = nullptr;
    BalloonHint* m_balloon = nullptr;
    QListWidget* m_skins = nullptr;
    QFont m_fontDialogFont;
    bool m_iconsSet = false;
    ColorScheme::Values m_scheme{};
};
