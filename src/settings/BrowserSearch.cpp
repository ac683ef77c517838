/*
 * Looks up a fixed list of browser commands and returns the display name and full path of those
 * present, in table order; an absent command gives an empty path and is skipped, so the result can
 * be empty.
 */
#include "settings/BrowserSearch.h"

#include <QStandardPaths>

namespace BrowserSearch {

QVector<Found> find() {
    static const struct {
        const char* exe;
        const char* name;
    } known[] = {
        {"firefox", "Firefox"},   {"chromium", "Chromium"},   {"google-chrome", "Google Chrome"},
        {"epiphany", "Epiphany"}, {"konqueror", "Konqueror"},
    };
    QVector<Found> out;
    for (const auto& k : known) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(k.exe));
        if (!path.isEmpty()) out.append({QString::fromLatin1(k.name), path});
    }
    return out;
}

} // namespace BrowserSearch
