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

    const QLocale ru(QLocale::Russian, QLocale::Russia);
    auto when = [&](const QDateTime& t) {
        return t.isValid() ? ru.toString(t, QStringLiteral("dd.MM.yyyy HH:mm:ss"))
                           : QStringLiteral("нет данных");
    };
    m_rows = {
        {QStringLiteral("Имя:"), fi.fileName()},
        {QStringLiteral("Папка:"), QDir::toNativeSeparators(fi.absolutePath())},
        {QStringLiteral("Размер:"), sizeText(fi.size())},
        {QStringLiteral("Создан:"), when(fi.birthTime())},
        {QStringLiteral("Изменён:"), when(fi.lastModified())},
        {QStringLiteral("Открыт:"), when(fi.lastRead())},
        {QStringLiteral("Владелец:"), fi.owner() + QLatin1Char(':') + fi.group()},
        {QStringLiteral("Права:"), permissionsText(fi.permissions())},
        {QStringLiteral("Кодировка:"), DocumentFile::encodingName(format)},
        {QStringLiteral("Концы строк:"), DocumentFile::lineEndName(format)},
    };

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

QString DocumentPropertiesDialog::sizeText(qint64 bytes) {
    const QLocale ru(QLocale::Russian, QLocale::Russia);
    QString text = ru.toString(bytes) + QStringLiteral(" байт");
    if (bytes >= 1024 * 1024)
        text += QStringLiteral(" (%1 МБ)").arg(ru.toString(double(bytes) / (1024 * 1024), 'f', 1));
    else if (bytes >= 1024)
        text += QStringLiteral(" (%1 КБ)").arg(ru.toString(double(bytes) / 1024, 'f', 1));
    return text;
}

QString DocumentPropertiesDialog::permissionsText(QFileDevice::Permissions p) {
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
