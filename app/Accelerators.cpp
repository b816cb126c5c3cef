#include "app/Accelerators.h"

#include "session/CommandIds.h"

namespace {

// Nobody answers ID_NEXT_PANE and ID_PREV_PANE, so F6 and Shift+F6 are taken
// and do nothing. Prior Map and Next Map have no keys.
const CAccelerator ACCELERATORS[] = {
    {Qt::CTRL | Qt::Key_M, ID_GAME_SELECTMAP},   {Qt::CTRL | Qt::Key_P, ID_OPTION_PROMPT},
    {Qt::CTRL | Qt::Key_S, ID_OPTION_ONESTEP},   {Qt::ALT | Qt::Key_Backspace, ID_EDIT_UNDO},
    {QKeyCombination(Qt::Key_F1), ID_HELP},      {Qt::SHIFT | Qt::Key_F1, ID_CONTEXT_HELP},
    {QKeyCombination(Qt::Key_F6), ID_NEXT_PANE}, {Qt::SHIFT | Qt::Key_F6, ID_PREV_PANE},
    {Qt::CTRL | Qt::Key_Z, ID_EDIT_UNDO},
};

} // namespace

std::span<const CAccelerator> AcceleratorTable()
{
    return ACCELERATORS;
}
