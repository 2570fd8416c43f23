/*
 * Compares the target bar with the last value seen on each frame and moves its own bar after it. A
 * change goes through UpdateValue, which starts, restarts or cancels the countdown in duration;
 * Update then runs that countdown and eases the value.
 */
#include "dungeon/ui/hud/SubHpBarView.h"

#include <algorithm>

#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Widget.h"

namespace dungeon {

platform::ui::ProgressBar* SubHpBarView::Target() {
    platform::engine::SceneObject* object = target.Get();
    if (object == nullptr) return nullptr;
    // A target without a ProgressBar is stored as id 0, so the lookup is tried again on the next
    // call.
    if (object->Id() != targetBarOf) {
        targetBar = object->GetComponent<platform::ui::ProgressBar>();
        targetBarOf = targetBar != nullptr ? object->Id() : 0;
    }
    return targetBar;
}

float SubHpBarView::Value() const { return slider == nullptr ? 0.0f : slider->Value(); }

void SubHpBarView::Awake() {
    slider = Owner().GetComponent<platform::ui::ProgressBar>();
    if (target.Get() == nullptr && Owner().Parent() != nullptr) target = Owner().Parent()->Handle();
}

void SubHpBarView::Start() {
    platform::ui::ProgressBar* bar = Target();
    if (bar == nullptr || slider == nullptr) return;
    // Drawn just behind the bar it trails.
    auto* own = slider->foreground.Get() ? slider->foreground.Get()->GetComponent<platform::ui::Widget>() : nullptr;
    auto* front = bar->foreground.Get() ? bar->foreground.Get()->GetComponent<platform::ui::Widget>() : nullptr;
    if (own != nullptr && front != nullptr) own->depth = front->depth - 1;
    slider->SetValue(bar->Value());
    seenTarget = bar->Value();
}

void SubHpBarView::UpdateValue() {
    platform::ui::ProgressBar* bar = Target();
    if (bar == nullptr || slider == nullptr) return;
    // A drop starts a countdown of 2.5, or lifts one with less than 1.25 left to 2.4; with more
    // left, it runs on unchanged.
    if (slider->Value() > bar->Value()) {
        if (duration <= 0.0f) {
            duration = DEFAULT_DURATION;
        } else if (duration < RESTART_BELOW) {
            duration = RESTART_DURATION;
        }
        return;
    }
    slider->SetValue(bar->Value());
    duration = 0.0f;
}

void SubHpBarView::Update(float deltaTime) {
    platform::ui::ProgressBar* bar = Target();
    if (bar == nullptr || slider == nullptr) return;
    if (bar->Value() != seenTarget) {
        seenTarget = bar->Value();
        UpdateValue();
    }
    // Comes after the change check, so it also cancels a trail that check has just started.
    if (hasInit) {
        slider->SetValue(bar->Value());
        duration = 0.0f;
        hasInit = false;
    }
    if (duration <= 0.0f) return;
    duration = std::max(0.0f, duration - deltaTime);
    if (DEFAULT_DURATION - duration > DELAY_AT_BEGIN) {
        // Holds until duration falls below 2.3, then closes a growing share of the remaining gap:
        // half at 1.15, all of it at 0, so the bars meet exactly.
        const float factor = std::clamp(1.0f - duration / (DEFAULT_DURATION - DELAY_AT_BEGIN), 0.0f, 1.0f);
        slider->SetValue(slider->Value() + (bar->Value() - slider->Value()) * factor);
    }
}

}  // namespace dungeon
