#pragma once
#include "platform/ScreenGrab.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <functional>

class Workbench;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;

// "Рисунок": builds <IMG SRC=...>, with sizes, alt text and a surrounding link as chosen, and
// puts it in place of the editor's selection. One dialog for the whole run; its fields keep
// what they held at the last use.
class ImageDialog : public QDialog {
    Q_OBJECT
public:
    ImageDialog(Workbench& wb, QWidget* owner);

    // What the image commands set before showing it.
    void setLinkAddress(const QString& address);
    void setSizesUsed(bool on);
    void setUsedAsLink(bool on);
    // Modal; OK inserts.
    void run();

    void pickPicture();
    void applySizePreset(const QString& preset);
    void showPathForm(); // Edit2: the picked picture's path, whole or cut
    void browseLink();
    void captureScreen();
    void insertImage(); // OK
    void showHelp();

    // Where the picture dialog starts: the open project's images folder; empty for the
    // desktop's default.
    void setPictureFolder(const QString& folder) { m_pictureFolder = folder; }

    // Where the screen capture comes from; the desktop's own by default (ScreenGrab).
    using ScreenSource = std::function<ScreenGrab::Shot()>;
    void setScreenSource(ScreenSource source) { m_screenSource = std::move(source); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls are made on first use, so start-up pays for the object alone.
    void build();
    void showInPreview(const QImage& image);
    void saveCapture(const QImage& image);
    QString pathForm(const QString& path) const;
    void error(const QString& text);

    Workbench& m_wb;
    bool m_built = false;
    QLineEdit* m_path = nullptr;
    QLabel* m_preview = nullptr;
    QScrollArea* m_previewBox = nullptr;
    QLineEdit* m_alt = nullptr;
    QCheckBox* m_sizes = nullptr;
    QLineEdit* m_width = nullptr;
    QLineEdit* m_height = nullptr;
    QComboBox* m_presets = nullptr;
    QCheckBox* m_asLink = nullptr;
    QLineEdit* m_link = nullptr;
    QRadioButton* m_fullPath = nullptr;
    QRadioButton* m_fileNameOnly = nullptr;
    QLineEdit* m_shownPath = nullptr;
    QString m_pickedPath; // the picture dialog's file name: Edit2 shows this one, not EditPath
    QString m_linkDir, m_captureDir;
    QString m_pictureFolder;
    ScreenSource m_screenSource;
};
