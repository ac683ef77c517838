#pragma once
#include "settings/plugins/PagelorPlugin.h"

#include <QByteArray>

class Workbench;

// The program's side of the plugin interface: the editor's selection, messages and the history
// list of the main window, for plugin code.
class PluginHost {
public:
    explicit PluginHost(Workbench& wb);
    PluginHost(const PluginHost&) = delete;
    PluginHost& operator=(const PluginHost&) = delete;

    const PagelorHost* api() const { return &m_api; }

private:
    static const char* selectedText(void* context);
    static void replaceSelection(void* context, const char* text);
    static void message(void* context, const char* text);
    static void addHistory(void* context, const char* text);

    Workbench& m_wb;
    PagelorHost m_api;
    QByteArray m_selection; // what selectedText answered, valid until the next call
};
