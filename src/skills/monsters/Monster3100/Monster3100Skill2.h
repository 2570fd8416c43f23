#pragma once

#include <memory>
#include <span>
#include <vector>

#include "skills/heroes/FrameOrderedModifierSelection.h"
#include "skills/kinds/DefaultRangerSkill.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster3100 {

// Monster 3100's piercing shots: until destructibleTime they pass through
// every target; from then on they break on the first one and thaw it. Each
// damage frame, in the order they launched, applies the status effect of the
// same position in its configuration.
class Monster3100Skill2 : public DefaultRangerSkill {
public:
    struct SkillInfo {
        // Seconds of the skill's clock.
        float destructibleTime = 0.0f;

        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // Fails with core::ArgumentError when the extras are no SkillInfo.
    explicit Monster3100Skill2(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // The default first hits; once destructible, a freeze on the first
    // target ends.
    void OnProjectileHitTargetsForFirstTime(Projectile& projectile,
                                            std::span<skills::Character* const> hitTargets) override;
    // The ranged update; destructible from destructibleTime on.
    void OnUpdate(float dt) override;
    // The frame's launch position is remembered, then the ranged launch.
    std::vector<std::shared_ptr<Projectile>> OnLaunchProjectiles(EventFrame& ef) override;
    // Only the status effect of the frame's launch position stays.
    void PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) override;
    bool ShouldDestroyProjectileOnTargetHit() override { return isDestructible; }

    bool IsDestructible() const { return isDestructible; }
    const std::vector<const EventFrame*>& ProcessedEventFrames() const {
        return modifierSelection.ProcessedEventFrames();
    }

private:
    SkillInfo skillInfo;
    FrameOrderedModifierSelection modifierSelection;
    bool isDestructible = false;
};

}  // namespace skills::Monster3100
