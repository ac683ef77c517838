/*
 * Keeps two tables that tie settings to main-window items by name, and applies them through
 * MainItems. apply shows or hides the whole mode table for one mode, while applyGroup switches a
 * single group on or off. Both tables are built on first use and returned by reference to a
 * static, so callers may keep pointers into them.
 */
#include "settings/CommandModes.h"
#include "settings/MainItems.h"

namespace CommandModes {

const QVector<ModeItem>& modeItems() {
    static const QVector<ModeItem> items = {
        {"Delline1", true},
        {"SelWord1", true},
        {"sep1", true},
        {"EndText1", true},
        {"RefreshSyntax1", true},
        {"Project1", false},
        {"FontEditor1", true},
        {"AlphaBlend1", true},
        {"popupEditor1", false},
        {"PageSet1", true},
        {"sep2", true},
        {"N2", true},
        {"N3", true},
        {"N4", true},
        {"N40", true},
        {"N87", true},
        {"N97", true},
        {"plink", true},
        {"LinkToFile1", true},
        {"Pcolor", true},
        {"N71", false},
        {"MenuItem11", true},
        {"N91", true},
        {"sep3", true},
        {"sep4", true},
        {"N173", true},
        {"N88", true},
        {"sep5", false},
        {"OfflineMode1", false},
        {"HTML3", true},
        {"N79", true},
        {"N80", true},
        {"N172", true},
        {"N171", true},
        {"N170", true},
        {"N169", true},
        {"MenuItem19", true},
        {"MenuItem26", true},
    };
    return items;
}

void apply(Workbench& wb, int mode) {
    for (const ModeItem& it : modeItems()) {
        // Mode 2 shows "N2" and hides "Project1", whose flag is false. Any value other than 2 or
        // 3, not just 1, hides every item in the table.
        const bool on = mode == 3 || (mode == 2 && it.standard);
        MainItems::setShown(wb, QString::fromLatin1(it.name), on);
    }
}

const QVector<Group>& groups() {
    // Only CheckBox21 has an entry in the last list: unticking it hides N27 but merely disables
    // JvPanel1. A row with two shown names, such as CheckBox15, switches both together.
    static const QVector<Group> table = {
        {"CheckBox13", "JavaScript", {"JavaScript1"}, {}},
        {"CheckBox14", "Meta", {"Meta1"}, {}},
        {"CheckBox15", "VBScript", {"VBScript1", "N165"}, {}},
        {"CheckBox16", "Таблицы", {"N44"}, {}},
        {"CheckBox17", "Изображения", {"N10"}, {}},
        {"CheckBox18", "Ссылки", {"N9"}, {}},
        {"CheckBox19", "Списки", {"N50"}, {}},
        {"CheckBox20", "Символы", {"N114"}, {}},
        {"CheckBox21", "Компоненты", {"N27"}, {"JvPanel1"}},
        {"CheckBox22", "Мультимедиа", {"N133"}, {}},
        {"CheckBox23", "Заголовки", {"HTitle1", "N142"}, {}},
    };
    return table;
}

// The two lists are handled separately, and an empty one changes nothing.
void applyGroup(Workbench& wb, const Group& g, bool on) {
    for (const char* n : g.shown)
        MainItems::setShown(wb, QString::fromLatin1(n), on);
    for (const char* n : g.enabled)
        MainItems::setEnabled(wb, QString::fromLatin1(n), on);
}

} // namespace CommandModes
