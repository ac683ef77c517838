#pragma once
#include <QString>

class Workbench;

// Where the Flash player comes from: the object tag names its installation cabinet and the
// embed tag its download page. Both are settings ("FlashCodebase", "FlashPluginsPage").
namespace FlashAddresses {

QString defaultCodebase();
QString defaultPluginsPage();
QString codebase(Workbench& wb);
QString pluginsPage(Workbench& wb);

} // namespace FlashAddresses
