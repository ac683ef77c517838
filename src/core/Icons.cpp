#include "core/Icons.h"
#include "core/BackgroundImages.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPixmap>

#ifdef PAGELOR_BUILTIN_ICONS
// The resources of a static library are linked only when something asks for them (at file
// scope: the macro declares its function in the enclosing namespace).
static void registerBuiltInIcons() {
    Q_INIT_RESOURCE(tango_icons);
}
#endif

namespace {
#ifdef PAGELOR_BUILTIN_ICONS
void initBuiltInIcons() {
    static const bool once = (registerBuiltInIcons(), true);
    (void)once;
}
#endif

QString builtInPath(const QString& name) {
    return QStringLiteral(":/icons/") + name + QStringLiteral(".png");
}

BackgroundImages& decoded() {
    static BackgroundImages images;
    return images;
}

void clearIcons();

QHash<QString, QIcon>& icons() {
    // Pixmaps go with the application, not with the static objects after it.
    static QHash<QString, QIcon>* cache = [] {
        qAddPostRoutine(clearIcons);
        return new QHash<QString, QIcon>;
    }();
    return *cache;
}

void clearIcons() {
    icons().clear();
}
} // namespace

void Icons::preload(const QStringList& names) {
#ifdef PAGELOR_BUILTIN_ICONS
    initBuiltInIcons();
    // The first image read also loads the image format plugins, off the GUI thread here.
    decoded().start([names](QHash<QString, QImage>& into) {
        for (const QString& n : names) {
            const QImage image(builtInPath(n));
            if (!image.isNull()) into.insert(n, image);
        }
    });
#else
    (void)names;
#endif
}

QIcon Icons::get(const QString& name) {
    if (name.isEmpty()) return {};
    QHash<QString, QIcon>& known = icons();
    if (auto it = known.constFind(name); it != known.constEnd()) return it.value();
#ifdef PAGELOR_BUILTIN_ICONS
    initBuiltInIcons();
    QIcon icon;
    const QImage image = decoded().take(name);
    if (!image.isNull()) {
        icon.addPixmap(QPixmap::fromImage(image));
    } else {
        const QString builtIn = builtInPath(name);
        // A theme search costs milliseconds per name; the program draws what the set lacks.
        if (QFile::exists(builtIn)) icon = QIcon(builtIn);
    }
    known.insert(name, icon);
    return icon;
#else
    return QIcon::fromTheme(name);
#endif
}
