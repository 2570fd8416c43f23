/*
 * Sets up a monster with an AI and a hero ten units away, with every outside influence under the
 * test's control. Draws come from a queue, input is ignored, and the event lists are plain members
 * that a test can raise itself. The AI context borrows all of these through the services and its
 * constructor.
 */
#include "support/battle/AITriggerTestWorld.h"

#include "battle/BattleUtils.h"
#include "battle/ai/config/NewAIAdvanceConfig.h"
#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "config/stats/EntityAbilities.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"

namespace test_support {

float ScriptedDraws::RandomRange(float min, float max) {
    ++count;
    // An empty queue answers the lower bound, so RandomHit then draws 0 and hits at any rate from
    // 0 up. Queued values are returned as they are, even outside the range.
    if (next.empty()) return min;
    const float value = next.front();
    next.pop_front();
    return value;
}

int32_t ScriptedDraws::RandomRangeInteger(int32_t min, int32_t max) {
    ++count;
    if (next.empty()) return min;
    // The fraction is dropped: a queued 2.9 is drawn as 2.
    const auto value = static_cast<int32_t>(next.front());
    next.pop_front();
    return value;
}

AITriggerTestWorld::AITriggerTestWorld() {
    services.observer = &observer;
    services.beDealDamage = &beDealDamage;
    services.entityDeath = &entityDeath;
    services.changeToArcaneForm = &changeToArcaneForm;
    services.backToNormalForm = &backToNormalForm;
    context = std::make_unique<battle::AIBattleContext>(world, draws, input, skills, classes, tools);
    // The event pointers are filled in above, before the services are handed over and before any
    // AI is built on the context.
    context->SetServices(services);
    hero = &AddFighter(std::string(battle::BattleUtils::ALLIANCE_GROUP), {10.0f, 0.0f, 0.0f});
    hero->SetTag(battle::BattleUtils::MAIN_CHARACTER_TAG);
    monster = &AddFighter(std::string(battle::BattleUtils::ENEMY_GROUP), {0.0f, 0.0f, 0.0f});
    ai = &monster->AddComponent(battle::NewMonsterAIComponent(
        *context, *monster, std::make_shared<const std::vector<battle::ActionConfig>>(),
        std::make_shared<const battle::NewAIDelayEnableConfig>("mob"),
        std::make_shared<const battle::NewAIAdvanceConfig>("mob"), "mob", {}));
    ai->AddFlag(battle::AIFlag::NORMAL);
}

AITriggerTestWorld::~AITriggerTestWorld() = default;

core::Entity& AITriggerTestWorld::AddFighter(const std::string& group, platform::engine::Vector3 position,
                                             float health) {
    core::Entity& entity = world.CreateEntity();
    entity.SetGroup(group);
    auto& model = scene.CreateObject("Fighter" + std::to_string(entity.Id()));
    entity.AddComponent(battle::CharacterMediatorComponent(position, model, "Default"));
    config::EntityAbilities abilities;
    abilities.HP = health;
    entity.AddComponent(battle::HealthComponent(rows, abilities, nullptr));
    return entity;
}

ProbeAction& AITriggerTestWorld::AddAction(battle::ActionConfig record) {
    // Each record has its own allocation, so the address given to the action stays good while the
    // vector grows.
    records.push_back(std::make_unique<battle::ActionConfig>(std::move(record)));
    auto action = std::make_unique<ProbeAction>(*ai, *records.back());
    ProbeAction& made = *action;
    made.Build("ProbeAction");
    made.ResetPoint();
    ai->AddAction(std::move(action));
    return made;
}

void AITriggerTestWorld::MoveTo(core::Entity& fighter, platform::engine::Vector3 position) {
    fighter.GetComponent<battle::CharacterMediatorComponent>()->SetPosition(position);
}

void AITriggerTestWorld::Hit(core::Entity& fighter, float damage) {
    auto* health = fighter.GetComponent<battle::HealthComponent>();
    // Health drops before the event is raised, so listeners already see the new value: 100 less 30
    // reads 70. The hero is named as the attacker whoever is hit.
    health->SetCurHealth(health->CurHealth() - damage);
    beDealDamage.Raise(fighter.Id(), hero->Id(), damage, skills::DamageSource::Skill);
}

}  // namespace test_support
