#include "app/PointerPixel.h"

#include <QMouseEvent>
#include <QWidget>
#include <QtMath>

namespace {

// p / f is computed in floating point and may land a hair below a whole
// number it stands for; a real fraction is at least 1 / f away from one.
constexpr qreal WHOLE_SLACK = 1e-6;

QPoint WholePart(QPointF pos)
{
    return QPoint(qFloor(pos.x() + WHOLE_SLACK), qFloor(pos.y() + WHOLE_SLACK));
}

} // namespace

QPoint PointerPixel(const QMouseEvent& event, const QWidget& widget)
{
    // Qt rounds the widget's own position of the event to whole logical
    // pixels (physical pixel 359 at a scale of 2 arrives as 180, in the next
    // cell). The position in the top-level window keeps the fraction: it is
    // the window system's physical position divided by the scale. The
    // widget's place in its window is whole logical pixels.
    const QPointF inWindow = event.scenePosition();
    const QPointF local = inWindow - QPointF(widget.mapTo(widget.window(), QPoint(0, 0)));
    // An event that a program made up (a test, an accessibility tool) may
    // carry the widget's own position as the window's; the two then disagree
    // by more than the rounding, and the widget's position is all there is.
    const QPointF rounded = event.position();
    if (qAbs(local.x() - rounded.x()) > 0.5 + WHOLE_SLACK || qAbs(local.y() - rounded.y()) > 0.5 + WHOLE_SLACK)
        return WholePart(rounded);
    return WholePart(local);
}
