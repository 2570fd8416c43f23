#pragma once

#include <map>

#include "battle/ai/triggers/AbsTrigger.h"
#include "platform/memory/RecycledBlocks.h"

// The triggers that watch health: a threshold of the fighter or of the
// boss, and health lost in steps or within a time.
namespace battle {

// Once in its life, when the fighter's health percent is at most hpDrop.
class HpThresholdTrigger : public TunedTrigger<HpThresholdTrigger> {
public:
    using TunedTrigger::TunedTrigger;
    static const RecordTunables<ActionTriggerConfig, HpThresholdTrigger>& Fields();
    bool IsTrigger() override;
    void OnTrigger(float deltaTime, float& point) override;

    float hpDrop = 0.0f;
    float pointDeduct = 0.0f;

protected:
    // The fighter whose health is watched; none when it is gone.
    virtual core::Entity* Watched() const;

private:
    int count = 1;
};

// The same on the fighter tagged as the boss.
class BossHpThresholdTrigger final : public HpThresholdTrigger {
public:
    using HpThresholdTrigger::HpThresholdTrigger;

protected:
    core::Entity* Watched() const override;
};

// Every whole hpLost percent of maximum health the fighter loses: that many
// times pointDeduct, the rest kept towards the next step.
class HpLostTrigger final : public TunedTrigger<HpLostTrigger> {
public:
    using TunedTrigger::TunedTrigger;
    static const RecordTunables<ActionTriggerConfig, HpLostTrigger>& Fields();
    bool IsTrigger() override { return false; }
    void OnTrigger(float, float&) override {}

    float pointDeduct = 0.0f;
    float hpLost = 0.0f;

protected:
    void Subscribe() override;

private:
    void OnBeDealDamage(int32_t id, float damage);

    float hp = 0.0f;
};

// When at least hpLost percent of maximum health is lost within
// timeThreshold seconds: every evaluation after new damage opens a window,
// which collects the damage of its own and later evaluations until it
// expires; the first window to reach its loss fires and closes them all.
class HpLostInTimeTrigger final : public TunedTrigger<HpLostInTimeTrigger> {
public:
    using TunedTrigger::TunedTrigger;
    static const RecordTunables<ActionTriggerConfig, HpLostInTimeTrigger>& Fields();
    bool IsTrigger() override { return true; }
    void OnTrigger(float deltaTime, float& point) override;

    float pointDeduct = 0.0f;
    float hpLost = 0.0f;
    float timeThreshold = 1.0f;

    struct Data {
        // Seconds left.
        float time = 0.0f;
        // Percent still to be lost.
        float hpPercent = 0.0f;
    };

protected:
    void Subscribe() override;

private:
    float time = 0.0f;
    float newDmgReceive = 0.0f;
    // By the trigger time at which each window opened; a hit fighter opens
    // one every few steps, each in the memory of a closed one.
    std::map<float, Data, std::less<float>, platform::memory::RecyclingAllocator<std::pair<const float, Data>>> dict;
};

}  // namespace battle
