#pragma once
// Which pixel of a widget a mouse event points at, on a scaled screen too.

#include <QPoint>

class QMouseEvent;
class QWidget;

// The widget pixel (in logical pixels) that holds the physical screen pixel
// under the pointer. On a screen scaled by a factor f, physical pixel p shows
// logical position p / f, and the widget pixel is its whole part: the last
// physical pixel of a 30-pixel cell belongs to that cell, however close to
// the next one its position comes.
QPoint PointerPixel(const QMouseEvent& event, const QWidget& widget);
