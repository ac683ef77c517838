#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// The filter boxes of the file browser: each caption with the mask it sets, in box order.
namespace FileFilters {

struct Filter {
    const char* caption; // UTF-8
    const char* mask;
};

const QVector<Filter>& pages();  // "Файлы"
const QVector<Filter>& images(); // "Изображения"

// The mask a box text sets; nothing for a text that is not in the table.
std::optional<QString> maskFor(const QVector<Filter>& table, const QString& caption);
QStringList captions(const QVector<Filter>& table);

inline constexpr char kPagesMask[] = "*.html;*.htm";
inline constexpr char kImagesMask[] = "*.jpg;*.jpeg;*.bmp;*.gif;*.png";

} // namespace FileFilters
