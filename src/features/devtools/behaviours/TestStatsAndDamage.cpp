/*
 * Steps an entity world that it does not own, then applies the self-hit when T is pressed. The hit
 * takes its amount from the entity's attack component and goes to the health component of the same
 * entity.
 */
#include "features/devtools/behaviours/TestStatsAndDamage.h"

#include "battle/damage/AttackComponent.h"
#include "battle/damage/DamageInfo.h"
#include "battle/damage/HealthComponent.h"
#include "core/Service.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/Input.h"

namespace features {

void TestStatsAndDamage::Update(float) {
    // The world is not stepped either while entityA names no entity.
    if (world == nullptr || world->GetEntity(entityA) == nullptr) return;
    // The real frame time is ignored: 60 frames advance the world by 60 * 0.02 = 1.2 seconds.
    world->Update(kFixedStep);
    const auto keyboard = core::Service::Get<platform::engine::Input>();
    if (keyboard && keyboard->GetKeyDown(platform::engine::KeyCode::T)) HitSelf();
}

void TestStatsAndDamage::HitSelf() {
    core::Entity* entity = world != nullptr ? world->GetEntity(entityA) : nullptr;
    if (entity == nullptr) return;
    auto* health = entity->GetComponent<battle::HealthComponent>();
    const auto* attack = entity->GetComponent<battle::AttackComponent>();
    if (health == nullptr || attack == nullptr) return;
    health->ReceiveDamage(battle::DamageInfo(skills::DamageSource::BasicAttack, config::DamageType::Physical, entityA, entityA,
                                             attack->CurAttackDamage(), true, false));
}

}  // namespace features
