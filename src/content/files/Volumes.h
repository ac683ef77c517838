#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// What the drive box offers: the home folder and "/" first, then every mounted volume the
// user can open, each once.
namespace Volumes {

struct Volume {
    QString path;    // absolute, no trailing '/' except for "/"
    QString caption; // what the box shows
};

// From the mount points given (with their labels, may be empty), in this order: home, "/",
// then the other mount points sorted by path. mayOpen says whether the user can list a folder.
struct MountPoint {
    QString path;
    QString label;
};
QList<Volume> build(const QString& home, const QList<MountPoint>& mounted,
                    const std::function<bool(const QString&)>& mayOpen);

// The same for this system (reads the mount table: call it when the box is about to be used).
QList<Volume> current();

// The index of the volume that holds folder (the longest path that contains it), -1 if none.
int containing(const QList<Volume>& volumes, const QString& folder);

} // namespace Volumes
