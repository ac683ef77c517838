/*
 * Fills the C function table handed to plugins with static functions. Each casts context back to
 * the PluginHost and forwards to the editor, dialogs or history of the Workbench. The table holds
 * this object's address, so the object must outlive every plugin that uses the table.
 */
#include "settings/plugins/PluginHost.h"
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/Workbench.h"
#include "platform/Dialogs.h"

namespace {
QString text(const char* s) {
    return s ? QString::fromUtf8(s) : QString();
}
} // namespace

PluginHost::PluginHost(Workbench& wb) : m_wb(wb) {
    m_api.interface_version = PAGELOR_PLUGIN_INTERFACE_VERSION;
    m_api.context = this;
    m_api.selected_text = &PluginHost::selectedText;
    m_api.replace_selection = &PluginHost::replaceSelection;
    m_api.message = &PluginHost::message;
    m_api.add_history = &PluginHost::addHistory;
}

const char* PluginHost::selectedText(void* context) {
    auto* self = static_cast<PluginHost*>(context);
    // The bytes are kept in a member because the returned pointer must outlive this call; the next
    // call replaces them.
    self->m_selection = self->m_wb.editor().selectedText().toUtf8();
    return self->m_selection.constData();
}

void PluginHost::replaceSelection(void* context, const char* s) {
    static_cast<PluginHost*>(context)->m_wb.editor().replaceSelection(text(s));
}

void PluginHost::message(void* context, const char* s) {
    static_cast<PluginHost*>(context)->m_wb.dialogs().message(text(s), Dialogs::Icon::Information);
}

void PluginHost::addHistory(void* context, const char* s) {
    static_cast<PluginHost*>(context)->m_wb.history().append(text(s));
}
