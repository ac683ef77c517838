#pragma once
#include <QImage>
#include <QString>

// The picture files the insert dialogs open and save.
namespace PictureFiles {

// The formats the preview can show, all of them first; built on first use.
QString openFilter();
// PNG, JPEG, bitmap, in this order.
QString saveFilter();
// Writes the picture in the format its suffix names, else in that of saveFilter()'s entry
// filterIndex. An existing file is replaced only by a complete new one.
bool write(const QImage& image, const QString& path, int filterIndex, QString* error);

} // namespace PictureFiles
