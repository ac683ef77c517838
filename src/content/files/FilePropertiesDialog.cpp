/*
 * Builds the whole dialog in its constructor: it reads the file's data, turns it into caption and
 * value rows, and hands those to the layout code of the document properties dialog. Nothing is
 * read again later, so the rows show the file as it was at that moment.
 */
#include "content/files/FilePropertiesDialog.h"
#include "documents/DocumentPropertiesDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>

FilePropertiesDialog::FilePropertiesDialog(const QString& path, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FilePropertiesF"));
    const QFileInfo fi(path);
    setWindowTitle(QStringLiteral("Свойства: ") + fi.fileName());

    // Shown as the description with the MIME name in brackets, or as the MIME name alone when
    // there is no description.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fi);
    m_rows = {
        {QStringLiteral("Имя:"), fi.fileName()},
        {QStringLiteral("Папка:"), QDir::toNativeSeparators(fi.absolutePath())},
        {QStringLiteral("Тип:"),
         type.comment().isEmpty() ? type.name() : QStringLiteral("%1 (%2)").arg(type.comment(), type.name())},
        {QStringLiteral("Размер:"), DocumentPropertiesDialog::sizeText(fi.size())},
        {QStringLiteral("Создан:"), DocumentPropertiesDialog::timeText(fi.birthTime())},
        {QStringLiteral("Изменён:"), DocumentPropertiesDialog::timeText(fi.lastModified())},
        {QStringLiteral("Открыт:"), DocumentPropertiesDialog::timeText(fi.lastRead())},
        {QStringLiteral("Владелец:"), fi.owner() + QLatin1Char(':') + fi.group()},
        {QStringLiteral("Права:"), DocumentPropertiesDialog::permissionsText(fi.permissions())},
    };
    // Rows from here on appear only when they apply: for a visible, writable file that is no link,
    // the permissions come last.
    if (fi.isSymLink())
        m_rows.append({QStringLiteral("Ссылка на:"), QDir::toNativeSeparators(fi.symLinkTarget())});
    QStringList attributes;
    if (fi.isHidden()) attributes << QStringLiteral("скрытый");
    if (!fi.isWritable()) attributes << QStringLiteral("только чтение");
    if (!attributes.isEmpty())
        m_rows.append({QStringLiteral("Атрибуты:"), attributes.join(QStringLiteral(", "))});

    DocumentPropertiesDialog::layOutRows(this, m_rows);
}
