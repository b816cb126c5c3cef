// Plain stand-ins for the tile and button strips, drawn with a painter. They
// only have to be told apart; the real pictures come from res/.

#include "app/GameArt.h"

#include "app/MainToolBar.h"
#include "board/CBoard.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The rows sit at fixed offsets of 0, 10 and 20 pixels, so the joints cover 30 pixels of height
// whatever r says; only the width follows r.
void DrawBricks(QPainter& p, QRect r, QColor face, QColor joint)
{
    p.fillRect(r, face);
    p.setPen(joint);
    for (int row = 0; row < 3; ++row) {
        const int y = r.top() + row * 10;
        p.drawLine(r.left(), y, r.right(), y);
        // Odd rows start 7 pixels in, half of the 14-pixel brick, so the upright joints do not
        // line up from row to row.
        const int shift = (row % 2) * 7;
        for (int x = r.left() + shift; x <= r.right(); x += 14)
            p.drawLine(x, y, x, y + 9);
    }
}

void DrawBall(QPainter& p, QRect r)
{
    p.setPen(QColor(0x5a, 0x70, 0x10));
    p.setBrush(QColor(0xbc, 0xe0, 0x40));
    p.drawEllipse(r.center(), 6, 6);
}

// On a target the body takes the ball's colour, since the keeper's tile replaces the ball's and
// has to show that one lies beneath.
void DrawKeeper(QPainter& p, QRect r, bool bOnTarget)
{
    const QPoint c = r.center();
    p.setPen(Qt::black);
    p.setBrush(QColor(0xf0, 0xb8, 0x88));
    p.drawEllipse(QPoint(c.x(), r.top() + 7), 4, 4); // head
    p.setBrush(bOnTarget ? QColor(0xbc, 0xe0, 0x40) : QColor(0xcc, 0x34, 0x28));
    p.drawRect(c.x() - 5, r.top() + 12, 10, 9); // body
    p.drawLine(c.x() - 3, r.top() + 21, c.x() - 5, r.bottom() - 2);
    p.drawLine(c.x() + 3, r.top() + 21, c.x() + 5, r.bottom() - 2);
}

void DrawCrate(QPainter& p, QRect r, QColor face, QColor cross)
{
    // A one-pixel outline falls one pixel beyond the rectangle on the right and bottom; taking off
    // 4 there against 3 at the left and top leaves equal margins.
    const QRect box = r.adjusted(3, 3, -4, -4);
    p.setPen(Qt::black);
    p.setBrush(face);
    p.drawRect(box);
    p.setPen(QPen(cross, 2));
    p.drawLine(box.topLeft() + QPoint(2, 2), box.bottomRight() - QPoint(2, 2));
    p.drawLine(box.topRight() + QPoint(-2, 2), box.bottomLeft() + QPoint(2, -2));
}

// The arrow is drawn pointing right. The angle is in degrees and turns clockwise on the screen, so
// 90 points down and 180 left.
void DrawCircledArrow(QPainter& p, QRect r, qreal angle)
{
    p.setPen(Qt::black);
    p.setBrush(QColor(0x5a, 0x7c, 0xc8));
    p.drawEllipse(r.center(), 7, 7);
    // The shift and rotation must be undone afterwards, or later buttons drawn with the same
    // painter would land elsewhere.
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    QPainterPath arrow;
    arrow.moveTo(5, 0);
    arrow.lineTo(0, -4);
    arrow.lineTo(0, -2);
    arrow.lineTo(-4, -2);
    arrow.lineTo(-4, 2);
    arrow.lineTo(0, 2);
    arrow.lineTo(0, 4);
    arrow.closeSubpath();
    p.fillPath(arrow, Qt::white);
    p.restore();
}

void DrawCircledLetter(QPainter& p, QRect r, const QString& letter, QColor colour)
{
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawEllipse(r.center(), 7, 7);
    QFont font = p.font();
    font.setBold(true);
    // A size in pixels keeps the letter inside the 14-pixel circle whatever the screen's
    // resolution.
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, letter);
}

} // namespace

QImage PlaceholderTileStrip()
{
    // A new image's pixels are not initialised and nothing clears them here, so a tile needs its
    // DrawBricks call before anything is drawn on it.
    QImage strip(TILE_COUNT * TILE_SIZE, TILE_SIZE, QImage::Format_RGB32);
    QPainter p(&strip);
    auto tile = [](int n) { return QRect(n * TILE_SIZE, 0, TILE_SIZE, TILE_SIZE); };
    const QColor floor(0x5a, 0x7c, 0xc8), floorJoint(0x38, 0x58, 0xa4);
    DrawBricks(p, tile(TILE_WALL), QColor(0x98, 0x98, 0x94), QColor(0x5c, 0x5c, 0x5c));
    DrawBricks(p, tile(TILE_OUTSIDE), QColor(0x74, 0x84, 0x6a), QColor(0x4c, 0x5a, 0x44));
    for (int n : {TILE_FLOOR, TILE_BOX, TILE_BOX_ON_TARGET, TILE_TARGET, TILE_KEEPER, TILE_KEEPER_ON_TARGET})
        DrawBricks(p, tile(n), floor, floorJoint);
    // Turned on only after the bricks, whose straight one-pixel joints would otherwise blur.
    p.setRenderHint(QPainter::Antialiasing);
    DrawCrate(p, tile(TILE_BOX), QColor(0xe8, 0xb8, 0x38), QColor(0x2e, 0x9a, 0x3a));
    DrawCrate(p, tile(TILE_BOX_ON_TARGET), QColor(0xcc, 0x34, 0x28), QColor(0x7a, 0x1c, 0x18));
    DrawBall(p, tile(TILE_TARGET));
    DrawKeeper(p, tile(TILE_KEEPER), false);
    DrawKeeper(p, tile(TILE_KEEPER_ON_TARGET), true);
    return strip;
}

QImage PlaceholderToolBarStrip()
{
    const int w = TOOLBAR_BUTTON_WIDTH;
    QImage strip(w * TOOLBAR_BUTTON_COUNT, TOOLBAR_BUTTON_HEIGHT, QImage::Format_ARGB32);
    // Unlike the tiles, the buttons need a see-through background, hence the alpha format and this
    // fill.
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    auto button = [w](int n) { return QRect(n * w, 0, w, TOOLBAR_BUTTON_HEIGHT); };

    // A curved arrow bending back to the left.
    const QRect undo = button(0);
    p.setPen(QPen(QColor(0x38, 0x58, 0xa4), 2));
    p.setBrush(Qt::NoBrush);
    // Arc angles count in sixteenths of a degree, anticlockwise from the right: this is the upper
    // half, ending at the left, where the two strokes of the arrowhead meet.
    p.drawArc(undo.adjusted(5, 4, -4, -3), 0, 180 * 16);
    p.drawLine(undo.left() + 6, undo.top() + 10, undo.left() + 3, undo.top() + 6);
    p.drawLine(undo.left() + 6, undo.top() + 10, undo.left() + 9, undo.top() + 7);

    // The button numbers follow ToolBarItems with separators skipped: 1 is the prior map, 2 the
    // map selection, 3 the next map.
    DrawCircledArrow(p, button(1), 180);
    DrawCircledArrow(p, button(2), 90);
    DrawCircledArrow(p, button(3), 0);
    DrawCircledLetter(p, button(4), QStringLiteral("!"), QColor(0xcc, 0x34, 0x28));
    DrawCircledLetter(p, button(5), QStringLiteral("D"), QColor(0xcc, 0x34, 0x28));
    DrawCircledLetter(p, button(6), QStringLiteral("?"), QColor(0x2e, 0x9a, 0x3a));
    // An image takes one painter at a time, so this one must end before k can begin on the strip.
    p.end();
    // Cuts 4 pixels off the tile's left and top; drawing the 22 x 24 piece into the button's
    // rectangle then scales it down to 21 x 18.
    const QImage keeper = PlaceholderTileStrip().copy(TILE_KEEPER * TILE_SIZE + 4, 4, 22, 24);
    QPainter k(&strip);
    k.drawImage(button(7), keeper);
    return strip;
}
