// IniFile: parse anything, read every value, and check that what we write reads back the same.
#include "platform/IniFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    IniFile ini;
    ini.parse(bytes);
    for (const QString& section : ini.sections()) {
        for (const QString& key : ini.keys(section)) {
            // keys() and contains() must agree on whatever names the parser accepted.
            if (!ini.contains(section, key)) std::abort();
            (void)ini.readString(section, key, QString());
            (void)ini.readInteger(section, key, 0);
            (void)ini.readBool(section, key, false);
        }
    }
    (void)ini.readInteger(QStringLiteral("Settings"), QStringLiteral("Scheme"), 0);

    int value = 0;
    (void)IniFile::parseInteger(QString::fromLatin1(bytes.left(64)), &value);

    const QByteArray written = ini.serialize();
    IniFile again;
    again.parse(written);
    // Compares the two written forms and not the input, which need not come back byte for byte.
    if (again.serialize() != written) std::abort();

    // The first 16 bytes become the key and up to 32 more the value, so either may hold line
    // breaks or brackets. A 10-byte input gives a key from those bytes and an empty value.
    ini.writeString(QStringLiteral("Settings"), QString::fromLatin1(bytes.left(16)),
                    QString::fromLatin1(bytes.mid(16, 32)));
    (void)ini.serialize();
    return 0;
}
