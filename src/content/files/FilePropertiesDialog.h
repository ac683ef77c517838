#pragma once
#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

// A file's properties as the file system gives them: name, folder, type, size, dates, owner,
// permissions, and where a link points.
class FilePropertiesDialog : public QDialog {
    Q_OBJECT
public:
    explicit FilePropertiesDialog(const QString& path, QWidget* parent = nullptr);

    // The rows shown, caption and value (tests read them).
    QList<QPair<QString, QString>> rows() const { return m_rows; }

private:
    QList<QPair<QString, QString>> m_rows;
};
