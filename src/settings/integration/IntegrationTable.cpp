/*
 * Holds the integration settings as data: a row ties a control and its setting to an action, a
 * folder with a relative path, and a content kind. ShellIntegration walks the rows and does the
 * work, so a further generated file usually needs a row here and a case in build(). Several rows
 * may share one setting, which then switches several files together.
 */
#include "settings/integration/IntegrationTable.h"

namespace IntegrationTable {

// The order carries meaning: the menu file's row stands before the menu directory's, because the
// directory is removed only once the menu file is gone. Two rows name
// applications/pagelor.desktop, since two settings can each ask for that entry. The closing flags
// are executable, then reset: "false, true" is a plain file that the undo command takes back. As a
// local static the table is built on first use, and pointers to its rows stay valid afterwards.
const QVector<Row>& rows() {
    using A = Action;
    using C = Content;
    using F = Folder;
    using T = Trigger;
    // clang-format off
    static const QVector<Row> table = {
        {"CheckBox7", "StartWindows", T::Live, A::File, F::ConfigHome, "autostart/pagelor.desktop", C::Autostart},
        {"RegisterSysMenu", "RegisterSysMenu", T::Ok, A::File, F::DataHome, "applications/pagelor-edit.desktop", C::EditEntry},
        {"RegisterSysMenu", "RegisterSysMenu", T::Ok, A::File, F::DataHome, "kio/servicemenus/pagelor-edit.desktop", C::EditServiceMenu, true},
        {"RegisterSysMenu2", "RegisterSysMenu2", T::Ok, A::ProgramEntry, F::DataHome, "applications/pagelor.desktop", C::ProgramEntry, false, true},
        {"RegisterSysMenu3", "RegisterSysMenu3", T::Ok, A::SourceViewer, F::None, nullptr, C::None, false, true},
        {"RegisterSysMenu4", "RegisterSysMenu4", T::Ok, A::File, F::DataHome, "applications/pagelor-open.desktop", C::OpenEntry, false, true},
        {"RegisterSysMenu5", "RegisterSysMenu5", T::Ok, A::Association, F::ConfigHome, "mimeapps.list", C::None, false, true},
        {"CheckListBox1", "LinksReg0", T::Ok, A::ProgramEntry, F::DataHome, "applications/pagelor.desktop", C::ProgramEntry, false, true},
        {"CheckListBox1", "LinksReg1", T::Ok, A::File, F::DataHome, "Thunar/sendto/pagelor.desktop", C::SendTo, false, true},
        {"CheckListBox1", "LinksReg2", T::Ok, A::File, F::DataHome, "applications/pagelor-group-program.desktop", C::GroupProgram, false, true},
        {"CheckListBox1", "LinksReg2", T::Ok, A::File, F::DataHome, "applications/pagelor-group-readme.desktop", C::GroupReadme, false, true},
        {"CheckListBox1", "LinksReg2", T::Ok, A::File, F::DataHome, "applications/pagelor-group-homepage.desktop", C::GroupHomePage, false, true},
        {"CheckListBox1", "LinksReg2", T::Ok, A::MenuFile, F::ConfigHome, "menus/applications-merged/pagelor.menu", C::MenuFile, false, true},
        {"CheckListBox1", "LinksReg2", T::Ok, A::MenuDirectory, F::DataHome, "desktop-directories/pagelor.directory", C::MenuDirectory, false, true},
        {"CheckListBox1", "LinksReg3", T::Ok, A::DesktopLauncher, F::Desktop, "pagelor.desktop", C::Launcher, true, true},
        {"Label28", nullptr, T::Click, A::Unavailable},
        {"Label29", nullptr, T::Click, A::DefaultForPages},
    };
    // clang-format on
    return table;
}

} // namespace IntegrationTable
