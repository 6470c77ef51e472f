#pragma once
// Shift+F10 opens the context menu of the focused widget, as the Menu key does.

namespace kelm::ui {

// Makes Shift+F10 anywhere in the application open the focused widget's context menu (for a
// list or tree: at its current item). Needs the application object; installed once.
void installContextMenuKey();

} // namespace kelm::ui
