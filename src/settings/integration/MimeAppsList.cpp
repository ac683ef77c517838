/*
 * Edits a mimeapps.list as a list of text lines, and looks up default applications across the
 * desktop's folders. For an edit the order is load(), values(), setValues(), then save() when
 * changed() says so; the lines in between live in m_lines. The static lookup keeps no state: it
 * reads each candidate file afresh and accepts an id only when desktopEntryFile() finds its entry.
 * Both sides share valuesIn(), so they parse groups and keys alike.
 */
#include "settings/integration/MimeAppsList.h"
#include "settings/integration/GeneratedFiles.h"
#include "settings/integration/XdgTools.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {
bool isGroupLine(const QString& line) {
    const QString t = line.trimmed();
    return t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'));
}

QString groupName(const QString& line) {
    const QString t = line.trimmed();
    // Meant for lines that passed isGroupLine(), since it cuts the first and last character
    // unseen: the 20 characters of [Added Associations] give the 18 between the brackets.
    return t.mid(1, t.size() - 2);
}

// The key of a "key=value" line, empty for anything else.
QString keyOf(const QString& line) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // A line that begins with '=' has no key, and a comment has none even when it contains '='.
    if (eq <= 0 || line.trimmed().startsWith(QLatin1Char('#'))) return {};
    return line.left(eq).trimmed();
}

QStringList split(const QString& value) {
    QStringList out;
    // Empty parts are dropped, so the closing ';' adds no id: "a.desktop;b.desktop;" gives two.
    for (const QString& id : value.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!id.trimmed().isEmpty()) out << id.trimmed();
    return out;
}

QStringList valuesIn(const QStringList& lines, const QString& group, const QString& type) {
    QString current;
    for (const QString& line : lines) {
        if (isGroupLine(line)) {
            current = groupName(line);
            continue;
        }
        // The first line with the key decides, and setValues() rewrites that same first line, so a
        // value reads back as it was set.
        if (current == group && keyOf(line) == type)
            return split(line.mid(line.indexOf(QLatin1Char('=')) + 1));
    }
    return {};
}

QStringList readLines(const QString& path) {
    bool ok = false;
    const QByteArray bytes = GeneratedFiles::read(path, &ok);
    // For a lookup an unreadable file counts as empty and the search moves on. load() has to
    // report it instead, because its lines may be written back over the file.
    if (!ok) return {};
    QString text = QString::fromUtf8(bytes);
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}
} // namespace

MimeAppsList::MimeAppsList(const QString& path) : m_path(path) {}

QString MimeAppsList::userFile() {
    return XdgTools::configHome() + QStringLiteral("/mimeapps.list");
}

bool MimeAppsList::load(QString* error) {
    m_lines.clear();
    m_changed = false;
    const QFileInfo fi(m_path);
    if (!fi.exists()) return true;
    bool ok = false;
    QString text = QString::fromUtf8(GeneratedFiles::read(m_path, &ok));
    if (!ok) {
        if (error)
            *error = QStringLiteral("Не удалось прочитать файл %1").arg(QDir::toNativeSeparators(m_path));
        return false;
    }
    // The last line feed is taken off here and put back by save(). Otherwise split() would give an
    // extra empty line and the file would grow by one on each save.
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    if (!text.isEmpty()) m_lines = text.split(QLatin1Char('\n'));
    return true;
}

bool MimeAppsList::save(QString* error) const {
    return GeneratedFiles::replace(m_path, (m_lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(),
                                   error);
}

QStringList MimeAppsList::values(const QString& group, const QString& type) const {
    return valuesIn(m_lines, group, type);
}

void MimeAppsList::setValues(const QString& group, const QString& type, const QStringList& ids) {
    // Equal lists leave m_changed as it is, so a caller that asks changed() can skip writing the
    // file.
    if (values(group, type) == ids) return;
    const QString line = type + QLatin1Char('=') + ids.join(QLatin1Char(';')) + QLatin1Char(';');
    qsizetype groupAt = -1, lastLine = -1;
    QString current;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (isGroupLine(m_lines[i])) {
            current = groupName(m_lines[i]);
            if (current == group && groupAt < 0) groupAt = i;
            continue;
        }
        if (current != group) continue;
        if (!m_lines[i].trimmed().isEmpty()) lastLine = i;
        if (keyOf(m_lines[i]) == type) {
            if (ids.isEmpty())
                m_lines.removeAt(i);
            else
                m_lines[i] = line;
            m_changed = true;
            return;
        }
    }
    // The key was not found, so there is nothing to remove, and no empty group is created for it.
    if (ids.isEmpty()) return;
    if (groupAt < 0) {
        // A blank line parts the new group from the text before it, unless there is one already or
        // the file is empty.
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty()) m_lines << QString();
        m_lines << QLatin1Char('[') + group + QLatin1Char(']') << line;
    } else {
        // After the group's last line, before blank lines that part it from the next group.
        m_lines.insert(std::max(groupAt, lastLine) + 1, line);
    }
    m_changed = true;
}

QString MimeAppsList::desktopEntryFile(const QString& id) {
    QStringList dirs{XdgTools::dataHome()};
    dirs += XdgTools::dataDirs();
    for (const QString& dir : std::as_const(dirs)) {
        const QString base = dir + QStringLiteral("/applications/");
        if (QFileInfo(base + id).isFile()) return base + id;
        // "vendor-app.desktop" may live in a subfolder "vendor/".
        QString nested = id;
        // Each pass puts a slash in place of one dash of the id: a-b-c.desktop is looked for as
        // a/b-c.desktop, then as a-b/c.desktop.
        for (qsizetype i = nested.indexOf(QLatin1Char('-')); i >= 0;
             i = nested.indexOf(QLatin1Char('-'), i + 1)) {
            QString candidate = nested;
            candidate[i] = QLatin1Char('/');
            if (QFileInfo(base + candidate).isFile()) return base + candidate;
        }
    }
    return {};
}

QString MimeAppsList::defaultApplication(const QString& type) {
    QStringList desktops;
    // XDG_CURRENT_DESKTOP may name several desktops, the preferred one first. KDE:GNOME gives kde
    // and gnome, lower case as in the file names built below.
    for (const QString& d :
         qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        desktops << d.toLower();
    QStringList folders{XdgTools::configHome()};
    folders += XdgTools::configDirs();
    folders << XdgTools::dataHome() + QStringLiteral("/applications");
    for (const QString& d : XdgTools::dataDirs())
        folders << d + QStringLiteral("/applications");
    // The folder outranks the file: even the plain mimeapps.list of an earlier folder is asked
    // before a desktop-specific file of a later one.
    for (const QString& folder : std::as_const(folders)) {
        QStringList files;
        for (const QString& d : std::as_const(desktops))
            files << folder + QLatin1Char('/') + d + QStringLiteral("-mimeapps.list");
        files << folder + QStringLiteral("/mimeapps.list");
        for (const QString& file : std::as_const(files)) {
            // An id without an installed entry is passed over, and the search goes on with the
            // next id and then the next file.
            for (const QString& id : valuesIn(readLines(file), defaultsGroup(), type))
                if (!desktopEntryFile(id).isEmpty()) return id;
        }
    }
    return {};
}
