#pragma once

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace dungeon {

// A bar of two filled sprites: the first drawn from the start to the base
// value, the second, beneath it, on to the total, so the part past the base
// shows in the second colour. A sprite with nothing to draw is switched off.
class ProgressBarTwoColor final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle firstMg;
    platform::engine::ObjectHandle secondMg;
    ControlLinks links;

    // 0..clamp01(value) in the first colour.
    void UpdateBaseBar(float value);
    // baseValue..clamp01(total) in the second colour.
    void UpdateBonusBar(float baseValue, float total);

    float BaseValue() const { return baseValue_; }
    float TotalValue() const { return totalValue_; }

private:
    void Awake() override { links.Resolve(Owner()); }

    float baseValue_ = 0.0f;
    float totalValue_ = 0.0f;
};

}  // namespace dungeon
