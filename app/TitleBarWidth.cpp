#include "app/TitleBarWidth.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

// Qt's own title bar on Wayland keeps the title between its icon on the left
// and its three buttons on the right (18 pixels each, 5 apart, 8 from the
// edge), in a box as far from either edge, and cuts it where the box ends.
constexpr int BUTTONS_WIDTH = 3 * 18 + 2 * 5 + 8;
// The bar's font is not quite the application's: room for a wider one.
constexpr int SLACK = 16;

} // namespace

int TitleBarClientWidth(const QWidget& window)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return 0;
    const QWindow* pWindow = window.windowHandle();
    // Without a frame of its own the compositor draws the title bar.
    const QMargins frame = pWindow ? pWindow->frameMargins() : QMargins();
    if (frame.top() <= 0)
        return 0;
    const int nTitle = QFontMetrics(QGuiApplication::font()).horizontalAdvance(window.windowTitle());
    return nTitle + 2 * (BUTTONS_WIDTH + SLACK) - frame.left() - frame.right();
}
