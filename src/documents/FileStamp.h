#pragma once
#include <QString>

// What tells that a file changed on disk: its size, modification time and inode (the last
// for a replace by rename). Taken with stat(), so a symbolic link stands for its target.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;

    static FileStamp of(const QString& path);
    bool operator==(const FileStamp&) const = default;
};
