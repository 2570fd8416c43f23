#pragma once

#include "skills/engine/SkillRunner.h"

namespace skills {

class Character;
class FighterMovement;
class FighterEntities;

struct ForceStopMoves {
    // Freezes the caster's motion (velocity zero, gravity off) at its first
    // update and gives gravity back once the duration is over. A duration of
    // 0 or less keeps the caster stopped, its dash and movement requests
    // dropped at every update, for as long as the skill runs. Gravity comes
    // back at the latest when the skill is interrupted or ends.
    class ForceStopMove : public SkillRunner {
    public:
        ForceStopMove(float durationInSeconds, FighterEntities& entityWorld, Character& caster);

        void Update(float dt) override;
        void Interrupt() override;
        void OnSkillEnd() override;
        bool IsFinish() const { return elapsed >= durationInSeconds; }

    private:
        void Resume();

        float durationInSeconds;
        Character& caster;
        FighterMovement* movementComponent;
        float elapsed = 0.0f;
        bool stopped = false;
        bool resumed = false;
    };
};

}  // namespace skills
