/*
 * Shows a short text in a frame sized around it and hides when its play tween finishes. Show sets
 * the text and the timing, starts the tween, measures the label and only then fits the frame,
 * because the frame's size comes from the measured label. Parts or components that are missing are
 * skipped.
 */
#include "ui/dialogs/TooltipPopup.h"

#include <utility>

#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/render/FontMetrics.h"
#include "platform/tween/PlayTween.h"
#include "platform/tween/TweenTimer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Widget.h"


namespace ui {

namespace {

using platform::ui::parts::ComponentOf;

// Holds the widget's left (or right) edge at x.
void PinEdge(const platform::engine::ObjectHandle& part, platform::ui::Pivot pivot, float x) {
    // The pivot changes together with x, so that x means the sprite's edge and not its centre; the
    // other coordinates are kept.
    platform::engine::SceneObject* object = part.Get();
    auto* sprite = ComponentOf<platform::ui::Widget>(part);
    if (sprite == nullptr) return;
    sprite->pivot = pivot;
    auto position = object->GetTransform().LocalPosition();
    position.x = x;
    object->GetTransform().SetLocalPosition(position);
}

}  // namespace

void TooltipPopup::OnPopupAwake() {
    links.Resolve(Owner());
    if (platform::inject::Context* context = RegisteredContext())
        fonts = context->Injection().TryGet<platform::render::FontMetrics>();
    if (auto* play = ComponentOf<platform::tween::PlayTween>(PlayTween)) play->AddOnFinished([this] { Hide(); });
}

void TooltipPopup::Show(ShowTooltipParameter p) {
    Owner().SetActive(true);
    platform::ui::parts::SetText(lb_text, p.message);
    if (auto* shown = ComponentOf<platform::ui::Widget>(widget)) shown->alpha = 1.0f;
    // Set before Play so that this showing uses it: a request of 1.5 gives 3.5 seconds.
    if (auto* timer = ComponentOf<platform::tween::TweenTimer>(timerTween)) timer->duration = kShownSeconds + p.duration;
    if (auto* play = ComponentOf<platform::tween::PlayTween>(PlayTween)) play->Play(true);
    MeasureLabel();
    FitFrame();
}

platform::engine::Vector2 TooltipPopup::FrameSize(platform::engine::Vector2 label) {
    // Each axis is chosen on its own: a 500 by 20 label gives a 580 by 46 frame.
    return {label.x >= kMinWidth ? label.x + kWidthPadding : kMinWidth,
            label.y >= kMinLabelHeight ? label.y + kHeightPadding : kMinHeight};
}

void TooltipPopup::MeasureLabel() {
    // Without fonts the label keeps the size it has, and FitFrame works from that.
    auto* label = ComponentOf<platform::ui::Label>(lb_text);
    if (label != nullptr && fonts) label->Fit(*fonts);
}

void TooltipPopup::FitFrame() {
    const auto* label = ComponentOf<platform::ui::Label>(lb_text);
    auto* frame = ComponentOf<platform::ui::Widget>(anchor);
    if (label == nullptr || frame == nullptr) return;
    const platform::engine::Vector2 size = FrameSize({label->width, label->height});
    frame->width = size.x;
    frame->height = size.y;
    // Half the width is cut to a whole number, so a frame 581 wide puts its edges at -290 and 290.
    const int half = static_cast<int>(frame->width) / 2;
    for (const auto& part : negative) PinEdge(part, platform::ui::Pivot::Left, static_cast<float>(-half));
    for (const auto& part : positive) PinEdge(part, platform::ui::Pivot::Right, static_cast<float>(half));
}

}  // namespace ui
