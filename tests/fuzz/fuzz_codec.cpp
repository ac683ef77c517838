// Codec: opening and saving an unchanged document never changes a byte.
#include "platform/Codec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const Codec::DecodedText d = Codec::decodeDocument(bytes);
    // The encoding and bom found on decoding go back in, since the text alone does not tell which
    // bytes it came from.
    if (Codec::encodeDocument(d.text, d.encoding, d.bom) != bytes) std::abort();
    // Every byte must survive, even 0x98, which Windows-1251 leaves unassigned.
    if (Codec::encode1251(Codec::decode1251(bytes)) != bytes) std::abort();
    const QStringList lines = Codec::splitLines(d.text);
    (void)Codec::joinLines1251(lines);
    return 0;
}
