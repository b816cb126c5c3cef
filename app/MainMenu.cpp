/*
 * Holds the menu bar as constant tables, in which each popup in MENU refers to its own item array,
 * and hands callers a read-only view of them.
 */
#include "app/MainMenu.h"

#include "app/CommandIds.h"

namespace {

// An entry with id 0 and null text names no command; it only parts groups of items.
constexpr CMenuItem GAME_ITEMS[] = {
    {ID_GAME_SELECTMAP, "Select &Map\tCtrl+M"},
    {0, nullptr},
    {ID_APP_EXIT, "E&xit"},
};

constexpr CMenuItem OPTION_ITEMS[] = {
    {ID_EDIT_UNDO, "&Undo\tCtrl+Z"},
    {ID_OPTION_PRIORMAP, "P&rior Map\tCtrl+R"},
    {ID_OPTION_NEXTMAP, "Next M&ap\tCtrl+A"},
    {0, nullptr},
    {ID_OPTION_PROMPT, "&Prompt\tCtrl+P"},
    {ID_OPTION_ONESTEP, "One &Step Solution\tCtrl+S"},
    {0, nullptr},
    {ID_VIEW_TOOLBAR, "&Tool Bar"},
};

constexpr CMenuItem HELP_ITEMS[] = {
    {ID_HELP_HOWTO, "&How to"},
    {0, nullptr},
    {ID_APP_ABOUT, "&About Voskel Dorrin"},
};

constexpr CMenuPopup MENU[] = {
    {"&Game", GAME_ITEMS},
    {"&Option", OPTION_ITEMS},
    {"&Help", HELP_ITEMS},
};

} // namespace

std::span<const CMenuPopup> MainMenu()
{
    // The view stays valid after the return because the table has static storage.
    return MENU;
}
