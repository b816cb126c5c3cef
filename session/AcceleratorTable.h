#pragma once
// The accelerator table: the keys that send a command wherever the focus is
// in the main window. Nine entries, nothing more. Each front end turns them
// into its own key codes.

#include <span>

// Modifier bits of an entry.
constexpr unsigned ACCEL_CTRL = 1;
constexpr unsigned ACCEL_SHIFT = 2;
constexpr unsigned ACCEL_ALT = 4;

// The keys of the table that are no letter; a letter is its capital's code.
enum AccelKey { ACCEL_KEY_BACKSPACE = 0x100, ACCEL_KEY_F1, ACCEL_KEY_F6 };

struct CAcceleratorEntry {
    unsigned nModifiers;
    int nKey; // 'M', or an AccelKey
    int nID;
};

std::span<const CAcceleratorEntry> AcceleratorEntries();
