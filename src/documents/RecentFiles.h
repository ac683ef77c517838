#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

class Documents;
class QMenu;
class Workbench;

// "Последние файлы": the ten files last opened or saved, most recent first, kept in the
// program's registry store. The submenu is filled when it opens, so start-up reads nothing.
class RecentFiles : public QObject {
    Q_OBJECT
public:
    RecentFiles(Workbench& wb, Documents& docs, QMenu* menu);

    static constexpr int kLimit = 10;
    static QString keyPath();
    // The stored list (absolute paths, most recent first).
    static QStringList load();
    static void store(const QStringList& files);
    // Puts a file at the top, dropping its older place and what goes past the limit.
    static void add(const QString& path);

    // Fills the submenu from the stored list: missing files disabled, then "Очистить список".
    void rebuildMenu();

private:
    void open(const QString& path);

    Workbench& m_wb;
    Documents& m_docs;
    QMenu* m_menu;
};
