#pragma once
#include "content/wizard/PageFragments.h"

#include <QDialog>
#include <QString>
#include <array>
#include <optional>

class ColorButton;
class SoundPreview;
class Workbench;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class QTabWidget;

// "Мастер создания страницы": a new HTML page from a title, a character set, the five page
// colours, a background picture and a background sound. One dialog for the whole run; its
// fields, fragments and mode keep what they held at the last use.
class PageWizardDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { NewPage, Open };

    PageWizardDialog(Workbench& wb, QWidget* owner);
    ~PageWizardDialog() override;

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    // The new-page command has just asked about the unsaved text: OK does not ask again while
    // the text stays as it was.
    void noteSavePromptAnswered();
    void setTitle(const QString& title);
    // Modal.
    void run();

    const PageFragments& fragments() const { return m_fragments; }

    // OK: in new-page mode the page replaces the document; in open mode the wizard only closes.
    void confirm();
    void resetSound(); // "Сброс"

protected:
    void done(int result) override;

private:
    // The controls are made on first use, so start-up pays for the object alone.
    void build();
    QWidget* buildMainTab();
    QWidget* buildColoursTab();
    QWidget* buildSoundTab();
    // What the wizard's timer used to do every 10 ms, run whenever a field changes.
    void refreshFragments();
    void colourChanged(int index);
    void choosePicture();
    void chooseSound();
    void generatePage();

    Workbench& m_wb;
    bool m_built = false;
    Mode m_mode = Mode::NewPage;
    std::optional<size_t> m_answeredText; // the text the new-page command asked about
    PageFragments m_fragments;
    SoundPreview* m_sound = nullptr;

    QTabWidget* m_tabs = nullptr;
    QLineEdit* m_title = nullptr;
    QComboBox* m_charset = nullptr;
    std::array<ColorButton*, PageFragments::ColourCount> m_colours{};
    QLineEdit* m_picture = nullptr;
    QLineEdit* m_soundPath = nullptr;
    QSlider* m_volume = nullptr;
    QSlider* m_balance = nullptr;
    QLabel* m_volumeValue = nullptr;
    QLabel* m_balanceValue = nullptr;
    QLineEdit* m_repeats = nullptr;
};
