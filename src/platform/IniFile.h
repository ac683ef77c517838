#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// An INI profile file: case-insensitive sections and keys, Windows-1251, CR LF, written in the
// order values were set. Reading never fails: missing or unreadable values give the default.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(const QString& path); // loads when the file exists

    // False, and empty, when the file is missing (error empty) or may not be read (error says
    // why and names the file): it must be a regular file of at most StartupFile::kIniBytes.
    bool load(const QString& path, QString* error = nullptr);
    void parse(const QByteArray& bytes);
    QByteArray serialize() const;
    // Temp file + rename; refuses to replace what is not a regular file (a link to a device).
    bool save(const QString& path, QString* error = nullptr) const;

    bool contains(const QString& section, const QString& key) const;
    QString readString(const QString& section, const QString& key, const QString& def) const;
    // Decimal, "$hex" or "0xhex"; anything else gives the default.
    int readInteger(const QString& section, const QString& key, int def) const;
    // Integers: non-zero is true; anything that is not an integer gives the default.
    bool readBool(const QString& section, const QString& key, bool def) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);

    // Adds the entries of other that this file lacks, after its own, in other's order; keys with
    // control characters (a damaged file) and keys before the first section are left out.
    void addMissingFrom(const IniFile& other);

    QStringList sections() const;
    QStringList keys(const QString& section) const;

    static bool parseInteger(const QString& text, int* value);

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        QVector<Entry> entries;
        QHash<QString, qsizetype> index; // folded key -> position in entries
    };
    const Entry* find(const QString& section, const QString& key) const;
    const Section* findSection(const QString& name) const;
    Section& sectionFor(const QString& name);
    void put(Section& s, const QString& key, const QString& value, bool replace);
    QVector<Section> m_sections;
    QHash<QString, qsizetype> m_sectionIndex; // folded name -> position in m_sections
};
