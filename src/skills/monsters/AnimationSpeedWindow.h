#pragma once

#include "skills/monsters/OneShotWindow.h"

namespace skills {

class Character;

// The clip a caster is playing, sped up or slowed inside a one-shot window of
// a skill's clock: at `speed` from `from`, at the normal speed again from
// `to`.
class AnimationSpeedWindow {
public:
    static constexpr float kNormalSpeed = 1.0f;

    AnimationSpeedWindow(float from, float to, float speed) : window(from, to), speed(speed) {}

    void Update(float elapsed, Character& caster);
    OneShotWindow::State Current() const { return window.Current(); }

private:
    OneShotWindow window;
    float speed;
};

}  // namespace skills
