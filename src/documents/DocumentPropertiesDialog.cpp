/*
 * Shows the properties of a document's file as a read-only list of captions and values. The
 * constructor gathers the rows once, from the file system and from the format passed in, keeps
 * them in m_rows and has layOutRows() build the widgets. The static helpers need no instance, so
 * other dialogs can format and lay out their rows the same way.
 */
#include "documents/DocumentPropertiesDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

DocumentPropertiesDialog::DocumentPropertiesDialog(const QString& path, const DocumentFormat& format,
                                                   QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("DocumentPropertiesF"));
    const QFileInfo fi(path);
    setWindowTitle(QStringLiteral("Свойства: ") + fi.fileName());

    // The values are taken at construction and do not follow later changes to the file. Encoding
    // and line ends come from the format argument; the file's contents are not read.
    m_rows = {
        {QStringLiteral("Имя:"), fi.fileName()},
        {QStringLiteral("Папка:"), QDir::toNativeSeparators(fi.absolutePath())},
        {QStringLiteral("Размер:"), sizeText(fi.size())},
        {QStringLiteral("Создан:"), timeText(fi.birthTime())},
        {QStringLiteral("Изменён:"), timeText(fi.lastModified())},
        {QStringLiteral("Открыт:"), timeText(fi.lastRead())},
        {QStringLiteral("Владелец:"), fi.owner() + QLatin1Char(':') + fi.group()},
        {QStringLiteral("Права:"), permissionsText(fi.permissions())},
        {QStringLiteral("Кодировка:"), DocumentFile::encodingName(format)},
        {QStringLiteral("Концы строк:"), DocumentFile::lineEndName(format)},
    };

    layOutRows(this, m_rows);
}

QString DocumentPropertiesDialog::timeText(const QDateTime& time) {
    return time.isValid() ? QLocale(QLocale::Russian, QLocale::Russia)
                                .toString(time, QStringLiteral("dd.MM.yyyy HH:mm:ss"))
                          : QStringLiteral("нет данных");
}

// The dialog must not have a layout yet, because the QVBoxLayout made here installs itself as its
// layout. Labels and buttons are children of the dialog and are deleted with it.
void DocumentPropertiesDialog::layOutRows(QDialog* dialog, const QList<QPair<QString, QString>>& rows) {
    auto* form = new QFormLayout;
    for (const auto& [caption, value] : rows) {
        auto* v = new QLabel(value, dialog);
        v->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(caption, v);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    auto* box = new QVBoxLayout(dialog);
    box->addLayout(form);
    box->addWidget(buttons);
}

QString DocumentPropertiesDialog::sizeText(qint64 bytes) {
    const QLocale ru(QLocale::Russian, QLocale::Russia);
    QString text = ru.toString(bytes) + QStringLiteral(" байт");
    // The larger unit is tested first, as a size in megabytes would also pass the kilobyte test.
    // 1536 bytes adds "1,5 КБ", 1048576 adds "1,0 МБ", and below 1024 the byte count stands alone.
    if (bytes >= 1024 * 1024)
        text += QStringLiteral(" (%1 МБ)").arg(ru.toString(double(bytes) / (1024 * 1024), 'f', 1));
    else if (bytes >= 1024)
        text += QStringLiteral(" (%1 КБ)").arg(ru.toString(double(bytes) / 1024, 'f', 1));
    return text;
}

QString DocumentPropertiesDialog::permissionsText(QFileDevice::Permissions p) {
    // The order of the bits has to follow "rwx" within owner, group and others, since i % 3 picks
    // the letter. Read and write for the owner plus read for the group gives "rw-r-----".
    const QFileDevice::Permission bits[9] = {
        QFileDevice::ReadOwner, QFileDevice::WriteOwner, QFileDevice::ExeOwner,
        QFileDevice::ReadGroup, QFileDevice::WriteGroup, QFileDevice::ExeGroup,
        QFileDevice::ReadOther, QFileDevice::WriteOther, QFileDevice::ExeOther};
    const char letters[] = "rwx";
    QString s;
    for (int i = 0; i < 9; ++i)
        s += (p & bits[i]) ? QLatin1Char(letters[i % 3]) : QLatin1Char('-');
    return s;
}
