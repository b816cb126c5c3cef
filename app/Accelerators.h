#pragma once
// The accelerator table (session/AcceleratorTable.h) in Qt's key codes.

#include <QKeySequence>

#include <span>

struct CAccelerator {
    QKeyCombination key;
    int nID;
};

std::span<const CAccelerator> AcceleratorTable();
