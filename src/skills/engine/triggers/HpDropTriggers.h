#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/scene/ObjectHandle.h"
#include "skills/engine/triggers/PassiveEventTrigger.h"

// The triggers that watch the holder's health share every step. A trigger is
// below its threshold when the threshold is above current / maximum health.
namespace skills {

// Below the threshold the holder's attack rises and named bones of its view
// glow; back at or above it the bonus and the glow go. It toggles as often as
// health crosses the threshold, and both go when the skill ends.
class HpDropAttackBuffEventTrigger : public PassiveEventTrigger {
public:
    using PassiveEventTrigger::PassiveEventTrigger;

    void OnUpdate(float dt) override;
    std::size_t BoneCount() const { return bones.size(); }

protected:
    void OnBind() override;
    void OnEnd() override;

private:
    void Activate();
    void Deactivate();
    void FollowBones();

    struct BoneEffect {
        platform::engine::ObjectHandle bone;
        platform::engine::ObjectHandle vfx;
    };

    const HpDropAttackBuffConfig* config = nullptr;
    std::vector<BoneEffect> bones;
    bool justDropBelowLevel = false;
    StatChanges attackBonus;
};

// The attack bonus follows the missing health: one stack per threshold's
// worth of missing health, up to the stack limit. It never lapses.
class HpDropMultipleAttackBuffEventTrigger : public PassiveEventTrigger {
public:
    using PassiveEventTrigger::PassiveEventTrigger;

    void OnUpdate(float dt) override;
    int32_t CurrentStack() const { return currentStack; }

protected:
    void OnBind() override;
    void OnEnd() override;

private:
    const WeaponPassiveSkillConfig* config = nullptr;
    StatChanges currentAttackBonus;
    int32_t currentStack = 0;
    int32_t previousStack = 0;
};

// Once per trigger life: below the threshold attack and defence rise for a
// while, then change by the second factor for a while, then return. A
// second phase without time keeps its change for the rest of the fight.
class HpDropAllInEventTrigger : public PassiveEventTrigger {
public:
    enum class Phase { Default = 0, Buff = 1, Debuff = 2 };

    using PassiveEventTrigger::PassiveEventTrigger;

    void OnUpdate(float dt) override;
    Phase CurrentPhase() const { return phase; }

protected:
    void OnBind() override;
    void OnEnd() override;

private:
    void Apply(float factor);

    const WeaponPassiveSkillConfig* config = nullptr;
    TimedBonus bonus;
    Phase phase = Phase::Default;
    StatChanges bonuses;
};

// Once: below the threshold the holder takes a share of its first
// companion's attack and defence for a while.
class HpDropBuffByPetStatsEventTrigger : public PassiveEventTrigger {
public:
    using PassiveEventTrigger::PassiveEventTrigger;

    void OnUpdate(float dt) override;

protected:
    void OnBind() override;
    void OnEnd() override;

private:
    const WeaponPassiveSkillConfig* config = nullptr;
    TimedBonus bonus;
    bool isTriggered = false;
    StatChanges deltas;
};

// Once: below the threshold the skill's last buff frame is relayed as a heal
// over time of the configured share.
class HpDropHpBuffEventTrigger : public PassiveEventTrigger {
public:
    using PassiveEventTrigger::PassiveEventTrigger;

    void OnUpdate(float dt) override;
    void OnEventFrameAdd(EventFrame& ef) override { relay.Remember(ef); }

protected:
    void OnBind() override;

private:
    const WeaponPassiveSkillConfig* config = nullptr;
    BuffRelay relay{BuffRelay::Keep::Last};
    bool isTriggered = false;
};

// Once: below the threshold the skill's first buff frame is relayed with
// the configured duration.
class HpDropImmuneBuffEventTrigger : public PassiveEventTrigger {
public:
    using PassiveEventTrigger::PassiveEventTrigger;

    void OnUpdate(float dt) override;
    void OnEventFrameAdd(EventFrame& ef) override { relay.Remember(ef); }

protected:
    void OnBind() override;

private:
    const WeaponPassiveSkillConfig* config = nullptr;
    BuffRelay relay{BuffRelay::Keep::First};
    TimedBonus bonus;
    bool isTriggered = false;
};

// Below the threshold the player's hero asks for a potion at once and then
// every second while it stays below.
class HpDropUsePotionEventTrigger : public PassiveEventTrigger {
public:
    using PassiveEventTrigger::PassiveEventTrigger;

    void OnUpdate(float dt) override;

    static constexpr float interval = 1.0f;

protected:
    void OnBind() override;

private:
    void UsePotion();

    const HpDropUsePotionConfig* config = nullptr;
    bool justDropBelowLevel = false;
    float elapsed = 0.0f;
};

}  // namespace skills
