#pragma once
#include "settings/plugins/PagelorPlugin.h"

#include <QImage>
#include <QString>
#include <QVector>
#include <memory>

// One loaded plugin: its shared library, its description and its instance. Destroying it frees
// the instance and then releases the library, so whatever calls into the plugin must be gone
// first.
class PluginLibrary {
public:
    struct Command {
        QString caption;
        QString hint;
        QImage bitmap; // null when the plugin gives none (or an unusable one)
        int index;     // in the plugin's own list
    };

    // Loads path and makes an instance. On failure answers null and puts the reason, in
    // Russian, into *reason. loadsOfSameFile: how many instances of this file are loaded
    // already (the plugin may limit them); *limited is set when that limit refused the load.
    static std::unique_ptr<PluginLibrary> open(const QString& path, const PagelorHost* host,
                                               int loadsOfSameFile, QString* reason, bool* limited = nullptr);
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    QString path() const { return m_path; }
    QString name() const { return m_name; }
    QString version() const { return m_version; }
    QString author() const { return m_author; }
    QString copyright() const { return m_copyright; }
    QString description() const { return m_description; }
    const QVector<Command>& commands() const { return m_commands; }

    void run(int command, const PagelorHost* host) const;
    // False when the plugin has no settings of its own.
    bool configure(const PagelorHost* host) const;

    // The bitmap of a plugin's command as an image; null when it is absent or makes no sense.
    static QImage imageOf(const PagelorBitmap* bitmap);

private:
    PluginLibrary() = default;

    QString m_path;
    void* m_handle = nullptr;
    const PagelorPlugin* m_plugin = nullptr;
    void* m_instance = nullptr;
    QString m_name, m_version, m_author, m_copyright, m_description;
    QVector<Command> m_commands;
};
