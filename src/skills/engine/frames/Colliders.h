#pragma once

#include "skills/engine/SkillRunner.h"

namespace skills {

class Character;
class EventFrame;

struct Colliders {
    // Switches the caster's collider off in the update its frame fires and
    // on again once the frame's time is over, or when the skill ends first.
    class DisableCollider : public SkillRunner {
    public:
        DisableCollider(EventFrame& eventFrame, Character& caster) : eventFrame(eventFrame), caster(caster) {}

        void Update(float dt) override;
        void OnSkillEnd() override;
        bool IsFinish() const { return isFinish; }

    private:
        void TurnBackOn();

        EventFrame& eventFrame;
        Character& caster;
        float elapsed = 0.0f;
        bool turnedOff = false;
        bool isFinish = false;
    };
};

}  // namespace skills
