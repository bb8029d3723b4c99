#pragma once

#include <QString>

#include <string_view>

namespace ui {

// A text of the window's table (a control's name, a caption, a font's family) as Qt holds it.
inline QString TableText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<QString::size_type>(text.size()));
}

} // namespace ui
