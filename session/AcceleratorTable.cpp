#include "session/AcceleratorTable.h"

#include "session/CommandIds.h"

namespace {

// Nobody answers ID_NEXT_PANE and ID_PREV_PANE, so F6 and Shift+F6 are taken
// and do nothing. Prior Map and Next Map have no keys.
constexpr CAcceleratorEntry ACCELERATORS[] = {
    {ACCEL_CTRL, 'M', ID_GAME_SELECTMAP}, {ACCEL_CTRL, 'P', ID_OPTION_PROMPT},
    {ACCEL_CTRL, 'S', ID_OPTION_ONESTEP}, {ACCEL_ALT, ACCEL_KEY_BACKSPACE, ID_EDIT_UNDO},
    {0, ACCEL_KEY_F1, ID_HELP},           {ACCEL_SHIFT, ACCEL_KEY_F1, ID_CONTEXT_HELP},
    {0, ACCEL_KEY_F6, ID_NEXT_PANE},      {ACCEL_SHIFT, ACCEL_KEY_F6, ID_PREV_PANE},
    {ACCEL_CTRL, 'Z', ID_EDIT_UNDO},
};

} // namespace

std::span<const CAcceleratorEntry> AcceleratorEntries()
{
    return ACCELERATORS;
}
