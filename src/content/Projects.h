#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

class ProjectDialog;
class Workbench;

// The "Проект" menu: a new project (folders, info file, start page as the document), opening
// one (its start page becomes the document) and its options. Once a project is open, Save As
// starts in its folder and the picture dialog in its images folder, until the program ends.
class Projects : public QObject {
    Q_OBJECT
public:
    explicit Projects(Workbench& wb);

    static void install(Workbench& wb);

    void newProject();  // N77Click
    void openProject(); // N81Click
    void options();     // projectOptions1Click

    bool isOpen() const { return m_open; }
    QString infoFile() const { return m_infoFile; }

private:
    bool accept(); // "OK", by mode; true closes the dialog
    bool create();
    bool saveOptions();
    void cancel();
    // Refuses (with a message) a name that may not become a file name.
    bool nameIsPlain();
    void fillInfo(const QString& folder);
    void becomeOpen(const QString& infoFile);
    void setOpenDialogFolder(const QString& folder);

    Workbench& m_wb;
    ProjectDialog* m_dialog = nullptr;
    QStringList m_info; // the info file's lines, written and read as a whole
    bool m_open = false;
    QString m_infoFile; // the open project's own info file
};
