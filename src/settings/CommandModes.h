#pragma once
#include <QString>
#include <QVector>

class Workbench;

// The three command modes and the insertion groups of the settings dialog, as data.
namespace CommandModes {

struct ModeItem {
    const char* name; // main-window component
    bool standard;    // shown in "Стандарт" (the simplified mode hides all, the extended shows all)
};
const QVector<ModeItem>& modeItems();
// mode 1 "Упрощенный", 2 "Стандарт", 3 "Расширенный": sets the items in table order.
void apply(Workbench& wb, int mode);

struct Group {
    const char* box; // CheckBox13 ... CheckBox23
    const char* caption;
    // Menu items shown when ticked, hidden when not; the tool buttons of a menu go with it.
    QVector<const char*> shown;
    QVector<const char*> enabled; // items enabled when ticked, disabled when not
};
const QVector<Group>& groups();
void applyGroup(Workbench& wb, const Group& g, bool on);

} // namespace CommandModes
