#pragma once
// How a menu is written down: its items in order, with caption ("&" before the access key, a
// tab before a shown key hint), shortcut and the rules that enable or show them. The main
// window's table declares every command id; the folders that own the commands provide them.

#include <span>

namespace app {

enum MenuItemRule : unsigned {
    kNoRule = 0,
    kCheckable = 1u << 0,
    kChecked = 1u << 1,
    kHidden = 1u << 2,          // never shown
    kFrom1999 = 1u << 3,        // the retirement comparisons
    kLazItem = 1u << 4,         // shown only while the LAZ comparisons are not hidden
    kDmYearsOnly = 1u << 5,     // shown only up to 2001
    kFrom2002 = 1u << 6,        // enabled only from 2002
    kNeedsFile = 1u << 7,       // enabled only while the case has a file
    kNetEntryCaption = 1u << 8, // the caption follows the currency of the year
};

struct MenuItem {
    enum class Kind { Item, Separator, SubmenuBegin, SubmenuEnd };
    Kind kind = Kind::Item;
    const char* id = "";       // the action's objectName and the command's id
    const char* caption = "";  // UTF-8
    const char* shortcut = ""; // portable text, "Ctrl+Shift+F2"
    unsigned rules = kNoRule;
};

struct MenuTable {
    const char* id;
    const char* caption;
    std::span<const MenuItem> items;
};

constexpr MenuItem item(const char* id, const char* caption, const char* shortcut = "",
                        unsigned rules = kNoRule) {
    return MenuItem{MenuItem::Kind::Item, id, caption, shortcut, rules};
}
// A separator with an id can be shown and hidden like an item.
constexpr MenuItem separator(const char* id = "") {
    return MenuItem{MenuItem::Kind::Separator, id};
}
constexpr MenuItem submenu(const char* id, const char* caption, unsigned rules = kNoRule) {
    return MenuItem{MenuItem::Kind::SubmenuBegin, id, caption, "", rules};
}
constexpr MenuItem submenuEnd() {
    return MenuItem{MenuItem::Kind::SubmenuEnd};
}

// A command without a menu item: a panel click or a button of a side window runs it through
// the command board as a menu item would run its own.
struct PanelCommand {
    const char* id;
};

} // namespace app
