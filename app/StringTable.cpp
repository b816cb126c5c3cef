/*
 * Looks up a command's text in a constant table and cuts the tooltip out of it; both functions
 * accept a command that has no entry.
 */
#include "app/StringTable.h"

#include "app/CommandIds.h"

namespace {

struct CStringEntry {
    int nID;
    const char* pszText;
};

// Typos and capitals are the game's own.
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

// The text returned is a literal, so the caller must not free it.
const char* CommandString(int nID)
{
    for (const CStringEntry& entry : STRINGS)
        if (entry.nID == nID)
            return entry.pszText;
    return nullptr;
}

QString ToolTipText(int nID)
{
    // A null from CommandString becomes an empty QString, so an unknown command needs no check of
    // its own.
    const QString text = QString::fromUtf8(CommandString(nID));
    const qsizetype newline = text.indexOf(QLatin1Char('\n'));
    // For "Undo\nUndo" the newline is at 4 and the tooltip starts at 5.
    return newline < 0 ? QString() : text.mid(newline + 1);
}
