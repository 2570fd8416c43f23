#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "platform/engine/Rect.h"
#include "platform/engine/Result.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/scene/Color.h"
#include "platform/render/ArtImage.h"
#include "platform/render/TextStyle.h"

namespace platform::render {

// Where a frame is drawn: a window, an offscreen picture or a recording.
// Coordinates are pixels from the top left corner, y growing downwards.
// Colours are blended by their alpha over what is drawn already. A frame is
// everything drawn between BeginFrame and EndFrame, in call order.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Starts a frame cleared to the colour, with no clip.
    virtual void BeginFrame(engine::Color clear) = 0;
    virtual void FillRect(const engine::Rect& rect, engine::Color color) = 0;
    // The rectangle's outline, one pixel wide.
    virtual void DrawRect(const engine::Rect& rect, engine::Color color) = 0;
    virtual void FillCircle(engine::Vector2 center, float radius, engine::Color color) = 0;
    virtual void DrawLine(engine::Vector2 from, engine::Vector2 to, engine::Color color) = 0;
    // The runs one after another, set in the box by the style (measured as
    // FontMetrics measures them); a text larger than the box overflows it.
    virtual void DrawText(std::span<const TextRun> runs, const engine::Rect& box, const TextStyle& style) = 0;
    // The picture stretched over the quad, its colours multiplied by the
    // tint. Pictures of one page drawn one after another are one batch.
    virtual void DrawImage(const ArtImage& image, const ImageQuad& quad, engine::Color tint, ImageBlend blend) = 0;
    // Only what falls inside the rectangle is drawn from now on, until the
    // next call; none draws everywhere.
    virtual void SetClip(const std::optional<engine::Rect>& clip) = 0;
    virtual void EndFrame() = 0;

    // Writes the last frame as a PNG file; a failure names the path and why.
    virtual engine::Result<void> SavePng(const std::filesystem::path& path) = 0;
};

}  // namespace platform::render
