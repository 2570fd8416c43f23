#include "platform/ui/Label.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cmath>

#include "platform/engine/scene/SceneObject.h"
#include "platform/memory/ThreadSpares.h"
#include "platform/render/ArtLibrary.h"
#include "platform/render/FontMetrics.h"
#include "platform/render/RenderDevice.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiDrawContext.h"

namespace platform::ui {
namespace {

// The outline of a label's text over art, which a plain text would be lost on.
constexpr engine::Color kInkOutline{0.106f, 0.102f, 0.133f, 0.9f};

// Whether the label sits on a sprite drawn as its art: the sprite of the
// object it hangs under (a button's, a frame's) has a picture.
bool SitsOnArt(const Label& label, const UiDrawContext& context) {
    if (context.art == nullptr) return false;
    const engine::SceneObject* parent = label.Owner().Parent();
    const Sprite* under = parent != nullptr ? parent->GetComponent<Sprite>() : nullptr;
    return under != nullptr && under->Enabled() && under->atlas != nullptr &&
           context.art->FindJoined({"ui", under->atlas->Name(), under->spriteName}) != nullptr;
}

// Scenes may run on several threads (tests do), so the count is atomic; a
// count moved by another thread's scene only makes a list be gathered again.
std::atomic<std::uint64_t> activityChanges{0};

}  // namespace

std::uint64_t Label::ActivityChanges() { return activityChanges.load(std::memory_order_relaxed); }

void Label::OnEnable() { activityChanges.fetch_add(1, std::memory_order_relaxed); }

void Label::OnDisable() { activityChanges.fetch_add(1, std::memory_order_relaxed); }

bool Label::RunsAreCurrent() const {
    return parsedFrom_ && parsedFrom_->text == text && parsedFrom_->color == color &&
           parsedFrom_->supportMarkup == supportMarkup && parsedFrom_->maxLines == maxLines;
}

std::span<const render::TextRun> Label::Runs() const {
    if (RunsAreCurrent()) return runs_;
    // The runs and the copy of the text reuse the memory of the last ones.
    if (supportMarkup) {
        ParseMarkup(text, color, runs_);
    } else if (text.empty()) {
        runs_.clear();
    } else {
        runs_.resize(1);
        runs_.front().text.assign(text);
        runs_.front().color = color;
        runs_.front().bold = false;
        runs_.front().italic = false;
        runs_.front().strike = false;
    }
    KeepLines(runs_);
    if (!parsedFrom_) parsedFrom_ = ParsedFrom{};
    memory::AssignInSpareRoom(parsedFrom_->text, text);
    parsedFrom_->color = color;
    parsedFrom_->supportMarkup = supportMarkup;
    parsedFrom_->maxLines = maxLines;
    ++runsVersion_;
    return runs_;
}

void Label::KeepLines(memory::ObjectList<render::TextRun>& runs) const {
    if (maxLines <= 0) return;
    int lines = 1;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        for (std::size_t at = 0; at < runs[i].text.size(); ++at) {
            if (runs[i].text[at] != '\n') continue;
            if (++lines > maxLines) {
                runs[i].text.resize(at);
                runs.resize(i + 1);
                return;
            }
        }
    }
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
    return fonts.Measure(Runs(), Style(fontSize));
}

Label::FittedFrom Label::FitInputs() const {
    const bool shrinking = overflow == Overflow::ShrinkContent;
    return {runsVersion_, Style(fontSize), overflow, shrinking ? width : 0.0f, shrinking ? height : 0.0f};
}

bool Label::BoxIsFitted() const {
    // Bit for bit: a fit copies the printed size, -0 and NaN included.
    const auto same = [](float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); };
    switch (overflow) {
        case Overflow::ShrinkContent:
        case Overflow::ClampContent: return true;
        case Overflow::ResizeFreely: return same(width, printed_.x) && same(height, printed_.y);
        case Overflow::ResizeHeight: return same(height, printed_.y);
    }
    return false;
}

bool Label::FitIsCurrent() const { return RunsAreCurrent() && fittedFrom_ == FitInputs() && BoxIsFitted(); }

int Label::Fit(const render::FontMetrics& fonts) {
    // A changed text is parsed first, so the version below is its own.
    Runs();
    FittedFrom from = FitInputs();
    if (fittedFrom_ != from) {
        int size = fontSize;
        printed_ = MeasuredFit(fonts, size);
        drawnSize_ = size;
        fittedFrom_ = std::move(from);
    }
    switch (overflow) {
        case Overflow::ShrinkContent:
        case Overflow::ClampContent: break;
        case Overflow::ResizeFreely:
            width = printed_.x;
            height = printed_.y;
            break;
        case Overflow::ResizeHeight: height = printed_.y; break;
    }
    return drawnSize_;
}

// The size printed at the font size the overflow rule leaves in size.
engine::Vector2 Label::MeasuredFit(const render::FontMetrics& fonts, int& size) const {
    const std::span<const render::TextRun> runs = Runs();
    engine::Vector2 printed = fonts.Measure(runs, Style(size));
    if (overflow != Overflow::ShrinkContent) return printed;
    while (size > 1 && (printed.x > width || printed.y > height)) {
        --size;
        printed = fonts.Measure(runs, Style(size));
    }
    return printed;
}

engine::Vector2 Label::NativeSize() const { return printed_.x > 0.0f ? printed_ : engine::Vector2{width, height}; }

void Label::Draw(const UiDrawContext& context, const engine::Rect& deviceRect, float drawnAlpha) const {
    const std::span<const render::TextRun> parsed = Runs();
    if (parsed.empty()) return;
    // Copied into a buffer the label keeps: its strings keep their memory
    // from frame to frame.
    memory::ObjectList<render::TextRun>& runs = drawnRuns_;
    runs.assign(parsed.begin(), parsed.end());
    for (auto& run : runs) run.color.a *= drawnAlpha;
    render::TextStyle style = Style(drawnSize_ > 0 ? drawnSize_ : fontSize);
    // Sizes are in interface units, which the camera maps to pixels as it
    // maps the label's box.
    const float scale = context.pixelsPerUnit;
    style.fontSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(style.fontSize) * scale)));
    if (style.outlineWidth == 0 && SitsOnArt(*this, context)) {
        style.outlineWidth = 1;
        style.outlineColor = kInkOutline;
        style.outlineOffset = {};
    }
    if (style.outlineWidth > 0)
        style.outlineWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(style.outlineWidth) * scale)));
    style.outlineOffset = {style.outlineOffset.x * scale, style.outlineOffset.y * scale};
    style.outlineColor.a *= drawnAlpha;
    if (style.gradientBottom) style.gradientBottom->a *= drawnAlpha;
    context.device.DrawText(runs, deviceRect, style);
}

}  // namespace platform::ui
