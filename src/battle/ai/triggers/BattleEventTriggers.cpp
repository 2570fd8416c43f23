/*
 * Turns battle events into point deductions for AI actions. Fields maps config record fields to
 * members, and a handler hung on an event source compares each event with those members before it
 * calls ReducePoint. Five of the classes attach their handler in Subscribe;
 * AfterPlayerActionTrigger does it from OnTrigger, since its listener sits on the target entity
 * and a target must exist first. In OnAttachModifierTrigger the handler just counts, and OnTrigger
 * settles the count later.
 */
#include "battle/ai/triggers/BattleEventTriggers.h"

#include "battle/DungeonObserverManager.h"
#include "battle/ai/AIBattleContext.h"
#include "battle/ai/EntityActionListenerComponent.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "config/fighters/AbsHeroData.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "skills/engine/status/Modifier.h"

namespace battle {
namespace {

using Record = ActionTriggerConfig;

// The cast doubles as a filter: the spawn handler receives a plain IComponent, and one of another
// kind yields null and so false. Unset args or heroData also mean no match, even for group 0.
bool IsOfHeroGroup(const core::IComponent& component, int32_t groupId) {
    const auto* cached = dynamic_cast<const CacheTemplateArgsComponent*>(&component);
    return cached != nullptr && cached->args && cached->args->heroData && cached->args->heroData->GroupId() == groupId;
}

}  // namespace

// The table is built on the first call and shared by all instances; it holds pointers to members,
// not values, so it belongs to no single trigger.
const RecordTunables<Record, AfterPlayerActionTrigger>& AfterPlayerActionTrigger::Fields() {
    static const auto fields = RecordTunables<Record, AfterPlayerActionTrigger>()
        .Members(AbsTrigger::Fields())
        .Copy("entityAction", &Record::entityAction, &AfterPlayerActionTrigger::entityAction)
        .Copy("rate", &Record::rate, &AfterPlayerActionTrigger::rate)
        .Copy("pointDeduct", &Record::pointDeduct, &AfterPlayerActionTrigger::pointDeduct);
    return fields;
}

void AfterPlayerActionTrigger::OnTrigger(float, float&) {
    core::Entity* target = Target();
    if (target == nullptr) {
        hasRegister = false;
        return;
    }
    if (hasRegister || !OwnActionEnabled()) return;
    auto* listener = target->GetComponent<EntityActionListenerComponent>();
    if (listener == nullptr) return;
    const core::ListenerHandle handle = listener->Add([this](EntityAction reported) {
        if (reported == entityAction && RatePasses(rate)) ReducePoint(pointDeduct);
    });
    // The target may be gone by then: it is looked up again by its id.
    KeepUnsubscribe([&world = aiComponent->Context().World(), targetId = target->Id(), handle] {
        // The callback captures this, so it must not stay in a listener that outlives the trigger.
        // If the entity or its component is gone, there is nothing left to remove.
        core::Entity* stillThere = world.GetEntity(targetId);
        auto* stillListening = stillThere == nullptr ? nullptr : stillThere->GetComponent<EntityActionListenerComponent>();
        if (stillListening != nullptr) stillListening->Remove(handle);
    });
    // Set only once the callback is in place: the returns above for a disabled action or a missing
    // listener leave it false, so a later evaluation tries again.
    hasRegister = true;
}

const RecordTunables<Record, AfterTargetCastSkillTrigger>& AfterTargetCastSkillTrigger::Fields() {
    static const auto fields = RecordTunables<Record, AfterTargetCastSkillTrigger>()
        .Members(AbsTrigger::Fields())
        .Copy("skillId", &Record::skillId, &AfterTargetCastSkillTrigger::skillId)
        .Copy("rate", &Record::rate, &AfterTargetCastSkillTrigger::rate)
        .Copy("pointDeduct", &Record::pointDeduct, &AfterTargetCastSkillTrigger::pointDeduct);
    return fields;
}

void AfterTargetCastSkillTrigger::Subscribe() {
    if (sources->observer == nullptr) return;
    Listen(sources->observer->onCastSkillEvent, [this](int32_t casterId, const std::string& castSkillId) {
        // The target is looked up at each cast instead of at subscription, so a change of target
        // needs no new handler.
        const core::Entity* target = Target();
        if (target == nullptr || target->Id() != casterId || castSkillId != skillId) return;
        if (RatePasses(rate)) ReducePoint(pointDeduct);
    });
}

const RecordTunables<Record, OnTargetBeAttachModifierTrigger>& OnTargetBeAttachModifierTrigger::Fields() {
    static const auto fields = RecordTunables<Record, OnTargetBeAttachModifierTrigger>()
        .Members(AbsTrigger::Fields())
        .Copy("rate", &Record::rate, &OnTargetBeAttachModifierTrigger::rate)
        .Copy("pointDeduct", &Record::pointDeduct, &OnTargetBeAttachModifierTrigger::pointDeduct)
        .Copy("modifier", &Record::modifier, &OnTargetBeAttachModifierTrigger::modifier);
    return fields;
}

void OnTargetBeAttachModifierTrigger::Subscribe() {
    if (sources->observer == nullptr) return;
    Listen(sources->observer->onAttachModifeir, [this](int32_t entityId, skills::Modifier& attached) {
        const core::Entity* target = Target();
        // OnTrigger is empty here, so the handler must ask IsTrigger itself; attachments made
        // while the own action is disabled are dropped, not saved up.
        if (target == nullptr || target->Id() != entityId || !IsTrigger() || attached.Type() != modifier) return;
        if (RatePasses(rate)) ReducePoint(pointDeduct);
    });
}

const RecordTunables<Record, OnAttachModifierTrigger>& OnAttachModifierTrigger::Fields() {
    static const auto fields = RecordTunables<Record, OnAttachModifierTrigger>()
        .Members(AbsTrigger::Fields())
        .Copy("rate", &Record::rate, &OnAttachModifierTrigger::rate)
        .Copy("pointDeduct", &Record::pointDeduct, &OnAttachModifierTrigger::pointDeduct)
        .Copy("attachTimesRequireInTime", &Record::attachTimesRequireInTime,
              &OnAttachModifierTrigger::attachTimesRequireInTime)
        .Copy("timeThreshold", &Record::timeThreshold, &OnAttachModifierTrigger::timeThreshold)
        .Copy("modifier", &Record::modifier, &OnAttachModifierTrigger::modifier);
    return fields;
}

void OnAttachModifierTrigger::Subscribe() {
    if (sources->observer == nullptr) return;
    Listen(sources->observer->onAttachModifeir, [this](int32_t entityId, skills::Modifier& attached) {
        if (entityId != Self().Id() || !IsTrigger() || attached.Type() != modifier) return;
        ++count;
        // An attachment starts the time only when no window is running; later ones raise the count
        // without extending it. With timeThreshold 2, a second attachment after 1.5 seconds leaves
        // 0.5 seconds on the clock.
        if (t <= 0.0f) t = timeThreshold;
    });
}

void OnAttachModifierTrigger::OnTrigger(float deltaTime, float&) {
    if (t <= 0.0f) return;
    t -= deltaTime;
    // The time is taken off before this test, so the evaluation that brings t to 0 or below can
    // still fire.
    if (count < attachTimesRequireInTime) return;
    // Window and count are reset before the rate draw, so a failed draw uses up the attachments
    // too.
    t = 0.0f;
    count = 0;
    if (RatePasses(rate)) ReducePoint(pointDeduct);
}

const RecordTunables<Record, OnEntitySpawnTrigger>& OnEntitySpawnTrigger::Fields() {
    static const auto fields = RecordTunables<Record, OnEntitySpawnTrigger>()
        .Members(AbsTrigger::Fields())
        .Copy("entityGroupId", &Record::entityGroupId, &OnEntitySpawnTrigger::entityGroupId)
        .Copy("pointDeduct", &Record::pointDeduct, &OnEntitySpawnTrigger::pointDeduct);
    return fields;
}

// Watches for added components, not for new entities, because the group is read from the cached
// template arguments. These must be filled in by the time the event is raised: the handler judges
// the component once and does not come back to it.
void OnEntitySpawnTrigger::Subscribe() {
    Listen(aiComponent->Context().World().EntityManager().AddedComponentEvent,
           [this](core::Entity&, core::IComponent& added) {
               if (IsTrigger() && IsOfHeroGroup(added, entityGroupId)) ReducePoint(pointDeduct);
           });
}

const RecordTunables<Record, OnEntityDeathTrigger>& OnEntityDeathTrigger::Fields() {
    static const auto fields = RecordTunables<Record, OnEntityDeathTrigger>()
        .Members(AbsTrigger::Fields())
        .Copy("entityGroupId", &Record::entityGroupId, &OnEntityDeathTrigger::entityGroupId)
        .Copy("pointDeduct", &Record::pointDeduct, &OnEntityDeathTrigger::pointDeduct);
    return fields;
}

void OnEntityDeathTrigger::Subscribe() {
    if (sources->entityDeath == nullptr) return;
    Listen(*sources->entityDeath, [this](core::Entity& dead) {
        // An entity without the cached template arguments has no group to compare, so its death
        // deducts nothing.
        const auto* cached = dead.GetComponent<CacheTemplateArgsComponent>();
        if (IsTrigger() && cached != nullptr && IsOfHeroGroup(*cached, entityGroupId)) ReducePoint(pointDeduct);
    });
}

}  // namespace battle
