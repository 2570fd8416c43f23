#pragma once

#include <cstdint>
#include <string>

#include "platform/json/JsonFwd.h"

namespace skills {

class Character;

// When a channelled skill's caster goes from its start-up animation to the
// loop, and from the loop to the recovery, in seconds of skill time.
class SkillAnimationConfig {
public:
    float startLoopTime = 0.0f;
    float recoveryTime = 0.0f;
    std::string animLoop;
    std::string animRecovery;

    static const platform::json::FieldTable<SkillAnimationConfig>& JsonFields();
};

// Plays a channelled skill's loop and then its recovery animation on the
// caster, once each, as the owning skill's time passes.
class SkillAnimationController {
public:
    enum class State : int32_t { Startup = 0, Loop = 1, Recovery = 2 };

    // The caster outlives the controller, which its skill owns.
    SkillAnimationController(SkillAnimationConfig animConfig, Character& character);

    // The loop starts once startLoopTime is reached, the recovery once
    // recoveryTime is passed; both may start in one update, in that order.
    void Update(float dt);

    State CurrentState() const { return state; }
    float Elapsed() const { return elapsed; }

private:
    SkillAnimationConfig animConfig;
    Character& character;
    State state = State::Startup;
    float elapsed = 0.0f;
};

}  // namespace skills
