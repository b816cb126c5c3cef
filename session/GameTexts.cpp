#include "session/GameTexts.h"

#include "session/CommandIds.h"

namespace {

struct CStringEntry {
    int nID;
    const char* pszText;
};

constexpr CStringEntry STRINGS[] = {
    {ID_GAME_SELECTMAP, "Select a map\nSelect map"},
    {ID_OPTION_ONESTEP, "Disply the one step solution\nDisplay one step solution"},
    {ID_OPTION_PROMPT, "Do not be stupid\nPrompt"},
    {ID_OPTION_PRIORMAP, "Select the previous map\nPrevious Map"},
    {ID_OPTION_NEXTMAP, "Select the next map\nNext Map"},
    {ID_EDIT_UNDO, "Undo\nUndo"},
    {ID_APP_ABOUT, "Display the game information\nAbout"},
    {ID_APP_EXIT, "Exit the game\nExit"},
    {ID_HELP_FINDER, "Display the help index\nHelp Index"},
    {ID_VIEW_TOOLBAR, "Show or hide the tool bar\nshow or hide the tool bar"},
};

} // namespace

const char* CommandString(int nID)
{
    for (const CStringEntry& entry : STRINGS)
        if (entry.nID == nID)
            return entry.pszText;
    return nullptr;
}
