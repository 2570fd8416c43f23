#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/JsonFwd.h"
#include "skills/heroes/Character3/Character3Skill2.h"
#include "skills/heroes/Character3/PinnedTrajectory.h"
#include "skills/kinds/DefaultRangerSkill.h"

namespace skills::Character3 {

// Skill 5: its k-th shot is pinned to the k-th cell of the grid in front of
// the hero and stays there; hits and obstacles never end a shot. A shot past
// the grid's cell count wraps round to the first cells again (logged).
class Character3Skill5 : public DefaultRangerSkill {
public:
    struct Character3Skill5Info : Character3Skill2::Character3Skill2Info {
        // Played at the cast when the hero is not on the ground.
        std::string onAirAnimation;

        static const platform::json::FieldTable<Character3Skill5Info>& JsonFields();
    };

    // Holds the shot on its cell every step.
    using StandStillAtFixedPositionTrajectory = PinnedTrajectory;

    // Fails with core::ArgumentError when the extras are no
    // Character3Skill5Info.
    explicit Character3Skill5(const Dependencies& dependencies);

    // The skill editor's drawing of a record of this class: the grid's box
    // at the records' object. Fails with core::ArgumentError when the
    // extras are no Character3Skill5Info.
    static std::vector<std::shared_ptr<battle::IShape>> OnDrawGizmos(const SkillEventFrameConfig& sefc,
                                                                     const SkillConfig& sc);

    // --- Overrides, in slot order ---
    void OnCast(skills::Character& caster) override;
    bool ShouldDestroyProjectileOnTargetHit() override { return false; }
    bool ShouldDestroyProjectileOnObstacleHit() override { return false; }
    void OnProjectileCreated(Projectile& projectile, core::Entity& entity) override;

    const Character3Skill5Info& Info() const { return info; }
    const std::vector<Vector2>& Cells() const { return cells; }
    int32_t Count() const { return count; }

private:
    Character3Skill5Info info;
    std::vector<Vector2> cells;
    int32_t count = 0;
};

}  // namespace skills::Character3
