#pragma once
// The string table: for each command, a status-bar prompt and, after "\n",
// the toolbar button's tooltip. The window has no status bar, so only the
// tooltips are ever shown.

#include <QString>

// The whole entry, or null when the table has none for nID.
const char* CommandString(int nID);
// The part after "\n"; empty when there is none (How to has no string at all).
QString ToolTipText(int nID);
