/*
 * Looks up command strings and builds the player texts that depend on a value. CommandToolTip gets
 * its text through CommandString and cuts it at the newline, so a table row needs the form prompt,
 * newline, tooltip. No state is kept between calls.
 */
#include "session/GameTexts.h"

#include "generated/GameInfo.h"
#include "session/CommandIds.h"

#include <cstring>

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

std::string CommandToolTip(int nID)
{
    const char* pszText = CommandString(nID);
    // A command without a row gives null, which must not reach strchr; it ends as an empty
    // tooltip.
    const char* pszNewline = pszText ? std::strchr(pszText, '\n') : nullptr;
    return pszNewline ? std::string(pszNewline + 1) : std::string();
}

std::string MapNumberRangeText(int nMin, int nMax)
{
    return "Please enter an integer between " + std::to_string(nMin) + " and " + std::to_string(nMax) + ".";
}

std::string AboutNameAndVersion()
{
    std::string text;
    // Blanks inside the name are doubled, the one before the version is not: "A B" and "1.0" give
    // "A  B 1.0".
    for (const char* p = GAME_NAME; *p; ++p)
        text += *p == ' ' ? std::string("  ") : std::string(1, *p);
    return text + " " + GAME_VERSION;
}
