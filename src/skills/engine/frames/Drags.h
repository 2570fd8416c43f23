#pragma once

#include <cstdint>

#include "skills/engine/EngineTypes.h"
#include "skills/engine/SkillRunner.h"

namespace skills {

class Character;
class Environment;
class FighterEntities;

struct Drags {
    // Holds the first enemy within the radius at a point next to the
    // caster: the enemy's motion is frozen (gravity off), it is tilted when
    // it faces the caster's way, and its position is set to the hold point at
    // every update. The enemy is let go (gravity on, tilt undone) when the
    // duration is over, when it turns Holy, or when the skill ends. A drag
    // that finds no enemy holds nobody.
    class Drag : public SkillRunner {
    public:
        Drag(Character& caster, Environment& environment, float duration, float radius, Vector2 offset,
             FighterEntities& entityWorld);

        void Update(float dt) override;
        // Lets the enemy go.
        void Interrupt() override;
        void OnSkillEnd() override;
        // Over when the duration is, or when the enemy carries Holy, which
        // also strips the caster's Hp and InstantHp modifiers.
        bool IsFinish();
        // None when the drag holds nobody, or its enemy is gone.
        Character* Target() const;

        static constexpr float rotateZAngle = 21.0f;

    private:
        Character& caster;
        Environment& environment;
        FighterEntities& entityWorld;
        float duration;
        Vector2 offset;
        float elapsed = 0.0f;
        // The enemy held, by id (see Environment).
        bool holds = false;
        int32_t targetId = 0;
        bool isResume = false;
        bool rotated = false;
    };
};

}  // namespace skills
