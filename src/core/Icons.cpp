#include "core/Icons.h"

#include <QFile>

#ifdef PAGELOR_BUILTIN_ICONS
// The resources of a static library are linked only when something asks for them.
static void initBuiltInIcons() {
    Q_INIT_RESOURCE(tango_icons);
}
#endif

QIcon Icons::get(const QString& name) {
    if (name.isEmpty()) return {};
#ifdef PAGELOR_BUILTIN_ICONS
    static const bool once = (initBuiltInIcons(), true);
    (void)once;
#endif
    const QString builtIn = QStringLiteral(":/icons/") + name + QStringLiteral(".png");
    if (QFile::exists(builtIn)) return QIcon(builtIn);
#ifdef PAGELOR_BUILTIN_ICONS
    // A theme search costs milliseconds per name; the program draws what the set lacks.
    return {};
#else
    return QIcon::fromTheme(name);
#endif
}
