#pragma once
// The accelerator table: the keys that send a command wherever the focus is
// in the main window. Nine entries, nothing more.

#include <QKeySequence>

#include <span>

struct CAccelerator {
    QKeyCombination key;
    int nID;
};

std::span<const CAccelerator> AcceleratorTable();
