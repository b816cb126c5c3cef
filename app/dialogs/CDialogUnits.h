#pragma once
#include <QFont>
#include <QRect>

// Positions and sizes of the dialogs are laid out in dialog units, which grow
// with the dialog's font: a horizontal unit is a quarter of the font's average
// character width, a vertical unit an eighth of its height. So the dialogs
// keep their proportions whatever the font turns out to be on this desktop.
class CDialogUnits {
public:
    explicit CDialogUnits(const QFont& font);

    int X(int nUnits) const;
    int Y(int nUnits) const;
    QRect Rect(int x, int y, int w, int h) const;

    int m_nBaseX = 0; // average character width, pixels
    int m_nBaseY = 0; // character height, pixels
};

// The font all the game's dialogs are laid out in: Times New Roman at 10
// points, or the closest serif the desktop has.
QFont DialogFont();
