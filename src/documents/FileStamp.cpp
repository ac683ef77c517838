/*
 * Fills a stamp from one stat() call; an empty path or a failed call gives the default stamp, with
 * exists false.
 */
#include "documents/FileStamp.h"

#include <QFile>
#include <sys/stat.h>

FileStamp FileStamp::of(const QString& path) {
    FileStamp s;
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0) return s;
    s.exists = true;
    s.size = qint64(st.st_size);
    // Joins both parts into one number: 2 s and 5 ns give 2000000005.
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.device = quint64(st.st_dev);
    s.inode = quint64(st.st_ino);
    return s;
}
