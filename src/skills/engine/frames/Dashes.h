#pragma once

#include "skills/engine/SkillRunner.h"

namespace skills {

class BodyBox;
class Character;
class EventFrame;

struct Dashes {
    // A Move frame's dash: starts at once, resizes the caster's body box when
    // the frame asks for it and puts the box back when the dash's time is
    // over, when it is interrupted or when its skill ends, whichever comes
    // first.
    class Dash : public SkillRunner {
    public:
        Dash(EventFrame& ef, Character& caster, bool ignoreMinSpeedOnAir);

        void Update(float dt) override;
        // The caster's dash stops and its box is put back.
        void Interrupt() override;
        void OnSkillEnd() override;
        bool IsFinish() const { return elapsed >= duration; }
        float Duration() const { return duration; }

    private:
        void RestoreBox();

        Character& caster;
        BodyBox* casterBoxCollider;
        // Seconds: the end time minus the fire time.
        float duration;
        float elapsed = 0.0f;
        bool boxRestored = false;
    };
};

}  // namespace skills
