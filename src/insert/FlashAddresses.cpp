#include "insert/FlashAddresses.h"

namespace FlashAddresses {

QString defaultCodebase() {
    return QStringLiteral(
        "http://download.macromedia.com/pub/shockwave/cabs/flash/swflash.cab#version=6,0,29,0");
}

QString defaultPluginsPage() {
    return QStringLiteral("http://www.macromedia.com/go/getflashplayer");
}

// The settings store does not hold these two keys yet; until it does, the defaults answer.
QString codebase(Workbench&) {
    return defaultCodebase();
}

QString pluginsPage(Workbench&) {
    return defaultPluginsPage();
}

} // namespace FlashAddresses
