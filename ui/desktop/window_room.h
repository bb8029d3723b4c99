#pragma once

#include <QRect>
#include <QSize>
#include <QStringView>

class QWidget;

namespace ui {

// The room a new window has on its screen: the area it may take, and what the desktop draws
// around its client area there.
struct WindowRoom {
    QRect available;
    QSize frame;
};

// Under X11 the window manager tells the area its panels leave free. A Wayland compositor tells
// a program neither its panels nor its title bar, so there room is kept for the larger of
// GNOME's top bar and Plasma's bottom panel, and for a title bar, whoever draws it. GNOME's bar
// grows with its text, by `textScale` (DesktopTextScale).
WindowRoom RoomFor(const QWidget& window, double textScale);

// Whether Qt's platform `platformName` is a Wayland one, where panels and title bars are unknown.
bool PanelsAreUnknown(QStringView platformName);
// The room on a screen whose `available` area the platform reports, for a window whose style draws
// `styleFrame` around it.
WindowRoom RoomOn(const QRect& available, QSize styleFrame, bool panelsUnknown, double textScale);

} // namespace ui
