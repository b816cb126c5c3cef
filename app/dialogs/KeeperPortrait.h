#pragma once
#include <QPixmap>

// The 85 x 93 portrait of the keeper shown by the About box and the
// congratulation window.
QPixmap KeeperPortrait();
