#pragma once
#include <QDialog>
#include <QString>
#include <functional>

class Workbench;
class QLineEdit;

// "Проект": the project's name and its two folders. In create mode "OK" makes a new project,
// in options mode it stores the open project's settings; what it does belongs to Projects,
// which hands it in. One dialog for the whole run, made at start-up; its controls are made at
// first use, and the fields keep their values.
class ProjectDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Create, Options };

    ProjectDialog(Workbench& wb, QWidget* owner);

    void setMode(Mode mode) { m_mode = mode; }
    Mode mode() const { return m_mode; }

    QString name() const;
    QString folder() const;
    QString imagesFolder() const;
    void setName(const QString& text);
    void setFolder(const QString& text);
    void setImagesFolder(const QString& text);

    // "OK" runs this; the dialog closes when it answers true. "Отмена" runs the other first.
    void setActions(std::function<bool()> ok, std::function<void()> cancel);
    // Modal; QDialog::Accepted after a completed "OK".
    int run();

    void pickFolder(QLineEdit* field); // the "..." buttons

private:
    void build() const; // the controls, once
    void buildControls();
    Workbench& m_wb;
    bool m_built = false;
    Mode m_mode = Mode::Create;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_folder = nullptr;
    QLineEdit* m_images = nullptr;
    std::function<bool()> m_ok;
    std::function<void()> m_cancel;
};
