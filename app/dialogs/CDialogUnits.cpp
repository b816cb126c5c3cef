#include "app/dialogs/CDialogUnits.h"

#include <QFontMetrics>
#include <QStringList>

namespace {

// n * num / den to the nearest pixel, halves away from zero.
int Scale(int n, int num, int den)
{
    const long long p = static_cast<long long>(n) * num;
    return static_cast<int>(p >= 0 ? (p + den / 2) / den : -((-p + den / 2) / den));
}

} // namespace

CDialogUnits::CDialogUnits(const QFont& font)
{
    const QFontMetrics fm(font);
    // The average width is taken over both alphabets, then rounded to whole pixels.
    const int nAlphabets = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_nBaseX = (nAlphabets / 26 + 1) / 2;
    m_nBaseY = fm.height();
}

int CDialogUnits::X(int nUnits) const
{
    return Scale(nUnits, m_nBaseX, 4);
}

int CDialogUnits::Y(int nUnits) const
{
    return Scale(nUnits, m_nBaseY, 8);
}

QRect CDialogUnits::Rect(int x, int y, int w, int h) const
{
    return QRect(X(x), Y(y), X(w), Y(h));
}

QFont DialogFont()
{
    // Times New Roman, or a font drawn to its metrics both ways; failing
    // those, the serif the desktop's font matcher offers. Not simply the
    // nearest look-alike: Times clones with taller line metrics make every
    // vertical unit taller, and the About box, which opens a fixed 160 pixels
    // short, would then leave the top of its story panel showing.
    QFont font;
    font.setFamilies(
        QStringList{QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")});
    font.setStyleHint(QFont::Serif);
    font.setPointSize(10);
    return font;
}
