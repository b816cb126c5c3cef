#pragma once
// The toolbar's tooltips, from the command strings (session/GameTexts.h). The
// window has no status bar, so only the part after "\n" is ever shown.

#include <QString>

// The part after "\n"; empty when there is none (How to has no string at all).
QString ToolTipText(int nID);
