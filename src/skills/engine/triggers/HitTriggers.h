#pragma once

#include <cstdint>
#include <vector>

#include "skills/engine/triggers/PassiveEventTrigger.h"

// The triggers that answer hits the holder deals.
namespace skills {

// Each hit the holder deals may stack an attack bonus, up to the stack
// limit; every success refreshes the duration, and at its end every stack
// goes at once.
class HitTargetAttackBuffEventTrigger : public PassiveEventTrigger {
public:
    using PassiveEventTrigger::PassiveEventTrigger;

    void OnUpdate(float dt) override;
    void OnHitTarget(Character& target, DamageSource source) override;
    int32_t Stack() const { return stack; }

protected:
    void OnBind() override;
    void OnEnd() override;

private:
    const WeaponPassiveSkillConfig* config = nullptr;
    TimedBonus bonus;
    int32_t stack = 0;
    StatChanges attackStacks;
};

// Each hit the holder deals may add a hit of its own on the target,
// ignoring defence.
class HitTargetDealDamageEventTrigger : public PassiveEventTrigger {
public:
    using PassiveEventTrigger::PassiveEventTrigger;

    void OnUpdate(float dt) override { Bind(); }
    void OnHitTarget(Character& target, DamageSource source) override;

protected:
    void OnBind() override;

private:
    const WeaponPassiveSkillConfig* config = nullptr;
};

// A damage frame's chance to kill one kind of monster outright.
class HitTargetInstantKillEventTrigger : public PassiveEventTrigger {
public:
    HitTargetInstantKillEventTrigger(Skill& skill, TriggerDependencies dependencies, HitTargetInstantKillConfig config)
        : PassiveEventTrigger(skill, std::move(dependencies)), config(std::move(config)) {}

    void OnHitTarget(Character& target, DamageSource source) override;

    static constexpr float killingDamage = 9999999.0f;

private:
    HitTargetInstantKillConfig config;
};

// A damage frame that makes one kind of monster cast a skill of its own,
// once per monster.
class HitTargetCastKillEventTrigger : public PassiveEventTrigger {
public:
    HitTargetCastKillEventTrigger(Skill& skill, TriggerDependencies dependencies,
                                  std::optional<HitTargetCastSkillConfig> config)
        : PassiveEventTrigger(skill, std::move(dependencies)), hitTargetCastKillConfig(std::move(config)) {}

    void OnHitTarget(Character& target, DamageSource source) override;

private:
    std::optional<HitTargetCastSkillConfig> hitTargetCastKillConfig;
    std::vector<int32_t> firedOn;
};

}  // namespace skills
