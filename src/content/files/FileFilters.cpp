/*
 * Keeps two fixed tables of filter captions and masks, one for pages and one for pictures, and
 * turns them into the list a box shows and the mask a chosen caption stands for. The caption is
 * the key, so a box text has to be looked up in the table it came from.
 */
#include "content/files/FileFilters.h"

#include <QStringList>

namespace FileFilters {

const QVector<Filter>& pages() {
    static const QVector<Filter> table = {
        {"Страницы HTML (*.html;*.htm)", "*.html;*.htm"},
        {"Страницы PHP (*.php;*.php3)", "*.php;*.php3"},
        {"JavaScript (*.js;*.jsl;*.jsk)", "*.js;*.jsl;*.jsk"},
        {"VBScript (*.vbs)", "*.vbs"},
        {"Таблицы стилей (*.css)", "*.css"},
        {"Все поддерживаемые форматы", "*.html;*.htm;*.php;*.php3;*.js;*.jsl;*.jsk;*.vbs;*.css"},
        {"Все файлы (*.*)", "*.*"},
    };
    return table;
}

const QVector<Filter>& images() {
    static const QVector<Filter> table = {
        {"Изображения", "*.jpg;*.jpeg;*.bmp;*.gif;*.png"},
        {"JPEG, JPG рисунки", "*.jpg;*.jpeg"},
        {"BMP рисунки", "*.bmp"},
        {"GIF рисунки", "*.gif"},
        {"PNG рисунки", "*.png"},
        {"Все файлы (*.*)", "*.*"},
    };
    return table;
}

std::optional<QString> maskFor(const QVector<Filter>& table, const QString& caption) {
    // Captions hold Cyrillic and need UTF-8; the masks are plain ASCII, for which Latin-1 is
    // enough. The match is exact, letter case included.
    for (const Filter& f : table)
        if (caption == QString::fromUtf8(f.caption)) return QString::fromLatin1(f.mask);
    return std::nullopt;
}

QStringList captions(const QVector<Filter>& table) {
    QStringList out;
    for (const Filter& f : table)
        out << QString::fromUtf8(f.caption);
    return out;
}

} // namespace FileFilters
