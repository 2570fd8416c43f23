#pragma once

#include "skills/monsters/OneShotWindow.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills {

class Character;

// The tunables of a speed window in a skill's Info record.
struct AnimationSpeedWindowInfo {
    // Seconds of the skill's clock.
    float adjustAnimSpdFrom = 0.0f;
    float adjustAnimSpdTo = 0.0f;
    // The animation speed inside the window.
    float animSpeed = 1.0f;

    static const platform::json::FieldTable<AnimationSpeedWindowInfo>& JsonFields();
};

// The clip a caster is playing, sped up or slowed inside a one-shot window of
// a skill's clock: at `speed` from `from`, at the normal speed again from
// `to`.
class AnimationSpeedWindow {
public:
    static constexpr float kNormalSpeed = 1.0f;

    AnimationSpeedWindow(float from, float to, float speed) : window(from, to), speed(speed) {}
    explicit AnimationSpeedWindow(const AnimationSpeedWindowInfo& info)
        : AnimationSpeedWindow(info.adjustAnimSpdFrom, info.adjustAnimSpdTo, info.animSpeed) {}

    void Update(float elapsed, Character& caster);
    OneShotWindow::State Current() const { return window.Current(); }

private:
    OneShotWindow window;
    float speed;
};

}  // namespace skills
