/*
 * Stores each drawing call as a command in a list that is rewound rather than emptied. The drawing
 * methods all go through Next, which hands out a slot, sets the common fields and copies the clip
 * in force; the caller then fills in what its own kind adds. BeginFrame rewinds the list and drops
 * the clip, while EndFrame leaves the commands readable.
 */
#include "platform/render/headless/RecordingRenderDevice.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform::render {

void RecordingRenderDevice::BeginFrame(engine::Color clear) {
    // Commands past the count stay constructed, so their strings and vectors keep their memory for
    // this frame.
    count_ = 0;
    clear_ = clear;
    clip_.reset();
}

DrawCommand& RecordingRenderDevice::Next(DrawCommand::Kind kind, const engine::Rect& rect, engine::Color color) {
    // Growing the list can move every command, so a pointer or span taken from it earlier must not
    // be used after another drawing call.
    if (count_ == commands_.size()) commands_.emplace_back();
    DrawCommand& command = commands_[count_++];
    command.kind = kind;
    command.rect = rect;
    command.color = color;
    command.from = {};
    command.to = {};
    // A text's runs are assigned over the old ones, whose strings keep their room.
    if (kind != DrawCommand::Kind::Text) {
        command.text.clear();
        command.runs.clear();
        command.style = {};
    }
    command.clip = clip_;
    return command;
}

void RecordingRenderDevice::FillRect(const engine::Rect& rect, engine::Color color) {
    Next(DrawCommand::Kind::FillRect, rect, color);
}

void RecordingRenderDevice::DrawRect(const engine::Rect& rect, engine::Color color) {
    Next(DrawCommand::Kind::DrawRect, rect, color);
}

void RecordingRenderDevice::FillCircle(engine::Vector2 center, float radius, engine::Color color) {
    Next(DrawCommand::Kind::FillCircle, engine::Rect::Centered(center, {2.0f * radius, 2.0f * radius}), color);
}

void RecordingRenderDevice::DrawLine(engine::Vector2 from, engine::Vector2 to, engine::Color color) {
    const engine::Rect bounds{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x),
                              std::abs(to.y - from.y)};
    DrawCommand& command = Next(DrawCommand::Kind::DrawLine, bounds, color);
    command.from = from;
    command.to = to;
}

void RecordingRenderDevice::DrawText(std::span<const TextRun> runs, const engine::Rect& box, const TextStyle& style) {
    DrawCommand& command = Next(DrawCommand::Kind::Text, box, runs.empty() ? engine::Color{} : runs.front().color);
    command.runs.assign(runs.begin(), runs.end());
    // Joins the runs so FindText can match across them: runs "Go" and "ld" are found as "Gold".
    command.text.clear();
    for (const TextRun& run : runs) command.text += run.text;
    command.style = style;
}

void RecordingRenderDevice::DrawImage(const ArtImage& image, const ImageQuad& quad, engine::Color tint,
                                      ImageBlend blend) {
    // Starts at the first corner and widens over the four, so a turned quad gets an upright box:
    // (0,5), (5,0), (10,5), (5,10) give a 10x10 box at (0,0).
    float left = quad.corners[0].x, right = left, top = quad.corners[0].y, bottom = top;
    for (const engine::Vector2& corner : quad.corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    DrawCommand& command = Next(DrawCommand::Kind::Image, {left, top, right - left, bottom - top}, tint);
    command.text = image.name;
    command.quad = quad;
    command.blend = blend;
}

void RecordingRenderDevice::EndFrame() {
    clip_.reset();
    ++frames_;
}

engine::Result<void> RecordingRenderDevice::SavePng(const std::filesystem::path& path) {
    return engine::Failure{fmt::format(
        "The picture could not be saved to '{0}': a recording keeps no pixels (draw through the offscreen device)",
        path.string())};
}

const DrawCommand* RecordingRenderDevice::FindText(std::string_view text) const {
    // Goes through Commands, not the whole list, so leftovers of a longer earlier frame are not
    // found.
    for (const DrawCommand& command : Commands()) {
        if (command.kind == DrawCommand::Kind::Text && command.text == text) return &command;
    }
    return nullptr;
}

}  // namespace platform::render
