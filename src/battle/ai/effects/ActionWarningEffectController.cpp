/*
 * Times one warning effect for an action with two counters. Awake arms the delay, Update counts it
 * up to delaySpawn, spawns the effect and starts the lifetime, which then counts down to the
 * recycling. Spawning, moving and removing all go through the one handle in effectObj.
 */
#include "battle/ai/effects/ActionWarningEffectController.h"

#include "battle/ai/AIBattleContext.h"
#include "battle/ai/FighterControls.h"
#include "battle/ai/FighterFacts.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/effects/BattleEffects.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

ActionWarningEffectController::ActionWarningEffectController(NewMonsterAIComponent& ai,
                                                             const ActionWarningEffect& effect, float)
    : aiComponent(&ai), config(&effect) {}

void ActionWarningEffectController::Awake() {
    countSpawnFx = 0.0f;
    spawnEffect = true;
}

void ActionWarningEffectController::Update(float deltaTime) {
    if (spawnEffect) {
        countSpawnFx += deltaTime;
        if (countSpawnFx >= config->delaySpawn) {
            SpawnEffect();
            spawnEffect = false;
            countRemoveFx = config->lifeTime;
            UpdatePosition();
        }
    }
    // The spawning step also counts against the lifetime: with lifeTime 0.5 and a step of 0.1, 0.4
    // is left after it. A lifeTime of 0 never enters this block, so only Exit or the destructor
    // removes the effect.
    if (countRemoveFx > 0.0f) {
        countRemoveFx -= deltaTime;
        if (countRemoveFx <= 0.0f) RecycleEffect();
    }
    UpdatePosition();
}

void ActionWarningEffectController::SpawnEffect() {
    BattleEffects* effects = aiComponent->Context().Services().effects;
    if (config->effectPath.empty() || effects == nullptr) return;
    // The handle is about to be overwritten, so an effect still shown must be given back first.
    RecycleEffect();
    const platform::engine::Vector3 position = FighterPosition(&aiComponent->Self()).value_or(platform::engine::Vector3{});
    effectObj = effects->SpawnEffect(config->effectPath, position, {}).Handle();
}

void ActionWarningEffectController::UpdatePosition() {
    platform::engine::SceneObject* effect = effectObj.Get();
    if (effect == nullptr || !effect->ActiveInHierarchy()) return;
    const core::Entity& self = aiComponent->Self();
    if (const auto position = FighterPosition(&self)) effect->GetTransform().SetPosition(*position);
    effect->GetTransform().SetLocalEulerAngles({0.0f, FacingOf(self) > 0 ? 0.0f : 180.0f, 0.0f});
}

void ActionWarningEffectController::RecycleEffect() {
    platform::engine::SceneObject* effect = effectObj.Get();
    // Cleared before the removal, so a second call, such as the destructor's after Exit, finds
    // nothing to remove.
    effectObj = {};
    if (effect == nullptr) return;
    if (BattleEffects* effects = aiComponent->Context().Services().effects) {
        effects->Recycle(effect);
    } else {
        platform::engine::SceneObject::Destroy(*effect);
    }
}

}  // namespace battle
