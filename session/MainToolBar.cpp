#include "session/MainToolBar.h"

#include "session/CommandIds.h"

namespace {

// Pictures: a curved back arrow, a left, down and right arrow in a circle, a
// red "!", a red "D", a green "?", the keeper.
constexpr int ITEMS[] = {
    ID_EDIT_UNDO,      0, ID_OPTION_PRIORMAP, ID_GAME_SELECTMAP, ID_OPTION_NEXTMAP, 0, ID_OPTION_PROMPT,
    ID_OPTION_ONESTEP, 0, ID_HELP_HOWTO,      ID_APP_ABOUT,
};

} // namespace

std::span<const int> ToolBarItems()
{
    return ITEMS;
}
