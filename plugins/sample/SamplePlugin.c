/* A sample plugin: three commands on the editor's selection, and settings of its own. Built as
 * Plugins/SamplePlugin.so; plain C over PagelorPlugin.h. */
#include "PagelorPlugin.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* One of these belongs to each plugin instance: create allocates it, configure changes it, date
   reads it and destroy frees it. */
typedef struct Instance {
    int isoDates; /* "Дата" writes 2026-12-20 rather than 20.12.2026 */
} Instance;

/* Images are drawn once from these masks; they must live until the plugin is unloaded. */
static const char* const kCommentMask[16] = {
    "................", "................", "................", "....#......#....",
    "...##......##...", "..##...##...##..", ".##....##....##.", "##.....##.....##",
    "##.....##.....##", ".##..........##.", "..##...##...##..", "...##..##..##...",
    "....#......#....", "................", "................", "................",
};
static const char* const kDateMask[16] = {
    "................", ".##############.", ".#.##......##.#.", ".##############.",
    ".#............#.", ".#.##.##.##.#.#.", ".#.##.##.##.#.#.", ".#............#.",
    ".#.##.##.##.#.#.", ".#.##.##.##.#.#.", ".#............#.", ".#.##.##.......#",
    ".#.##.##.......#", ".#............#.", ".##############.", "................",
};
/* Each 48-pixel row runs through all three images, so pixel (x, y) of image k is at y * 48 + k *
   16 + x. */
static uint32_t commentPixels[16 * 48]; /* normal, disabled, pressed side by side */
static uint32_t datePixels[16 * 16];
static const PagelorBitmap commentBitmap = {48, 16, commentPixels};
static const PagelorBitmap dateBitmap = {16, 16, datePixels};

/* stride is the full row width in pixels and left is the image's first column. With stride 48 and
   left 16, the '#' at row 3, column 4 of kCommentMask lands at 3 * 48 + 16 + 4 = 164. Pixels off
   the mask are written as 0, so drawing again gives the same image. */
static void draw(uint32_t* pixels, int stride, int left, const char* const* mask, uint32_t ink) {
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pixels[y * stride + left + x] = mask[y][x] == '#' ? ink : 0x00000000u;
}

static void drawImages(void) {
    draw(commentPixels, 48, 0, kCommentMask, 0xFF1F4FBFu);
    draw(commentPixels, 48, 16, kCommentMask, 0xFF9F9F9Fu);
    draw(commentPixels, 48, 32, kCommentMask, 0xFF0F2F7Fu);
    draw(datePixels, 16, 0, kDateMask, 0xFFBF3F1Fu);
}

static void comment(void* instance, const PagelorHost* host, void* data) {
    (void)instance;
    (void)data;
    const char* selected = host->selected_text(host->context);
    const char* open = "<!-- ";
    const char* close = " -->";
    /* The 1 is for the terminating zero: "abc" needs 5 + 3 + 4 + 1 = 13 bytes, an empty selection
       10. */
    size_t n = strlen(open) + strlen(selected) + strlen(close) + 1;
    char* text = malloc(n);
    /* Out of memory ends the command before the text or the history is touched. */
    if (!text) return;
    snprintf(text, n, "%s%s%s", open, selected, close);
    /* The selection has been copied into text by now, so selected is not read after the edit. */
    host->replace_selection(host->context, text);
    free(text);
    host->add_history(host->context, "Пример плагина: комментарий");
}

static void date(void* instance, const PagelorHost* host, void* data) {
    (void)data;
    const Instance* self = instance;
    time_t now = time(NULL);
    struct tm t;
    char text[32];
    /* strftime returns 0 when the result does not fit and leaves the buffer unspecified, so
       nothing is inserted then. Both formats need 10 characters and a zero for a four-digit year. */
    if (!localtime_r(&now, &t) || !strftime(text, sizeof text, self->isoDates ? "%Y-%m-%d" : "%d.%m.%Y", &t))
        return;
    host->replace_selection(host->context, text);
}

static void count(void* instance, const PagelorHost* host, void* data) {
    (void)instance;
    (void)data;
    long n = 0;
    /* Continuation bytes have the form 10xxxxxx and are skipped. "Да" is D0 94 D0 B0: both D0
       bytes count, 94 and B0 do not, so n is 2. Line breaks count too, and an empty selection
       gives 0. */
    for (const unsigned char* p = (const unsigned char*)host->selected_text(host->context); *p; ++p)
        if ((*p & 0xC0) != 0x80) ++n; /* one per UTF-8 character */
    char text[64];
    snprintf(text, sizeof text, "Выделено символов: %ld.", n);
    host->message(host->context, text);
}

static void* create(const PagelorHost* host) {
    (void)host;
    /* Zeroed memory makes isoDates 0, so a new instance starts with the 20.12.2026 form. */
    return calloc(1, sizeof(Instance));
}

static void destroy(void* instance) {
    free(instance);
}

static void configure(void* instance, const PagelorHost* host) {
    Instance* self = instance;
    /* The flip comes before the message, which therefore shows the form the next date command will
       write. */
    self->isoDates = !self->isoDates;
    host->message(host->context,
                  self->isoDates ? "Дата пишется как 2026-12-20." : "Дата пишется как 20.12.2026.");
}

static const PagelorCommand kCommands[] = {
    {"Комментарий HTML", "Заключить выделенный текст в комментарий HTML", "", &commentBitmap, comment, NULL},
    {"Дата", "Вставить сегодняшнюю дату", "", &dateBitmap, date, NULL},
    {"Число символов", "Сколько символов выделено", "", NULL, count, NULL},
};

/* The 3 before kCommands matches the rows of that table and has to change with them. */
static const PagelorPlugin kPlugin = {
    PAGELOR_PLUGIN_INTERFACE_VERSION,
    "Пример плагина",
    "1.0",
    "Разработчики Pagelor",
    "Свободно для любого использования",
    "Показывает, как плагин добавляет команды: комментарий HTML вокруг выделенного текста, "
    "сегодняшняя дата, число выделенных символов. \"Настроить\" меняет вид даты.",
    0,
    3,
    kCommands,
    create,
    destroy,
    configure,
};

PAGELOR_PLUGIN_EXPORT const PagelorPlugin* pagelor_plugin_entry(uint32_t host_interface_version) {
    if (host_interface_version != PAGELOR_PLUGIN_INTERFACE_VERSION) return NULL;
    /* The bitmaps in kCommands point at these pixel arrays, so they are filled before the host
       receives the table. */
    drawImages();
    return &kPlugin;
}
