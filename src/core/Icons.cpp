#include "core/Icons.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QThread>
#include <memory>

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

struct Cache {
    std::unique_ptr<QThread> decoder;
    QHash<QString, QImage> decoded; // written by the decoder until it ends
    QHash<QString, QIcon> icons;
};

void clearCache();

Cache& cache() {
    // Pixmaps go with the application, not with the static objects after it.
    static Cache* c = [] {
        qAddPostRoutine(clearCache);
        return new Cache;
    }();
    return *c;
}

void clearCache() {
    Cache& c = cache();
    if (c.decoder) c.decoder->wait();
    c.decoder.reset();
    c.decoded.clear();
    c.icons.clear();
}
} // namespace

void Icons::preload(const QStringList& names) {
#ifdef PAGELOR_BUILTIN_ICONS
    initBuiltInIcons();
    Cache& c = cache();
    if (c.decoder) return;
    // The first image read also loads the image format plugins, off the GUI thread here.
    c.decoder.reset(QThread::create([names, &c] {
        for (const QString& n : names) {
            const QImage image(builtInPath(n));
            if (!image.isNull()) c.decoded.insert(n, image);
        }
    }));
    c.decoder->start();
#else
    (void)names;
#endif
}

QIcon Icons::get(const QString& name) {
    if (name.isEmpty()) return {};
    Cache& c = cache();
    if (c.decoder) {
        c.decoder->wait();
        c.decoder.reset();
    }
    auto known = c.icons.constFind(name);
    if (known != c.icons.constEnd()) return known.value();
#ifdef PAGELOR_BUILTIN_ICONS
    initBuiltInIcons();
    QIcon icon;
    const QImage image = c.decoded.take(name);
    if (!image.isNull()) {
        icon.addPixmap(QPixmap::fromImage(image));
    } else {
        const QString builtIn = builtInPath(name);
        // A theme search costs milliseconds per name; the program draws what the set lacks.
        if (QFile::exists(builtIn)) icon = QIcon(builtIn);
    }
    c.icons.insert(name, icon);
    return icon;
#else
    return QIcon::fromTheme(name);
#endif
}
