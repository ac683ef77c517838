// Plugins the plugin tests load, one variant per library: a library without the entry, one of
// another interface version, one that needs a symbol nothing defines, one whose bitmap is
// 16 x 0, one that allows a single copy.
#include "PagelorPlugin.h"

namespace {
void nothing(void*, const PagelorHost*, void*) {}

const uint32_t kPixels[16] = {};
const PagelorBitmap kFlat = {16, 0, kPixels};
const PagelorCommand kCommands[] = {
    {"Команда теста", "Подсказка теста", "", &kFlat, nothing, nullptr},
};

#ifdef TEST_PLUGIN_WRONG_VERSION
constexpr uint32_t kVersion = PAGELOR_PLUGIN_INTERFACE_VERSION + 1;
#else
constexpr uint32_t kVersion = PAGELOR_PLUGIN_INTERFACE_VERSION;
#endif
#ifdef TEST_PLUGIN_SINGLE_COPY
constexpr int32_t kMaxInstances = 1;
#else
constexpr int32_t kMaxInstances = 0;
#endif

const PagelorPlugin kPlugin = {kVersion,  "Плагин теста", "0.1",         "Тест",
                               "Тест",    "Для тестов",   kMaxInstances, 1,
                               kCommands, nullptr,        nullptr,       nullptr};
} // namespace

#if defined(TEST_PLUGIN_UNDEFINED_SYMBOL)
extern "C" int pagelor_test_missing();
extern "C" PAGELOR_PLUGIN_EXPORT const PagelorPlugin* pagelor_plugin_entry(uint32_t) {
    return pagelor_test_missing() ? &kPlugin : nullptr;
}
#elif !defined(TEST_PLUGIN_NO_ENTRY)
extern "C" PAGELOR_PLUGIN_EXPORT const PagelorPlugin* pagelor_plugin_entry(uint32_t) {
    return &kPlugin;
}
#else
extern "C" PAGELOR_PLUGIN_EXPORT const PagelorPlugin* another_entry(uint32_t) {
    return &kPlugin;
}
#endif
