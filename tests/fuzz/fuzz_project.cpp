// Project info files: any bytes give seven lines or more, or a refusal; what was read is read
// again the same after it is written back.
#include "content/ProjectInfo.h"
#include "platform/Codec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList lines;
    QString error;
    if (!ProjectInfo::parse(bytes, QStringLiteral("fuzz.project"), &lines, &error)) {
        if (error.isEmpty()) std::abort();
        return 0;
    }
    if (lines.size() < ProjectInfo::kLines) std::abort();
    QStringList again;
    if (!ProjectInfo::parse(Codec::joinLines1251(lines), QStringLiteral("fuzz.project"), &again, &error))
        std::abort();
    if (again != lines) std::abort();
    return 0;
}
