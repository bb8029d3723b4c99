#pragma once

namespace ui {

// What the desktop asks of the window's look.
struct DesktopRequest {
    bool dark = false;
    bool moreContrast = false;
    // GNOME's Large Text, its text-scaling-factor; 1 at the usual size.
    double gnomeTextFactor = 1.0;

    bool operator==(const DesktopRequest&) const = default;
};

} // namespace ui
