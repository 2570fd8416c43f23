/*
 * Turns health levels and damage into point deductions. The threshold triggers poll the health of
 * a watched entity, which BossHpThresholdTrigger swaps by overriding Watched. The two loss
 * triggers listen to damage events for the fighter's own id: HpLostTrigger deducts inside the
 * event, while HpLostInTimeTrigger only sums percentages there and leaves the decision to
 * OnTrigger.
 */
#include "battle/ai/triggers/HealthTriggers.h"

#include <cmath>

#include "battle/ai/AIBattleContext.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/tools/AITools.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"

namespace battle {

using Record = ActionTriggerConfig;

const RecordTunables<Record, HpThresholdTrigger>& HpThresholdTrigger::Fields() {
    static const auto fields = RecordTunables<Record, HpThresholdTrigger>()
        .Members(AbsTrigger::Fields())
        .Copy("hpDrop", &Record::hpDrop, &HpThresholdTrigger::hpDrop)
        .Copy("pointDeduct", &Record::pointDeduct, &HpThresholdTrigger::pointDeduct);
    return fields;
}

core::Entity* HpThresholdTrigger::Watched() const { return &Self(); }

bool HpThresholdTrigger::IsTrigger() {
    const core::Entity* watched = Watched();
    float percent = 0.0f;
    // Without a watched entity or a readable health the answer is false and count stays unspent,
    // so the trigger can still fire later.
    return watched != nullptr && HealthPercent(*watched, percent) && percent <= hpDrop && count > 0;
}

void HpThresholdTrigger::OnTrigger(float, float&) {
    if (count < 1) return;
    --count;
    ReducePoint(pointDeduct);
}

// Looked up by tag at each call, so no pointer to the boss is kept; the threshold, the count and
// the deduction are inherited.
core::Entity* BossHpThresholdTrigger::Watched() const {
    const auto bossTag = AITools::GetTagName(EntityTagType::BOSS);
    return aiComponent->Context().World().TagManager().GetEntity(*bossTag);
}

const RecordTunables<Record, HpLostTrigger>& HpLostTrigger::Fields() {
    static const auto fields = RecordTunables<Record, HpLostTrigger>()
        .Members(AbsTrigger::Fields())
        .Copy("pointDeduct", &Record::pointDeduct, &HpLostTrigger::pointDeduct)
        .Copy("hpLost", &Record::hpLost, &HpLostTrigger::hpLost);
    return fields;
}

void HpLostTrigger::Subscribe() {
    if (sources->beDealDamage == nullptr) return;
    Listen(*sources->beDealDamage,
           [this](int32_t id, int32_t, float damage, skills::DamageSource) { OnBeDealDamage(id, damage); });
}

void HpLostTrigger::OnBeDealDamage(int32_t id, float damage) {
    if (id != Self().Id() || !OwnActionEnabled()) return;
    const float maxHealth = OwnMaxHealth();
    // Without a step size or a health to measure it by, no step is ever whole.
    if (hpLost <= 0.0f || maxHealth <= 0.0f) return;
    hp += damage;
    // With maximum health 200, hpLost 10 and 50 damage stored, the loss is 25 percent, or 2 whole
    // steps. They take 40 off hp, and the remaining 10 count towards the next step.
    const float steps = std::floor(hp / maxHealth * 100.0f / hpLost);
    if (steps < 1.0f) return;
    hp -= steps * hpLost * maxHealth / 100.0f;
    ReducePoint(steps * pointDeduct);
}

const RecordTunables<Record, HpLostInTimeTrigger>& HpLostInTimeTrigger::Fields() {
    static const auto fields = RecordTunables<Record, HpLostInTimeTrigger>()
        .Members(AbsTrigger::Fields())
        .Copy("pointDeduct", &Record::pointDeduct, &HpLostInTimeTrigger::pointDeduct)
        .Copy("hpLost", &Record::hpLost, &HpLostInTimeTrigger::hpLost)
        .Copy("timeThreshold", &Record::timeThreshold, &HpLostInTimeTrigger::timeThreshold);
    return fields;
}

void HpLostInTimeTrigger::Subscribe() {
    if (sources->beDealDamage == nullptr) return;
    Listen(*sources->beDealDamage, [this](int32_t id, int32_t, float damage, skills::DamageSource) {
        if (id != Self().Id() || !OwnActionEnabled()) return;
        const float maxHealth = OwnMaxHealth();
        if (maxHealth <= 0.0f) return;
        const float percent = damage / maxHealth * 100.0f;
        if (percent > 0.0f) newDmgReceive += percent;
    });
}

void HpLostInTimeTrigger::OnTrigger(float deltaTime, float&) {
    time += deltaTime;
    // The window is opened before the loop so that it also collects the damage that opened it. If
    // deltaTime is 0 the key may already exist, and the window there takes the damage instead.
    if (newDmgReceive != 0.0f && !dict.contains(time)) dict.emplace(time, Data{timeThreshold, hpLost});
    bool fired = false;
    for (auto& [opened, window] : dict) {
        if (newDmgReceive > 0.0f) {
            // With hpLost 20, a hit of 12 percent leaves the first window 8 to go; a later 9
            // percent brings it to -1 and fires, though the window opened by that second hit still
            // needs 11.
            window.hpPercent -= newDmgReceive;
            if (window.hpPercent <= 0.0f) {
                fired = true;
                break;
            }
        }
        window.time -= deltaTime;
    }
    std::erase_if(dict, [](const auto& entry) { return entry.second.time <= 0.0f; });
    // The windows are cleared even when the own action is disabled and nothing is deducted. This
    // waits until after the loop, which must not lose the map it is walking.
    if (fired) {
        if (OwnActionEnabled()) ReducePoint(pointDeduct);
        dict.clear();
    }
    newDmgReceive = 0.0f;
}

}  // namespace battle
