#pragma once

#include <cstdint>

#include "skills/engine/SkillRunner.h"

namespace skills {

class Character;
class Environment;
class EventFrame;
class FighterEntities;

struct Jumps {
    // A Jump frame's jumps in a row: the first at the runner's first update,
    // each next one when the previous one's rise and fall are over.
    class Jump : public SkillRunner {
    public:
        Jump(EventFrame& eventFrame, Character& character);

        void Update(float dt) override;
        // The caster's jump stops rising.
        void Interrupt() override;
        bool IsFinish() const;

    private:
        EventFrame& eventFrame;
        Character& character;
        // Whole milliseconds: each step is added truncated to the millisecond,
        // so the runner's clock keeps pace with the battle's.
        int64_t elapsedMilliseconds = 0;
        int32_t jumpCount = 0;
        float timeOfNextJump = 0.0f;
        bool isThisJumpDisabled = false;
    };

    // A jump back to the map edge behind the caster, then, once landed, a
    // cast of the skill in the frame's slot. While the skill runs it keeps
    // steering the caster along its facing and releases the cast input three
    // updates after the cast.
    class CornerJump : public SkillRunner {
    public:
        CornerJump(EventFrame& eventFrame, Character& character, Environment& environment);

        void Update(float dt) override;
        // Releases a cast input still held and gives the animation its normal
        // speed back when the skill ends before the follow-up cast.
        void OnSkillEnd() override;

    private:
        void PerformJump();
        int32_t Slot() const;

        static constexpr float delay = 0.2f;
        static constexpr int32_t framesHoldingCast = 3;

        EventFrame& eventFrame;
        Character& character;
        Environment& environment;
        FighterEntities& entities;
        float elapsed = 0.0f;
        int32_t jumpCount = 0;
        bool skillCasted = false;
        bool castReleased = false;
        int32_t frameCount = 0;
        float jumpDuration = 0.0f;
    };
};

}  // namespace skills
