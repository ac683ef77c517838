// LinkExtractor: any text; each link starts with "http://", holds no blank or line break and
// does not end in a stop character.
#include "platform/Codec.h"
#include "preview/LinkExtractor.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = Codec::decode1251(bytes);
    const QStringList links = LinkExtractor::extract(text);
    if (links.size() > text.count(QLatin1String("http://"))) std::abort();
    static const QString stops = QStringLiteral(".;!\")]}?'>");
    for (const QString& link : links) {
        if (!link.startsWith(QLatin1String("http://")) || link.contains(QLatin1Char(' ')) ||
            link.contains(QLatin1Char('\n')) || link.contains(QLatin1Char('\r')) ||
            stops.contains(link.back()))
            std::abort();
    }
    return 0;
}
