#pragma once

// The editor component's own context menu ("Системное") in Russian: the component ships no
// Russian texts, so its few menu captions are translated here.
namespace EditorMenuTexts {
// Installs the translation once per application; later calls do nothing.
void install();
} // namespace EditorMenuTexts
