#pragma once
#include "documents/DocumentFile.h"

#include <QDateTime>
#include <QDialog>
#include <QFileDevice>

// The document's file properties: path, size, dates, owner and permissions, encoding, line ends.
class DocumentPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    DocumentPropertiesDialog(const QString& path, const DocumentFormat& format, QWidget* parent = nullptr);

    // The rows shown, caption and value (tests read them).
    QList<QPair<QString, QString>> rows() const { return m_rows; }

    static QString permissionsText(QFileDevice::Permissions p);
    static QString sizeText(qint64 bytes);
    // A file time as these dialogs show it ("нет данных" when the file system has none).
    static QString timeText(const QDateTime& time);
    // Lays out rows as selectable captioned values over an OK button on dialog.
    static void layOutRows(QDialog* dialog, const QList<QPair<QString, QString>>& rows);

private:
    QList<QPair<QString, QString>> m_rows;
};
