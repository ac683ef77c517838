#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

class QListWidget;
class QWidget;

// A list of lines shown numbered ("1. text") in a list widget; the stored line is the text
// alone. HistoryLog (HLB) lists the user's actions; ErrorConsole (ERRORLIST) the failures the
// program reports, and shows its panel when it gets one.
class HistoryLog : public QObject {
    Q_OBJECT
public:
    explicit HistoryLog(QListWidget* view = nullptr, QObject* parent = nullptr);

    void setView(QListWidget* view);
    QListWidget* view() const { return m_view; }
    void append(const QString& text);
    const QStringList& lines() const { return m_lines; }
    QString last() const { return m_lines.isEmpty() ? QString() : m_lines.last(); }
    int count() const { return int(m_lines.size()); }
    // Each line followed by CR LF, Windows-1251, replacing the file.
    bool writeTo(const QString& path, QString* error) const;

signals:
    void appended(const QString& text);

private:
    QStringList m_lines;
    QListWidget* m_view = nullptr;
};

class ErrorConsole : public HistoryLog {
    Q_OBJECT
public:
    explicit ErrorConsole(QListWidget* view = nullptr, QWidget* panel = nullptr, QObject* parent = nullptr);
    void setPanel(QWidget* panel) { m_panel = panel; }
    // Shows the panel, then adds the line.
    void report(const QString& text);

private:
    QWidget* m_panel = nullptr;
};
