#pragma once

#include <cstdint>
#include <map>

#include "core/ecs/EntitySystem.h"

namespace battle {

// The run's cooldowns by id: the hero's equipped active skills (1, 2, ... in
// loadout order) and the health potion. Apart from the skill engine's own
// per-skill cooldowns. A cooldown is ready when what is left is 0 or less.
class SkillCooldownManager {
public:
    struct CooldownData {
        double originalCooldown = 0.0;
        double currentCooldown = 0.0;
    };

    // The first setup of an id wins; it starts ready.
    void SetupCooldown(int32_t id, double cooldown) { cooldowns_.try_emplace(id, CooldownData{cooldown, 0.0}); }
    // Seconds left (down to a step below 0); 0 for an id never set up.
    float GetCooldown(int32_t id) const;
    // Starts the cooldown; an id never set up is ignored.
    void ResetCooldown(int32_t id);
    void Update(float deltaTime);
    // Every cooldown by id, in id order.
    const std::map<int32_t, CooldownData>& Cooldowns() const { return cooldowns_; }

private:
    std::map<int32_t, CooldownData> cooldowns_;
};

// Counts the run's cooldowns down every simulation step.
class SkillCooldownSystem final : public core::EntitySystemWithTime {
public:
    explicit SkillCooldownSystem(SkillCooldownManager& skillCooldownManager) : skillCooldownManager_(skillCooldownManager) {}

    using EntitySystemWithTime::Process;
    void Process(float deltaTime) override { skillCooldownManager_.Update(deltaTime); }

private:
    SkillCooldownManager& skillCooldownManager_;
};

}  // namespace battle
