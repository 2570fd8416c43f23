#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/RenderDevice.h"

namespace platform::render {

// One drawing call of a frame as the recording device kept it.
struct DrawCommand {
    enum class Kind { FillRect, DrawRect, FillCircle, DrawLine, Text, Image };

    Kind kind = Kind::FillRect;
    // The rectangle, the circle's bounding square, the line's bounding box,
    // the text's box or the picture quad's bounding box.
    engine::Rect rect;
    // The shape's colour; a text's first run's; a picture's tint.
    engine::Color color;
    // A line's ends.
    engine::Vector2 from;
    engine::Vector2 to;
    // A text's runs one after another, its runs and its style; a picture's
    // name.
    std::string text;
    std::vector<TextRun> runs;
    TextStyle style;
    // A picture's corners and blend.
    ImageQuad quad;
    ImageBlend blend = ImageBlend::Normal;
    // The clip in force when it was drawn.
    std::optional<engine::Rect> clip;
};

// Draws nothing and keeps each frame's calls, in order, for tests to read
// (headless runs draw into one). The calls of a frame stay readable until
// the next BeginFrame. Once as many calls as a frame makes have been kept,
// later frames of that size allocate nothing.
class RecordingRenderDevice final : public RenderDevice {
public:
    RecordingRenderDevice(int width, int height) : width_(width), height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void BeginFrame(engine::Color clear) override;
    void FillRect(const engine::Rect& rect, engine::Color color) override;
    void DrawRect(const engine::Rect& rect, engine::Color color) override;
    void FillCircle(engine::Vector2 center, float radius, engine::Color color) override;
    void DrawLine(engine::Vector2 from, engine::Vector2 to, engine::Color color) override;
    void DrawText(std::span<const TextRun> runs, const engine::Rect& box, const TextStyle& style) override;
    void DrawImage(const ArtImage& image, const ImageQuad& quad, engine::Color tint, ImageBlend blend) override;
    void SetClip(const std::optional<engine::Rect>& clip) override { clip_ = clip; }
    void EndFrame() override;
    // Fails: a recording has no pixels (the offscreen device has).
    engine::Result<void> SavePng(const std::filesystem::path& path) override;

    std::span<const DrawCommand> Commands() const { return {commands_.data(), count_}; }
    // The first text command whose text is that, or null.
    const DrawCommand* FindText(std::string_view text) const;
    engine::Color ClearColor() const { return clear_; }
    // Frames ended so far.
    int64_t FrameCount() const { return frames_; }

private:
    DrawCommand& Next(DrawCommand::Kind kind, const engine::Rect& rect, engine::Color color);

    int width_;
    int height_;
    std::vector<DrawCommand> commands_;  // the first count_ are this frame's; the rest are kept for reuse
    std::size_t count_ = 0;
    engine::Color clear_;
    std::optional<engine::Rect> clip_;
    int64_t frames_ = 0;
};

}  // namespace platform::render
