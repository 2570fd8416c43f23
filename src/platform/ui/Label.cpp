#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>


#include "platform/render/FontMetrics.h"
#include "platform/render/RenderDevice.h"
#include "platform/ui/Markup.h"
#include "platform/ui/UiDrawContext.h"

namespace platform::ui {

std::vector<render::TextRun> Label::Runs() const {
    std::vector<render::TextRun> runs;
    if (supportMarkup) {
        runs = ParseMarkup(text, color);
    } else if (!text.empty()) {
        runs.push_back({text, color});
    }
    return KeptLines(std::move(runs));
}

std::vector<render::TextRun> Label::KeptLines(std::vector<render::TextRun> runs) const {
    if (maxLines <= 0) return runs;
    int lines = 1;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        for (std::size_t at = 0; at < runs[i].text.size(); ++at) {
            if (runs[i].text[at] != '\n') continue;
            if (++lines > maxLines) {
                runs[i].text.resize(at);
                runs.resize(i + 1);
                return runs;
            }
        }
    }
    return runs;
}

render::TextStyle Label::Style(int size) const {
    render::TextStyle style;
    style.fontSize = size;
    style.bold = bold;
    style.italic = italic;
    style.horizontal = horizontal;
    style.vertical = vertical;
    style.outlineWidth = outlineWidth;
    style.outlineColor = outlineColor;
    style.outlineOffset = {outlineOffset.x, -outlineOffset.y};
    style.gradientBottom = gradientBottom;
    return style;
}

engine::Vector2 Label::PrintedSize(const render::FontMetrics& fonts) const {
    const auto runs = Runs();
    return fonts.Measure(runs, Style(fontSize));
}

int Label::Fit(const render::FontMetrics& fonts) {
    const auto runs = Runs();
    int size = fontSize;
    engine::Vector2 printed = fonts.Measure(runs, Style(size));
    switch (overflow) {
        case Overflow::ShrinkContent:
            while (size > 1 && (printed.x > width || printed.y > height)) {
                --size;
                printed = fonts.Measure(runs, Style(size));
            }
            break;
        case Overflow::ClampContent: break;
        case Overflow::ResizeFreely:
            width = printed.x;
            height = printed.y;
            break;
        case Overflow::ResizeHeight: height = printed.y; break;
    }
    printed_ = printed;
    drawnSize_ = size;
    return size;
}

engine::Vector2 Label::NativeSize() const { return printed_.x > 0.0f ? printed_ : engine::Vector2{width, height}; }

void Label::Draw(const UiDrawContext& context, const engine::Rect& deviceRect, float drawnAlpha) const {
    std::vector<render::TextRun> runs = Runs();
    if (runs.empty()) return;
    for (auto& run : runs) run.color.a *= drawnAlpha;
    render::TextStyle style = Style(drawnSize_ > 0 ? drawnSize_ : fontSize);
    // Sizes are in interface units, which the camera maps to pixels as it
    // maps the label's box.
    const float scale = context.pixelsPerUnit;
    style.fontSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(style.fontSize) * scale)));
    if (style.outlineWidth > 0)
        style.outlineWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(style.outlineWidth) * scale)));
    style.outlineOffset = {style.outlineOffset.x * scale, style.outlineOffset.y * scale};
    style.outlineColor.a *= drawnAlpha;
    if (style.gradientBottom) style.gradientBottom->a *= drawnAlpha;
    context.device.DrawText(runs, deviceRect, style);
}

}  // namespace platform::ui
