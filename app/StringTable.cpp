/*
 * Converts a command's tooltip text, read as UTF-8, to a QString.
 */
#include "app/StringTable.h"

#include "session/GameTexts.h"

QString ToolTipText(int nID)
{
    return QString::fromStdString(CommandToolTip(nID));
}
