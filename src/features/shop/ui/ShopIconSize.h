#pragma once

#include "platform/ui/Widget.h"

namespace features {

// Resizes the icon to that width, its height following the picture's aspect.
inline void ResizeIconToWidth(platform::ui::Widget& icon, float width) {
    const platform::engine::Vector2 size = icon.NativeSize();
    if (size.x > 0.0f) icon.height = width * size.y / size.x;
    icon.width = width;
}

}  // namespace features
