/*
 * Draws a widget as a named sprite: with its art picture if there is one, otherwise as a plain
 * shape in the atlas's colour. Draw looks the sprite up by name, has FilledRect cut the box down
 * to the filled share and hands both boxes to DrawArt, falling back to a circle or rectangle when
 * that answers false. ChangeSprite only sets the name and, when needed, the atlas; the next Draw
 * looks them up afresh.
 */
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/LogSink.h"
#include "platform/memory/ThreadSpares.h"
#include "platform/render/ArtLibrary.h"
#include "platform/render/RenderDevice.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/UiDrawContext.h"

namespace platform::ui {
namespace {

// The part of the picture between the fractions of its width and height
// (from its top left), as a picture of its own.
render::ArtImage PartOf(const render::ArtImage& image, float left, float top, float right, float bottom) {
    const engine::Rect& whole = image.source;
    return {image.page,
            {whole.x + whole.width * left, whole.y + whole.height * top, whole.width * (right - left),
             whole.height * (bottom - top)},
            {}};
}

// Mirroring swaps the corners' places but keeps their order, so the picture's top left lands on
// the box's right or bottom side.
render::ImageQuad QuadOver(const engine::Rect& box, bool mirrorX, bool mirrorY) {
    float left = box.x, right = box.XMax(), top = box.y, bottom = box.YMax();
    if (mirrorX) std::swap(left, right);
    if (mirrorY) std::swap(top, bottom);
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

// Draws the sprite's picture from the art ("ui/<atlas>/<sprite>") over the box, or
// over its shown part when it fills; false, drawing nothing, when the art
// has none (the sprite is drawn as its box in the atlas's colour).
bool DrawArt(const Sprite& widget, const UiDrawContext& context, const AtlasSprite& sprite, const engine::Rect& box,
             const engine::Rect& shown, float drawnAlpha) {
    using Flip = Sprite::Flip;
    if (context.art == nullptr || widget.atlas == nullptr) return false;
    const render::ArtImage* picture = context.art->FindJoined({"ui", widget.atlas->Name(), widget.spriteName});
    if (picture == nullptr) return false;
    // The art has its own colours: the widget's colour tints it (a pressed
    // or disabled button darkens it), grey dims it.
    const float dim = widget.grey ? 0.55f : 1.0f;
    const engine::Color tint{widget.color.r * dim, widget.color.g * dim, widget.color.b * dim, widget.color.a * drawnAlpha};
    const bool mirrorX = widget.flip == Flip::Horizontally || widget.flip == Flip::Both;
    const bool mirrorY = widget.flip == Flip::Vertically || widget.flip == Flip::Both;
    auto& device = context.device;
    if (widget.type == Sprite::Type::Filled) {
        // The share of the picture over the share of the box it fills.
        const float left = (shown.x - box.x) / box.width;
        // Draw has already returned for an empty shown part, so the box has a width and height to
        // divide by.
        const float top = (shown.y - box.y) / box.height;
        const float right = (shown.XMax() - box.x) / box.width;
        const float bottom = (shown.YMax() - box.y) / box.height;
        // A flipped sprite filled to 0.3 covers the box from 0.7 to 1. Mirrored, that becomes 0 to
        // 0.3, the picture's own left part, which QuadOver then draws reversed.
        const float u0 = mirrorX ? 1.0f - right : left, u1 = mirrorX ? 1.0f - left : right;
        const float v0 = mirrorY ? 1.0f - bottom : top, v1 = mirrorY ? 1.0f - top : bottom;
        device.DrawImage(PartOf(*picture, u0, v0, u1, v1), QuadOver(shown, mirrorX, mirrorY), tint,
                         render::ImageBlend::Normal);
        return true;
    }
    const auto& border = sprite.border;  // left, bottom, right, top, in the sprite's units
    const bool sliced = widget.type == Sprite::Type::Sliced && (border[0] > 0.0f || border[1] > 0.0f || border[2] > 0.0f ||
                                                 border[3] > 0.0f);
    // Without a size the border has no share of the picture, so the picture is stretched whole.
    // For types other than Filled, the shown part is the whole box.
    if (!sliced || sprite.size.x <= 0.0f || sprite.size.y <= 0.0f) {
        device.DrawImage(*picture, QuadOver(shown, mirrorX, mirrorY), tint, render::ImageBlend::Normal);
        return true;
    }
    // Nine pieces: the corners keep their size, the edges stretch one way
    // and the middle both; a border wider than the box shares the box.
    const float xs[2] = {border[0], border[2]};
    // Top comes before bottom, since the device's y grows downwards.
    const float ys[2] = {border[3], border[1]};
    // Borders of 20 and 20 units at 2 pixels a unit need 80 pixels; in a box 60 wide the factor is
    // 0.75 and each gets 30. The lower bound avoids a division by zero when neither side has a
    // border.
    const float sideX = std::min(1.0f, shown.width / std::max(1e-3f, (xs[0] + xs[1]) * context.pixelsPerUnit));
    const float sideY = std::min(1.0f, shown.height / std::max(1e-3f, (ys[0] + ys[1]) * context.pixelsPerUnit));
    // On whole pixels, so the software renderer leaves no seam between pieces.
    const float px[4] = {std::round(shown.x), std::round(shown.x + xs[0] * context.pixelsPerUnit * sideX),
                         std::round(shown.XMax() - xs[1] * context.pixelsPerUnit * sideX), std::round(shown.XMax())};
    const float py[4] = {std::round(shown.y), std::round(shown.y + ys[0] * context.pixelsPerUnit * sideY),
                         std::round(shown.YMax() - ys[1] * context.pixelsPerUnit * sideY), std::round(shown.YMax())};
    // The cuts in the picture, as shares of its size: a border of 10 on both sides of a sprite 40
    // wide cuts at 0.25 and 0.75. The cap of one half keeps opposite cuts from crossing.
    const float ux[4] = {0.0f, std::min(0.5f, xs[0] / sprite.size.x), 1.0f - std::min(0.5f, xs[1] / sprite.size.x), 1.0f};
    const float uy[4] = {0.0f, std::min(0.5f, ys[0] / sprite.size.y), 1.0f - std::min(0.5f, ys[1] / sprite.size.y), 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const engine::Rect piece{px[column], py[row], px[column + 1] - px[column], py[row + 1] - py[row]};
            // A side without a border gives a row or column of no size.
            if (piece.width <= 0.0f || piece.height <= 0.0f) continue;
            // Mirroring takes two steps: the pieces trade places here, and QuadOver reverses each
            // one. With only the first, every piece would still face its old way.
            const int u = mirrorX ? 2 - column : column;
            const int v = mirrorY ? 2 - row : row;
            float u0 = ux[u], u1 = ux[u + 1], v0 = uy[v], v1 = uy[v + 1];
            if (mirrorX) std::swap(u0, u1);
            if (mirrorY) std::swap(v0, v1);
            device.DrawImage(PartOf(*picture, std::min(u0, u1), std::min(v0, v1), std::max(u0, u1), std::max(v0, v1)),
                             QuadOver(piece, mirrorX, mirrorY), tint, render::ImageBlend::Normal);
        }
    }
    return true;
}

}  // namespace

void Sprite::ChangeSprite(std::string_view name) {
    memory::AssignInSpareRoom(spriteName, name);
    // The name has to be stored first, because Find reads it. The current atlas is kept if it
    // holds the name, even when another one does too.
    if (library == nullptr || Find() != nullptr) return;
    if (auto holder = library->FindHolding(spriteName)) atlas = std::move(holder);
}

const AtlasSprite* Sprite::Find() const { return atlas != nullptr ? atlas->Find(spriteName) : nullptr; }

engine::Rect Sprite::FilledRect(const engine::Rect& box) const {
    if (type != Type::Filled) return box;
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    engine::Rect shown = box;
    if (fillDirection == FillDirection::Horizontal) {
        // Inverting and flipping cancel out: either alone fills from the right, both together from
        // the left again.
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
        // The weights add up to 1, so white stays white. Taken after the tint, which therefore
        // still changes the brightness: white tinted pure red turns into a grey of 0.299.
        const float luminance = 0.299f * drawn.r + 0.587f * drawn.g + 0.114f * drawn.b;
        drawn.r = drawn.g = drawn.b = luminance;
    }
    return drawn;
}

engine::Vector2 Sprite::NativeSize() const {
    const AtlasSprite* sprite = Find();
    // A missing sprite answers the widget's present size, so fitting the widget to it changes
    // nothing.
    return sprite != nullptr ? sprite->size : engine::Vector2{width, height};
}

void Sprite::Draw(const UiDrawContext& context, const engine::Rect& deviceRect, float drawnAlpha) const {
    const AtlasSprite* sprite = Find();
    if (sprite == nullptr) {
        if (atlas == nullptr) {
            // Remembered on the sprite itself, as there is no atlas to keep the record; otherwise
            // every draw would log again.
            if (!reportedNoAtlas_) {
                reportedNoAtlas_ = true;
                Log().Write(LogSink::Level::Warning, fmt::format("Sprite '{0}' has no atlas", spriteName));
            }
        } else if (atlas->FirstReportOfMissing(spriteName)) {
            Log().Write(LogSink::Level::Warning,
                        fmt::format("Sprite '{0}' is not in atlas '{1}'", spriteName, atlas->Name()));
        }
        // Tint and grey are left out here, so the box stays plain magenta and only fades.
        context.device.FillRect(deviceRect, {kMissingColor.r, kMissingColor.g, kMissingColor.b, drawnAlpha});
        return;
    }
    // The device's y grows downwards: turn the box over, fill it, turn it back.
    const engine::Rect upright{deviceRect.x, -deviceRect.YMax(), deviceRect.width, deviceRect.height};
    const engine::Rect filled = FilledRect(upright);
    const engine::Rect shown{filled.x, -filled.YMax(), filled.width, filled.height};
    if (shown.width <= 0.0f || shown.height <= 0.0f) return;
    const engine::Color drawn = DrawnColor(drawnAlpha);
    if (DrawArt(*this, context, *sprite, deviceRect, shown, drawnAlpha)) return;
    if (sprite->shape == AtlasSprite::Shape::Circle) {
        // The circle is fitted into the shown part, so a partly filled one gets smaller instead of
        // being cut off.
        context.device.FillCircle(shown.Center(), std::min(shown.width, shown.height) * 0.5f, drawn);
        return;
    }
    context.device.FillRect(shown, drawn);
    // Without art the border cannot be shown as pieces, so an outline at half the brightness
    // stands for it.
    if (type == Type::Sliced && (sprite->border[0] > 0.0f || sprite->border[1] > 0.0f || sprite->border[2] > 0.0f ||
                                 sprite->border[3] > 0.0f)) {
        context.device.DrawRect(shown, {drawn.r * 0.5f, drawn.g * 0.5f, drawn.b * 0.5f, drawn.a});
    }
}

}  // namespace platform::ui
