#pragma once

#include <array>
#include <string>

#include "skills/engine/EngineTypes.h"
#include "skills/engine/SkillRunner.h"

namespace skills {

class Character;

struct Moves {
    // Moves the caster along a direction at a speed and for a time chosen
    // from three tiers by the target's distance, then plays an end
    // animation.
    class MoveTowardDirection : public SkillRunner {
    public:
        using Tiers = std::array<float, 3>;

        // direction is used as given: the skill hands in a unit vector.
        MoveTowardDirection(Character& character, const Tiers& speed, const Tiers& duration, const Tiers& distance,
                            bool moveUntilReachTargetPosition, bool moveUntilReachBySpeed, std::string animationName,
                            Vector3 direction, Vector3 targetPosition, std::string skipAnimationName);

        // The tier for a distance: the first whose threshold is above 0 and
        // at least the distance; else the last when its threshold is above
        // 0; else the first.
        static int Index(const Tiers& distance, float d);

        void Update(float dt) override;
        bool IsFinish() const { return elapsed >= chosenDuration; }
        float ChosenSpeed() const { return chosenSpeed; }
        float ChosenDuration() const { return chosenDuration; }
        Vector3 Direction() const { return direction; }
        void AdjustDirection(Vector3 newValue) { direction = newValue; }

    private:
        Character& character;
        Vector3 direction;
        std::string animationName;
        std::string skipAnimationName;
        float elapsed = 0.0f;
        bool isAnimPlayed = false;
        float chosenSpeed = 0.0f;
        float chosenDuration = 0.0f;
    };

    // Accelerates the caster along its facing until a distance is covered,
    // optionally turning it round first.
    class MoveUsingSpeed : public SkillRunner {
    public:
        MoveUsingSpeed(Character& character, float acceleration, float startSpeed, float maxSpeed, float distance,
                       float moveDelay, bool changeFacingDirection, std::string animationName);

        void Update(float dt) override;
        bool IsFinish() const { return traveledDistance >= distance; }

    private:
        Character& character;
        float acceleration;
        float maxSpeed;
        float distance;
        float moveDelay;
        bool changeFacingDirection;
        std::string animationName;
        float previousSpeed;
        float traveledDistance = 0.0f;
        float elapsed = 0.0f;
        bool isFacingDirectionChanged = false;
    };

    // Raises the caster back to its spawn height over a duration, after an
    // optional delay.
    class FlyUpward : public SkillRunner {
    public:
        FlyUpward(Character& character, float duration, float originalY);

        void Update(float dt) override;
        bool IsFinish() const;
        void AdjustDelayFly(float newValue) { delayFly = newValue; }

    private:
        Character& character;
        float duration;
        float originalY;
        float speed;
        float delayFly = 0.0f;
        float elapsed = 0.0f;
    };
};

}  // namespace skills
