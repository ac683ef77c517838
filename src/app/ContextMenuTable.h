#pragma once
#include "app/MenuTable.h"

// The context menus and tool-button drop-down menus as data, in the same row form as the main
// menus. A row's bar is the popup menu's objectName; its direct items have parent "".
namespace ContextMenuTable {

const QVector<MenuTable::Row>& rows();

} // namespace ContextMenuTable
