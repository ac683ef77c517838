#pragma once
#include <QColor>
#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>

class Workbench;

// The markup commands with logic of their own: an input box, a file or colour dialog, the date,
// a setting, a file's text.
class SpecialCommands : public QObject {
    Q_OBJECT
public:
    SpecialCommands(Workbench& wb, QObject* parent);
    void install();

    // day.month.year and one blank: no leading zeros, four-digit year.
    static QString dateText(const QDate& date);
    // The five lines of a Flash movie; the player's two addresses come from the settings.
    static QStringList flashLines(const QString& path, const QString& quality, const QString& codebase,
                                  const QString& pluginsPage);
    static QStringList metaLines(const QString& author);

private:
    void buttonWizard();
    void styleLink();
    void backgroundSound();
    void date();
    void color();
    void filePath();
    void scriptFromFile();
    void metaDefinition();
    void flash();

    Workbench& m_wb;
    QColor m_lastColor = Qt::black; // ColorDialogText starts from the last choice
    QString m_soundDir, m_fileDir, m_scriptDir, m_flashDir;
};
