#pragma once

class Workbench;

// The tag inspector, tag help and the help pages of the "Помощь" menu.
namespace TagsFeature {
void install(Workbench& wb);
}
