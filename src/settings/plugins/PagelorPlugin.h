#pragma once
/* The interface between Pagelor and its plugins. A plugin is a shared library (*.so) in the
 * folder Plugins/ that exports pagelor_plugin_entry. The interface is plain C, so a plugin built
 * with another compiler (or in another language) still fits.
 *
 * Strings are UTF-8. Strings a plugin hands over are owned by the plugin and must stay valid
 * until it is unloaded; strings the program hands over are valid until the call returns, or
 * until the next call into the program, whichever comes first.
 *
 * Each load of a plugin makes one instance (create); the library may be loaded several times,
 * and its instances then share its static data. A plugin is unloaded by "Отключить" or at exit,
 * always after its menu items and buttons are gone: no command of it runs after destroy. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Raised whenever a structure below changes; the program loads only its own version. */
#define PAGELOR_PLUGIN_INTERFACE_VERSION 1
#define PAGELOR_PLUGIN_ENTRY_NAME "pagelor_plugin_entry"

#if defined(__GNUC__)
#define PAGELOR_PLUGIN_EXPORT __attribute__((visibility("default")))
#else
#define PAGELOR_PLUGIN_EXPORT
#endif

/* What the program offers a plugin: pass context back with every call. Lives as long as any
 * plugin is loaded. */
typedef struct PagelorHost {
    uint32_t interface_version;
    void* context;
    /* The editor's selected text, lines joined by CR LF; "" when nothing is selected. */
    const char* (*selected_text)(void* context);
    /* Replaces the selection (or inserts at the caret) as one undo step; the new text stays
     * selected with the caret after it. */
    void (*replace_selection)(void* context, const char* text);
    /* Shows a message box. */
    void (*message)(void* context, const char* text);
    /* Appends a line to the program's history list. */
    void (*add_history)(void* context, const char* text);
} PagelorHost;

/* An image for a command's button: width x height pixels, row by row, each 0xAARRGGBB. A strip
 * of square images (48 x 16) gives one image per button state: normal, disabled, pressed,
 * checked. */
typedef struct PagelorBitmap {
    int32_t width;
    int32_t height;
    const uint32_t* pixels;
} PagelorBitmap;

typedef void (*PagelorCommandFn)(void* instance, const PagelorHost* host, void* data);

/* One command: a menu item in "Средства" and a button on the plugin bar. */
typedef struct PagelorCommand {
    const char* caption;
    const char* hint;
    const char* shortcut;        /* kept for the plugin's own use: the program sets none */
    const PagelorBitmap* bitmap; /* NULL: a button without an image */
    PagelorCommandFn run;
    void* data; /* handed back to run */
} PagelorCommand;

typedef struct PagelorPlugin {
    uint32_t interface_version; /* PAGELOR_PLUGIN_INTERFACE_VERSION */
    const char* name;
    const char* version;
    const char* author;
    const char* copyright;
    const char* description;
    int32_t max_instances; /* how many loads at once; 0 for any number */
    int32_t command_count;
    const PagelorCommand* commands;
    /* Makes an instance; NULL refuses the load. May itself be NULL (the instance is then NULL). */
    void* (*create)(const PagelorHost* host);
    /* Frees an instance; may be NULL. */
    void (*destroy)(void* instance);
    /* Shows the plugin's own settings; may be NULL. */
    void (*configure)(void* instance, const PagelorHost* host);
} PagelorPlugin;

/* The one export. host_interface_version is the program's PAGELOR_PLUGIN_INTERFACE_VERSION;
 * a plugin answers its description (NULL when it cannot work with that version). */
typedef const PagelorPlugin* (*PagelorPluginEntry)(uint32_t host_interface_version);
PAGELOR_PLUGIN_EXPORT const PagelorPlugin* pagelor_plugin_entry(uint32_t host_interface_version);

#ifdef __cplusplus
}
#endif
