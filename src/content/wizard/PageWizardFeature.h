#pragma once

class Workbench;

// The page wizard: made at its start-up step ("CreatePageWizardF"), shown by "Новый, используя
// мастера..." and by the new-page and open commands.
namespace PageWizardFeature {

void install(Workbench& wb);

} // namespace PageWizardFeature
