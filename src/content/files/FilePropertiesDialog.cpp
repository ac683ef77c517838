#include "content/files/FilePropertiesDialog.h"
#include "documents/DocumentPropertiesDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QMimeDatabase>
#include <QVBoxLayout>

FilePropertiesDialog::FilePropertiesDialog(const QString& path, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FilePropertiesF"));
    const QFileInfo fi(path);
    setWindowTitle(QStringLiteral("Свойства: ") + fi.fileName());

    const QLocale ru(QLocale::Russian, QLocale::Russia);
    auto when = [&](const QDateTime& t) {
        return t.isValid() ? ru.toString(t, QStringLiteral("dd.MM.yyyy HH:mm:ss"))
                           : QStringLiteral("нет данных");
    };
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fi);
    m_rows = {
        {QStringLiteral("Имя:"), fi.fileName()},
        {QStringLiteral("Папка:"), QDir::toNativeSeparators(fi.absolutePath())},
        {QStringLiteral("Тип:"),
         type.comment().isEmpty() ? type.name() : QStringLiteral("%1 (%2)").arg(type.comment(), type.name())},
        {QStringLiteral("Размер:"), DocumentPropertiesDialog::sizeText(fi.size())},
        {QStringLiteral("Создан:"), when(fi.birthTime())},
        {QStringLiteral("Изменён:"), when(fi.lastModified())},
        {QStringLiteral("Открыт:"), when(fi.lastRead())},
        {QStringLiteral("Владелец:"), fi.owner() + QLatin1Char(':') + fi.group()},
        {QStringLiteral("Права:"), DocumentPropertiesDialog::permissionsText(fi.permissions())},
    };
    if (fi.isSymLink())
        m_rows.append({QStringLiteral("Ссылка на:"), QDir::toNativeSeparators(fi.symLinkTarget())});
    QStringList attributes;
    if (fi.isHidden()) attributes << QStringLiteral("скрытый");
    if (!fi.isWritable()) attributes << QStringLiteral("только чтение");
    if (!attributes.isEmpty())
        m_rows.append({QStringLiteral("Атрибуты:"), attributes.join(QStringLiteral(", "))});

    auto* form = new QFormLayout;
    for (const auto& [caption, value] : std::as_const(m_rows)) {
        auto* v = new QLabel(value, this);
        v->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(caption, v);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* box = new QVBoxLayout(this);
    box->addLayout(form);
    box->addWidget(buttons);
}
