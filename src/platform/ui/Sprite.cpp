#include "platform/ui/Sprite.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/LogSink.h"
#include "platform/render/RenderDevice.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/UiDrawContext.h"

namespace platform::ui {

const AtlasSprite* Sprite::Find() const { return atlas != nullptr ? atlas->Find(spriteName) : nullptr; }

engine::Rect Sprite::FilledRect(const engine::Rect& box) const {
    if (type != Type::Filled) return box;
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    engine::Rect shown = box;
    if (fillDirection == FillDirection::Horizontal) {
        const bool fromRight = invert != (flip == Flip::Horizontally || flip == Flip::Both);
        shown.width = box.width * amount;
        if (fromRight) shown.x = box.XMax() - shown.width;
    } else {
        const bool fromTop = invert != (flip == Flip::Vertically || flip == Flip::Both);
        shown.height = box.height * amount;
        if (fromTop) shown.y = box.YMax() - shown.height;
    }
    return shown;
}

engine::Color Sprite::DrawnColor(float drawnAlpha) const {
    const AtlasSprite* sprite = Find();
    const engine::Color base = sprite != nullptr ? sprite->color : kMissingColor;
    engine::Color drawn{base.r * color.r, base.g * color.g, base.b * color.b, base.a * color.a * drawnAlpha};
    if (grey) {
        const float luminance = 0.299f * drawn.r + 0.587f * drawn.g + 0.114f * drawn.b;
        drawn.r = drawn.g = drawn.b = luminance;
    }
    return drawn;
}

engine::Vector2 Sprite::NativeSize() const {
    const AtlasSprite* sprite = Find();
    return sprite != nullptr ? sprite->size : engine::Vector2{width, height};
}

void Sprite::Draw(const UiDrawContext& context, const engine::Rect& deviceRect, float drawnAlpha) const {
    const AtlasSprite* sprite = Find();
    if (sprite == nullptr) {
        if (atlas == nullptr) {
            if (!reportedNoAtlas_) {
                reportedNoAtlas_ = true;
                Log().Write(LogSink::Level::Warning, fmt::format("Sprite '{0}' has no atlas", spriteName));
            }
        } else if (atlas->FirstReportOfMissing(spriteName)) {
            Log().Write(LogSink::Level::Warning,
                        fmt::format("Sprite '{0}' is not in atlas '{1}'", spriteName, atlas->Name()));
        }
        context.device.FillRect(deviceRect, {kMissingColor.r, kMissingColor.g, kMissingColor.b, drawnAlpha});
        return;
    }
    // The device's y grows downwards: turn the box over, fill it, turn it back.
    const engine::Rect upright{deviceRect.x, -deviceRect.YMax(), deviceRect.width, deviceRect.height};
    const engine::Rect filled = FilledRect(upright);
    const engine::Rect shown{filled.x, -filled.YMax(), filled.width, filled.height};
    if (shown.width <= 0.0f || shown.height <= 0.0f) return;
    const engine::Color drawn = DrawnColor(drawnAlpha);
    if (sprite->shape == AtlasSprite::Shape::Circle) {
        context.device.FillCircle(shown.Center(), std::min(shown.width, shown.height) * 0.5f, drawn);
        return;
    }
    context.device.FillRect(shown, drawn);
    if (type == Type::Sliced && (sprite->border[0] > 0.0f || sprite->border[1] > 0.0f || sprite->border[2] > 0.0f ||
                                 sprite->border[3] > 0.0f)) {
        context.device.DrawRect(shown, {drawn.r * 0.5f, drawn.g * 0.5f, drawn.b * 0.5f, drawn.a});
    }
}

}  // namespace platform::ui
