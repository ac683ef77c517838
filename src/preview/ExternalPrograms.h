#pragma once
#include <QObject>
#include <QString>

class Workbench;
class SourceWindow;

// Hands the document to programs outside Pagelor: the default web browser ("Запустить
// страницу"), the four browser slots of "Открыть в...", the four utilities of "Средства".
// Every program gets its parameter as one argument; nothing goes through a shell.
class ExternalPrograms : public QObject {
    Q_OBJECT
public:
    explicit ExternalPrograms(Workbench& wb, QObject* parent = nullptr);
    ~ExternalPrograms() override;

    void runPage();            // Run1Click
    void openInSlot(int slot); // b1Click ... b4Click
    void runUtility(int slot); // u1Click ... u4Click
    void configure();          // N220Click
    void viewSourceInSystem(); // HTML1Click
    void viewSourceInEditor(); // HTML3Click

private:
    // Writes the editor's lines to Temp/<name>; false after showing the error.
    bool writeScratch(const QString& name, QString* path);
    // Opens a local file in the default web browser; false after reporting the failure.
    bool openPage(const QString& path);
    void step(const QString& status, const QString& history);
    void clearStatus();
    void report(const QString& text);

    Workbench& m_wb;
    SourceWindow* m_source = nullptr;
};
