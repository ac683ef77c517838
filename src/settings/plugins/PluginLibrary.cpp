/*
 * Loads a plugin library, checks what it declares and makes one instance of it. open goes from
 * cheap file checks to dlopen, the entry function, the version, the contents and the load limit,
 * and calls create last. A failure at any step returns null with a reason, and the destructor of
 * the half-built object closes the library. run and configure later call through the plugin's own
 * structures, which stay mapped while the handle is open.
 */
#include "settings/plugins/PluginLibrary.h"

#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

namespace {
QString text(const char* s) {
    return s ? QString::fromUtf8(s) : QString();
}

// dlopen's reason for a file that is not an ELF object says little to a user.
bool looksLikeLibrary(const QString& path) {
    QFile f(path);
    // The literal is split because E is a hex digit and would otherwise be read as part of the
    // \x7f escape. A file shorter than four bytes fails the comparison.
    return f.open(QIODevice::ReadOnly) && f.read(4) == QByteArray("\x7f"
                                                                  "ELF",
                                                                  4);
}

// What a plugin must fill in before the program can use it.
QString incompleteness(const PagelorPlugin& p) {
    if (!p.name || !*p.name) return QStringLiteral("у плагина нет имени");
    // A null command array is accepted when the count is 0; otherwise the loop below would read
    // through it.
    if (p.command_count < 0 || p.command_count > 1000 || (p.command_count > 0 && !p.commands))
        return QStringLiteral("список команд плагина неверен");
    for (int i = 0; i < p.command_count; ++i)
        if (!p.commands[i].run) return QStringLiteral("у команды %1 нет обработчика").arg(i + 1);
    return {};
}
} // namespace

QImage PluginLibrary::imageOf(const PagelorBitmap* bitmap) {
    // Height 0 (or any empty or absurd size) is no image: the button keeps its defaults.
    constexpr int kMaxSide = 4096;
    if (!bitmap || !bitmap->pixels || bitmap->width <= 0 || bitmap->height <= 0 || bitmap->width > kMaxSide ||
        bitmap->height > kMaxSide)
        return {};
    // Format_ARGB32 uses the same 0xAARRGGBB value as the plugin's pixels, so they are stored
    // unconverted. The image holds its own copy.
    QImage image(bitmap->width, bitmap->height, QImage::Format_ARGB32);
    for (int y = 0; y < bitmap->height; ++y)
        for (int x = 0; x < bitmap->width; ++x)
            image.setPixel(x, y, bitmap->pixels[qsizetype(y) * bitmap->width + x]);
    return image;
}

std::unique_ptr<PluginLibrary> PluginLibrary::open(const QString& path, const PagelorHost* host,
                                                   int loadsOfSameFile, QString* reason, bool* limited) {
    if (limited) *limited = false;
    // Gives every failure below one expression that stores the reason and yields the null result.
    auto fail = [reason](const QString& why) {
        if (reason) *reason = why;
        return std::unique_ptr<PluginLibrary>();
    };
    if (!QFileInfo(path).isFile()) return fail(QStringLiteral("файл не найден"));
    if (!looksLikeLibrary(path)) return fail(QStringLiteral("файл не является библиотекой"));

    std::unique_ptr<PluginLibrary> lib(new PluginLibrary);
    lib->m_path = path;
    // Every symbol bound now: a plugin that needs a missing one fails here, not in a command.
    lib->m_handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!lib->m_handle)
        return fail(QStringLiteral("библиотека не загружается (%1)").arg(QString::fromLocal8Bit(dlerror())));

    auto entry = reinterpret_cast<PagelorPluginEntry>(dlsym(lib->m_handle, PAGELOR_PLUGIN_ENTRY_NAME));
    if (!entry)
        return fail(
            QStringLiteral("в библиотеке нет функции %1").arg(QLatin1String(PAGELOR_PLUGIN_ENTRY_NAME)));
    const PagelorPlugin* p = entry(PAGELOR_PLUGIN_INTERFACE_VERSION);
    if (!p)
        return fail(QStringLiteral("плагин не работает с версией интерфейса %1")
                        .arg(PAGELOR_PLUGIN_INTERFACE_VERSION));
    // The version is compared before any other field is read, since another version may lay out
    // the rest of the structure differently.
    if (p->interface_version != PAGELOR_PLUGIN_INTERFACE_VERSION)
        return fail(QStringLiteral("версия интерфейса плагина %1, программа поддерживает версию %2")
                        .arg(p->interface_version)
                        .arg(PAGELOR_PLUGIN_INTERFACE_VERSION));
    const QString missing = incompleteness(*p);
    if (!missing.isEmpty()) return fail(missing);
    // loadsOfSameFile counts the loads before this one: with a maximum of 2, a value of 1 passes
    // and 2 is refused. limited lets the caller tell this refusal from a real failure.
    if (p->max_instances > 0 && loadsOfSameFile >= p->max_instances) {
        if (limited) *limited = true;
        return fail(QStringLiteral("плагин уже загружен"));
    }

    if (p->create) {
        lib->m_instance = p->create(host);
        // A refused create leaves m_instance null, so the destructor closes the library without
        // calling destroy.
        if (!lib->m_instance) return fail(QStringLiteral("плагин отказался загрузиться"));
    }
    lib->m_plugin = p;
    lib->m_name = text(p->name);
    lib->m_version = text(p->version);
    lib->m_author = text(p->author);
    lib->m_copyright = text(p->copyright);
    lib->m_description = text(p->description);
    // Texts and images are copied, null texts becoming empty strings. The stored index is the
    // command's position in the plugin's array, which is what run expects.
    for (int i = 0; i < p->command_count; ++i) {
        const PagelorCommand& c = p->commands[i];
        lib->m_commands.append({text(c.caption), text(c.hint), imageOf(c.bitmap), i});
    }
    return lib;
}

PluginLibrary::~PluginLibrary() {
    // destroy is code inside the library, so it must run before dlclose. dlclose drops one
    // reference: when the same file is loaded several times, its code stays mapped until the last
    // handle is closed.
    if (m_plugin && m_plugin->destroy && m_instance) m_plugin->destroy(m_instance);
    if (m_handle) dlclose(m_handle);
}

void PluginLibrary::run(int command, const PagelorHost* host) const {
    // An index out of range is ignored silently. For a plugin without create, the command receives
    // a null instance.
    if (!m_plugin || command < 0 || command >= m_plugin->command_count) return;
    const PagelorCommand& c = m_plugin->commands[command];
    c.run(m_instance, host, c.data);
}

bool PluginLibrary::configure(const PagelorHost* host) const {
    // False tells the caller that the plugin has no settings to show.
    if (!m_plugin || !m_plugin->configure) return false;
    m_plugin->configure(m_instance, host);
    return true;
}
