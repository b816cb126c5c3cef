#pragma once
// How wide a window must be for the whole of its title to show in a title
// bar that Qt draws itself.

class QWidget;

// The width of the window's client area at which the title bar that Qt draws
// on a Wayland desktop without server-side decorations shows the whole
// title between its buttons; 0 where the desktop draws the title bar itself
// (X11, or a compositor that decorates its windows).
int TitleBarClientWidth(const QWidget& window);
