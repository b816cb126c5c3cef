#include "app/StringTable.h"

#include "session/GameTexts.h"

QString ToolTipText(int nID)
{
    const QString text = QString::fromUtf8(CommandString(nID));
    const qsizetype newline = text.indexOf(QLatin1Char('\n'));
    return newline < 0 ? QString() : text.mid(newline + 1);
}
