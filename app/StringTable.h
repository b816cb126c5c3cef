#pragma once
// The toolbar's tooltips as Qt shows them (session/GameTexts.h has the texts).

#include <QString>

// Empty when the command has none (How to has no string at all).
QString ToolTipText(int nID);
