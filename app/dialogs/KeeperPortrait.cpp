#include "app/dialogs/KeeperPortrait.h"

// The picture is compiled in (XPM is C source), so the dialogs need no
// resource file and no path to find it.
#include "res/keeper-portrait.xpm"

QPixmap KeeperPortrait()
{
    return QPixmap(keeper_portrait_xpm);
}
