/*
 * Turns battle events and life-cycle calls into flags and timers that IsMeetCondition only has to
 * read. SetUp subscribes handlers that compare the fighter in the event with this fighter or its
 * target and store the outcome; the OnExcute calls then age what was stored. A service that is
 * null is skipped, which leaves the state it would have fed at its starting value. The handlers
 * capture this, so a condition must not move while subscribed.
 */
#include "battle/ai/conditions/EventConditions.h"

#include <fmt/format.h>

#include <functional>

#include "battle/DungeonObserverManager.h"
#include "battle/ai/AIBattleContext.h"
#include "battle/ai/HeroSkillNumber.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/FighterFacts.h"
#include "battle/ai/config/ConditionConfig.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "skills/engine/BattleRandom.h"

namespace battle {
namespace {
using ConditionRecord = ConditionConfig;

// Calls onChange(fighter, true) when a fighter enters its arcane form and
// (fighter, false) when it leaves it, for the rest of the battle.
void ListenToFormChanges(AISubscriptions& subscriptions, const AIBattleServices& services,
                         const std::function<void(core::Entity& fighter, bool arcane)>& onChange) {
    // The two events are optional independently of each other. Each lambda holds its own copy of
    // onChange, so the caller may pass a temporary.
    if (services.changeToArcaneForm != nullptr)
        subscriptions.Listen(*services.changeToArcaneForm, [onChange](core::Entity& fighter) { onChange(fighter, true); });
    if (services.backToNormalForm != nullptr)
        subscriptions.Listen(*services.backToNormalForm, [onChange](core::Entity& fighter) { onChange(fighter, false); });
}
}  // namespace

const RecordTunables<ConditionRecord, CastSkillSuccessCondition>& CastSkillSuccessCondition::Fields() {
    static const auto fields = RecordTunables<ConditionRecord, CastSkillSuccessCondition>().Copy(
        "selfSkillId", &ConditionRecord::selfSkillId, &CastSkillSuccessCondition::selfSkillId);
    return fields;
}

void CastSkillSuccessCondition::SetUp() {
    DungeonObserverManager* observer = newMonsterAiComponent->Context().Services().observer;
    if (observer == nullptr) return;
    subscriptions.Listen(observer->onCastSkillEvent, [this](int32_t casterId, const std::string& skillId) {
        // Other casts do not clear castSuccess: once set it stays until OnExitAction, so a cast
        // made before the action wakes still counts.
        if (casterId == Self().Id() && skillId == selfSkillId) castSuccess = true;
    });
}

const RecordTunables<ConditionRecord, UseSkillInAShortTimeCondition>& UseSkillInAShortTimeCondition::Fields() {
    static const auto fields =
        RecordTunables<ConditionRecord, UseSkillInAShortTimeCondition>()
            .Copy("reverse", &ConditionRecord::reverse, &UseSkillInAShortTimeCondition::reverse)
            .Copy("shortTime", &ConditionRecord::shortTime, &UseSkillInAShortTimeCondition::shortTime);
    return fields;
}

void UseSkillInAShortTimeCondition::SetUp() {
    DungeonObserverManager* observer = newMonsterAiComponent->Context().Services().observer;
    if (observer == nullptr) return;
    subscriptions.Listen(observer->onCastSkillEvent, [this](int32_t casterId, const std::string& skillId) {
        // Casts by others and skills without a hero number neither open the window nor extend it.
        if (casterId != Self().Id() || !IsHeroSkillId(skillId)) return;
        flag = true;
        // emplace discards a timer still running, so each cast restarts the full window: with
        // shortTime 2, casts at 0 s and 1.5 s keep flag set until about 3.5 s.
        timerAction.emplace(shortTime, [this] { flag = false; });
    });
}

void UseSkillInAShortTimeCondition::OnExcuteOutOfAction(float deltaTime) {
    // No timer exists before the first matching cast. Time passes only through this call, so the
    // window stands still while the condition is not evaluated.
    if (timerAction.has_value()) timerAction->Update(deltaTime);
}

const RecordTunables<ConditionRecord, ReactTimeCondition>& ReactTimeCondition::Fields() {
    static const auto fields = RecordTunables<ConditionRecord, ReactTimeCondition>().Copy(
        "reactTime", &ConditionRecord::reactTime, &ReactTimeCondition::reactTime);
    return fields;
}

void ReactTimeCondition::OnExcuteOutOfAction(float deltaTime) {
    // While points remain, time is held at a positive value so the condition cannot pass, and set
    // is cleared so the next time they run out a new delay is drawn.
    if (absAction->point > 0.0f) {
        time = 1.0f;
        set = false;
        return;
    }
    // The draw happens once per exhaustion; drawing in every call would keep restarting the delay.
    // The drawing call already subtracts its own deltaTime: a draw of 0.25 with steps of 0.1 gives
    // 0.15, 0.05, -0.05 and passes on the third call.
    if (!set) {
        time = newMonsterAiComponent->Context().Random().RandomRange(reactTime.x, reactTime.y);
        set = true;
    }
    time -= deltaTime;
}

const RecordTunables<ConditionRecord, TargetHitBySkillCondition>& TargetHitBySkillCondition::Fields() {
    static const auto fields =
        RecordTunables<ConditionRecord, TargetHitBySkillCondition>()
            .Copy("selfSkillId", &ConditionRecord::selfSkillId, &TargetHitBySkillCondition::selfSkillId)
            .Copy("timeToDealDamageOfSkill", &ConditionRecord::timeToDealDamageOfSkill,
                  &TargetHitBySkillCondition::timeToDealDamageOfSkill);
    return fields;
}

void TargetHitBySkillCondition::SetUp() {
    const AIBattleServices& services = newMonsterAiComponent->Context().Services();
    if (services.observer != nullptr) {
        subscriptions.Listen(services.observer->onCastSkillEvent, [this](int32_t casterId, const std::string& skillId) {
            // Any cast by this fighter rewrites t: the wanted skill opens the window, another
            // closes it at once. Casts by other fighters leave it alone.
            if (casterId == Self().Id()) t = skillId == selfSkillId ? timeToDealDamageOfSkill : 0.0f;
        });
    }
    if (services.beDealDamage != nullptr) {
        subscriptions.Listen(*services.beDealDamage,
                             [this](int32_t id, int32_t, float, skills::DamageSource damageSource) {
                                 // The handler sees no skill id, so the open window is what links
                                 // the damage to selfSkillId. With a window of 1 s, skill damage
                                 // 0.6 s after the cast finds t near 0.4 and is accepted.
                                 if (damageSource != skills::DamageSource::Skill || t <= 0.0f) return;
                                 // The target is looked up when the damage arrives, not at the
                                 // cast, so a target switched in between is the one that counts.
                                 // The result then stays until the next awake.
                                 const core::Entity* target = absAction->GetCurrentTarget(true);
                                 if (target != nullptr && target->Id() == id) receivedDamage = true;
                             });
    }
}

const RecordTunables<ConditionRecord, BeHitByGroupIdCondition>& BeHitByGroupIdCondition::Fields() {
    static const auto fields =
        RecordTunables<ConditionRecord, BeHitByGroupIdCondition>()
            .Copy("groupId", &ConditionRecord::groupId, &BeHitByGroupIdCondition::groupId)
            .Copy("holdDuration", &ConditionRecord::holdDuration, &BeHitByGroupIdCondition::holdDuration);
    return fields;
}

void BeHitByGroupIdCondition::SetUp() {
    const AIBattleServices& services = newMonsterAiComponent->Context().Services();
    if (services.beDealDamage == nullptr) return;
    subscriptions.Listen(*services.beDealDamage, [this](int32_t id, int32_t casterId, float damage,
                                                        skills::DamageSource) {
        // Filtering first keeps the lookup and the error log below to real damage on this fighter.
        if (damage <= 0.0f || id != Self().Id()) return;
        const core::Entity* caster = newMonsterAiComponent->Context().World().GetEntity(casterId);
        const std::optional<int32_t> group = HeroGroupOf(caster);
        // Without a hero group there is nothing to compare, so the hit is logged and dropped; a
        // hold already running goes on.
        if (!group.has_value()) {
            core::DLog::LogError(fmt::format("The fighter {0} that hit {1} has no hero data", casterId, id));
            return;
        }
        if (*group != groupId) return;
        behit = true;
        // A further hit restarts the hold and does not add to it: with 0.2 s, hits at 0 s and 0.15
        // s hold until about 0.35 s.
        time = holdDuration;
    });
}

void BeHitByGroupIdCondition::OnExcuteOutOfAction(float deltaTime) {
    time -= deltaTime;
    if (time <= 0.0f) behit = false;
}

const RecordTunables<ConditionRecord, PointUnChangeCondition>& PointUnChangeCondition::Fields() {
    static const auto fields = RecordTunables<ConditionRecord, PointUnChangeCondition>();
    return fields;
}

const RecordTunables<ConditionRecord, OnChangeToArcaneFormCondition>& OnChangeToArcaneFormCondition::Fields() {
    return NoTunables<OnChangeToArcaneFormCondition>();
}

void OnChangeToArcaneFormCondition::SetUp() {
    ListenToFormChanges(subscriptions, newMonsterAiComponent->Context().Services(),
                        [this](core::Entity& fighter, bool arcane) {
                            // The current form is not queried here, so flag stays false until this
                            // fighter's first change after SetUp.
                            if (&fighter == &Self()) flag = arcane;
                        });
}

const RecordTunables<ConditionRecord, OnBackToNormalFormCondition>& OnBackToNormalFormCondition::Fields() {
    return NoTunables<OnBackToNormalFormCondition>();
}

void OnBackToNormalFormCondition::SetUp() {
    ListenToFormChanges(subscriptions, newMonsterAiComponent->Context().Services(),
                        [this](core::Entity& fighter, bool arcane) {
                            // Before any form change flag is false, so a fighter that has been in
                            // its normal form all along does not meet this condition; it must have
                            // come back.
                            if (&fighter == &Self()) flag = !arcane;
                        });
}

const RecordTunables<ConditionRecord, TargetInArcaneFormCondition>& TargetInArcaneFormCondition::Fields() {
    static const auto fields = RecordTunables<ConditionRecord, TargetInArcaneFormCondition>().Copy(
        "reverse", &ConditionRecord::reverse, &TargetInArcaneFormCondition::reverse);
    return fields;
}

void TargetInArcaneFormCondition::SetUp() {
    ListenToFormChanges(subscriptions, newMonsterAiComponent->Context().Services(),
                        [this](core::Entity& fighter, bool arcane) {
                            // Target() is read when the event fires, and a null target matches no
                            // fighter. Switching targets later does not refresh flag; only a form
                            // change of the new target does.
                            if (Target() == &fighter) flag = arcane;
                        });
}

void PointUnChangeCondition::OnChangeToAwake() {
    flag = false;
    // Starting from the current points gives the first comparison a real earlier value instead of
    // one left from the last run.
    previousPoint = absAction->point;
    delay = kSettleDelay;
    core::DLog::Log("Awake");
}

void PointUnChangeCondition::OnExcute() { core::DLog::Log("Excute"); }

void PointUnChangeCondition::OnExcuteAction(float deltaTime) {
    delay -= deltaTime;
    core::DLog::Log(fmt::format("{0} {1} {2}", delay, absAction->point, previousPoint));
    // The comparison must come before previousPoint is overwritten, or it would be equal every
    // time. With 0.016 s frames the delay of 0.04 runs out on the third call. Once set, flag stays
    // until exit or the next awake, even if the points move again.
    if (delay <= 0.0f && absAction->point == previousPoint) flag = true;
    previousPoint = absAction->point;
}

}  // namespace battle
