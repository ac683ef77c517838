#pragma once
#include <QString>
#include <QVariant>
#include <optional>

// Per-user keys with typed values, kept under the XDG config folder (one INI-style file per
// key path), written atomically and safe for two processes (a lock file around each change).
class Registry {
public:
    // keyPath like "\\Software\\Dorvane\\Pagelor".
    explicit Registry(const QString& keyPath);

    bool exists() const; // the key has been created
    bool create();       // creates the key when missing
    bool hasValue(const QString& name) const;
    std::optional<QString> readString(const QString& name) const;
    std::optional<qint32> readInteger(const QString& name) const;
    std::optional<bool> readBool(const QString& name) const;     // 32-bit integer, 0 false
    bool writeString(const QString& name, const QString& value); // creates the key
    bool writeInteger(const QString& name, qint32 value);
    bool writeBool(const QString& name, bool value);
    bool deleteValue(const QString& name);

    QString storagePath() const;

    // Root folder of the store (defaults to $XDG_CONFIG_HOME/Pagelor/registry); tests move it.
    static QString root();
    static void overrideRoot(const QString& dir);

private:
    bool writeValue(const QString& name, const QString& type, const QString& data);
    QString m_keyPath;
};

// The single-instance key and its values.
namespace InstanceKey {
inline const char* path() {
    return "\\Software\\Dorvane\\Pagelor";
}
// true when the key or value is absent.
bool allowOneCopy();
void setAllowOneCopy(bool value);
} // namespace InstanceKey
