/*
 * Holds the fixed tables that tie each library list and the script tree to a context menu and to
 * command names. The panel registers its handlers under these names, so a changed name must also
 * change wherever the command is run by name.
 */
#include "content/library/LibraryLists.h"

namespace LibraryLists {

// clang-format off
const QVector<List>& lists() {
    // The strings fill the fields of List by position, so two swapped columns still compile and
    // would, say, put delete under the name meant for refresh.
    static const QVector<List> rows = {
        // component          menu            Открыть            Добавить к тексту  Выполнить          Удалить            Обновить
        {"PagesListBox",      "JvPopupMenu2", "MenuItem1Click",  "MenuItem2Click",  "N158Click",       "N172Click",       "N130Click",       false},
        {"ListBoxScripts",    "JvPopupMenu1", "N118Click",       "N101Click",       "N156Click",       "N171Click",       "N122Click",       false},
        {"JavaScriptListBox", "JvPopupMenu3", "MenuItem5Click",  "MenuItem6Click",  "N160Click",       "N170Click",       "MenuItem8Click",  false},
        {"VBSListBox",        "JvPopupMenu7", "MenuItem22Click", "MenuItem23Click", "MenuItem25Click", "MenuItem26Click", "MenuItem28Click", false},
        {"UserListBox",       "JvPopupMenu4", "MenuItem9Click",  "MenuItem10Click", "N162Click",       "N169Click",       "MenuItem15Click", false},
        {"FragmentListBox",   "JvPopupMenu5", "MenuItem13Click", "MenuItem16Click", "MenuItem18Click", "MenuItem19Click", "MenuItem21Click", true},
    };
    return rows;
}

// Has no names for delete or refresh: the tree offers open, paste and run.
const Tree& scriptTree() {
    static const Tree tree = {"JvTreeView2", "JvPopupMenu8", "MenuItem29Click", "MenuItem30Click", "MenuItem32Click"};
    return tree;
}
// clang-format on

} // namespace LibraryLists
