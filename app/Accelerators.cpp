/*
 * Translates the session's accelerator entries into Qt key combinations, a list CMainFrame turns
 * into shortcuts.
 */
#include "app/Accelerators.h"

#include "session/AcceleratorTable.h"

#include <vector>

namespace {

Qt::Key QtKeyOf(int nKey)
{
    switch (nKey) {
    case ACCEL_KEY_BACKSPACE: return Qt::Key_Backspace;
    case ACCEL_KEY_F1: return Qt::Key_F1;
    case ACCEL_KEY_F6: return Qt::Key_F6;
    default: return Qt::Key(nKey); // a capital letter is its Qt key
    }
}

// Flags combine: ACCEL_CTRL with ACCEL_SHIFT gives ControlModifier | ShiftModifier, and 0 gives no
// modifier.
Qt::KeyboardModifiers QtModifiersOf(unsigned nModifiers)
{
    Qt::KeyboardModifiers modifiers;
    if (nModifiers & ACCEL_CTRL)
        modifiers |= Qt::ControlModifier;
    if (nModifiers & ACCEL_SHIFT)
        modifiers |= Qt::ShiftModifier;
    if (nModifiers & ACCEL_ALT)
        modifiers |= Qt::AltModifier;
    return modifiers;
}

} // namespace

std::span<const CAccelerator> AcceleratorTable()
{
    // Built on the first call and kept until the program ends, so the returned span stays valid
    // after the function returns.
    static const std::vector<CAccelerator> table = [] {
        std::vector<CAccelerator> list;
        for (const CAcceleratorEntry& entry : AcceleratorEntries())
            list.push_back({QKeyCombination(QtModifiersOf(entry.nModifiers), QtKeyOf(entry.nKey)), entry.nID});
        return list;
    }();
    return table;
}
