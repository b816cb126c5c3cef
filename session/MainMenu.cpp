/*
 * Holds the menu as constant tables and hands out a span over them. The popups refer to the item
 * arrays and do not copy them, so the arrays must have static storage and stand before MENU.
 */
#include "session/MainMenu.h"

#include "generated/GameInfo.h"
#include "session/CommandIds.h"

#include <array>
#include <cstddef>

namespace {

// Two texts joined at compile time, so a menu text can name the game.
template <size_t A, size_t B> constexpr std::array<char, A + B - 1> Join(const char (&a)[A], const char (&b)[B])
{
    // A and B each count a terminating zero and the result needs one: "ab" and "cd" are 3 + 3 - 1
    // = 5 chars.
    std::array<char, A + B - 1> out{};
    for (size_t i = 0; i + 1 < A; ++i)
        out[i] = a[i];
    // Copies b's zero too, which ends the joined text.
    for (size_t i = 0; i < B; ++i)
        out[A - 1 + i] = b[i];
    return out;
}

// Kept as a named constant because the Help row stores a bare pointer into it.
constexpr auto ABOUT_TEXT = Join("&About ", GAME_NAME);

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
    {ID_APP_ABOUT, ABOUT_TEXT.data()},
};

constexpr CMenuPopup MENU[] = {
    {"&Game", GAME_ITEMS},
    {"&Option", OPTION_ITEMS},
    {"&Help", HELP_ITEMS},
};

} // namespace

std::span<const CMenuPopup> MainMenu()
{
    return MENU;
}
