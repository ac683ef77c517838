#pragma once

class Workbench;

// The file browser tab of the tools window.
namespace FileBrowserFeature {
void install(Workbench& wb);
}
