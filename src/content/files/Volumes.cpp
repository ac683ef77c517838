/*
 * Lists the places a drive box offers and finds the one a folder lies in. current() gathers the
 * mounted volumes and leaves order, duplicates and access to build(), which takes all its input as
 * arguments and so can run on made-up mounts. Paths are compared as plain strings, which is why
 * build() and containing() clean them first.
 */
#include "content/files/Volumes.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

namespace Volumes {

namespace {

QString clean(const QString& path) {
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

// The slash after the volume keeps /mnt/disk from claiming /mnt/disk2. The root is a case of its
// own: a slash added to it would give a double one, which no cleaned path here is expected to
// start with.
bool contains(const QString& volume, const QString& folder) {
    if (volume == QLatin1String("/")) return folder.startsWith(QLatin1Char('/'));
    return folder == volume || folder.startsWith(volume + QLatin1Char('/'));
}

} // namespace

QList<Volume> build(const QString& home, const QList<MountPoint>& mounted,
                    const std::function<bool(const QString&)>& mayOpen) {
    QList<Volume> out;
    QStringList seen;
    // The first entry for a path wins, so a home folder that is also a mount point keeps its home
    // caption.
    auto add = [&](const QString& path, const QString& caption) {
        if (path.isEmpty() || seen.contains(path) || !mayOpen(path)) return;
        seen << path;
        out.append({path, caption});
    };
    const QString h = clean(home);
    add(h, QStringLiteral("Домашняя папка (%1)").arg(h));
    add(QStringLiteral("/"), QStringLiteral("/"));
    QList<MountPoint> rest = mounted;
    for (MountPoint& m : rest)
        m.path = clean(m.path);
    std::sort(rest.begin(), rest.end(),
              [](const MountPoint& a, const MountPoint& b) { return a.path < b.path; });
    for (const MountPoint& m : std::as_const(rest)) {
        const QString label = m.label.trimmed();
        add(m.path,
            label.isEmpty() || label == m.path ? m.path : QStringLiteral("%1 [%2]").arg(m.path, label));
    }
    return out;
}

QList<Volume> current() {
    QList<MountPoint> mounted;
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
        if (!s.isValid() || !s.isReady()) continue;
        mounted.append({s.rootPath(), s.name()});
    }
    return build(QDir::homePath(), mounted, [](const QString& path) {
        const QFileInfo fi(path);
        return fi.isDir() && fi.isReadable() && fi.isExecutable();
    });
}

int containing(const QList<Volume>& volumes, const QString& folder) {
    const QString f = clean(folder);
    int best = -1;
    for (int i = 0; i < volumes.size(); ++i) {
        if (!contains(volumes[i].path, f)) continue;
        // /home/user/site lies in both / (1 character) and /home (5), so /home is taken; on equal
        // length the earlier entry stays.
        if (best < 0 || volumes[i].path.size() > volumes[best].path.size()) best = i;
    }
    return best;
}

} // namespace Volumes
