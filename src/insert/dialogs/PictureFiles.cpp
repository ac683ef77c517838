/*
 * Makes the filter strings for picture file dialogs and writes an image to disk. Two tables drive
 * it: one lists the formats offered for opening, narrowed to those Qt can read here, the other the
 * formats for saving. write() uses the save table again to turn a suffix or a filter position into
 * a format, so its order ties saveFilter() and write() together.
 */
#include "insert/dialogs/PictureFiles.h"

#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QStringList>

namespace PictureFiles {

namespace {

// The patterns are separated by single spaces, which suits the filter syntax and is what write()
// splits on.
struct Kind {
    const char* format; // Qt's name of it
    const char* caption;
    const char* patterns;
};

// What pages use, then what a desktop may have besides.
const Kind kOpenKinds[] = {
    {"gif", "Рисунки GIF", "*.gif"}, {"jpeg", "Рисунки JPEG", "*.jpg *.jpeg"},
    {"png", "Рисунки PNG", "*.png"}, {"bmp", "Точечные рисунки", "*.bmp"},
    {"ico", "Значки", "*.ico"},      {"webp", "Рисунки WebP", "*.webp"},
    {"svg", "Рисунки SVG", "*.svg"},
};

// The position of an entry is the filterIndex that write() expects; reordering the rows changes
// what an index means.
const Kind kSaveKinds[] = {
    {"png", "Рисунок PNG", "*.png"},
    {"jpeg", "Рисунок JPEG", "*.jpg *.jpeg"},
    {"bmp", "Точечный рисунок", "*.bmp"},
};

QString entry(const Kind& k) {
    return QString::fromUtf8(k.caption) + QStringLiteral(" (") + QLatin1String(k.patterns) + QLatin1Char(')');
}

} // namespace

// The lambda runs on the first call only and its result is kept, so formats that become available
// later are not picked up.
QString openFilter() {
    // Asking Qt for its formats loads the image plugins: not before a picture is picked.
    static const QString filter = [] {
        const QList<QByteArray> readable = QImageReader::supportedImageFormats();
        QStringList entries, all;
        for (const Kind& k : kOpenKinds) {
            if (!readable.contains(QByteArray(k.format))) continue;
            entries.append(entry(k));
            all.append(QLatin1String(k.patterns));
        }
        // Prepended after the loop because it needs the patterns of every readable kind. With just
        // GIF and PNG readable it holds "*.gif *.png".
        entries.prepend(QStringLiteral("Все рисунки (") + all.join(QLatin1Char(' ')) + QLatin1Char(')'));
        return entries.join(QStringLiteral(";;"));
    }();
    return filter;
}

QString saveFilter() {
    QStringList entries;
    for (const Kind& k : kSaveKinds)
        entries.append(entry(k));
    return entries.join(QStringLiteral(";;"));
}

// Returns false with the reason in error, which must not be null; on success error is left
// untouched.
bool write(const QImage& image, const QString& path, int filterIndex, QString* error) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    QByteArray format;
    // The suffix was lowered first, so photo.JPG becomes "*.jpg" and selects jpeg. A path without
    // a suffix matches no pattern.
    for (const Kind& k : kSaveKinds)
        if (QString::fromLatin1(k.patterns).split(QLatin1Char(' ')).contains(QStringLiteral("*.") + suffix))
            format = k.format;
    if (format.isEmpty()) {
        const int last = int(std::size(kSaveKinds)) - 1;
        // The index is clamped to the table: for the path photo, 1 gives jpeg, -1 gives png and 7
        // gives bmp.
        format = kSaveKinds[qBound(0, filterIndex, last)].format;
    }
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failure before
    // that keeps the old picture.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    QImageWriter writer(&file, format);
    if (!writer.write(image)) {
        *error = writer.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace PictureFiles
