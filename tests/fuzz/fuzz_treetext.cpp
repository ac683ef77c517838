// TreeText: parse any lines; a tree that parses is written and must parse back to itself.
#include "platform/Codec.h"
#include "platform/TreeText.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = Codec::splitLines(Codec::decode1251(bytes));
    const TreeText::Result r = TreeText::parse(lines);
    if (!r.ok) {
        if (r.errorLine < 1 || r.errorLine > lines.size() || r.error.isEmpty()) std::abort();
        return 0;
    }
    const QStringList written = TreeText::write(r.roots);
    const TreeText::Result again = TreeText::parse(written);
    if (!again.ok || TreeText::write(again.roots) != written) std::abort();
    return 0;
}
