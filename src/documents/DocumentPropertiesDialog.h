#pragma once
#include "documents/DocumentFile.h"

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

private:
    QList<QPair<QString, QString>> m_rows;
};
