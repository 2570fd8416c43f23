#pragma once

#include "battle/ai/config/ActionEffectConfigs.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/memory/RecycledBlocks.h"

namespace battle {

class NewMonsterAIComponent;

// The warning an action shows at its fighter: an effect spawned delaySpawn
// seconds (of the action's processed steps) after the action wakes, kept at
// the fighter and turned with its facing, removed after lifeTime seconds
// (none for a lifeTime of 0 or below) or when the action ends. An action
// that ends before the delay shows nothing; an empty path shows nothing but
// still counts. One per action: its memory is recycled.
class ActionWarningEffectController
    : public platform::memory::RecycledObject<ActionWarningEffectController> {
public:
    // `offset` is the action's effect offset distance; it places nothing.
    ActionWarningEffectController(NewMonsterAIComponent& ai, const ActionWarningEffect& effect, float offset);
    ~ActionWarningEffectController() { RecycleEffect(); }
    ActionWarningEffectController(const ActionWarningEffectController&) = delete;
    ActionWarningEffectController& operator=(const ActionWarningEffectController&) = delete;

    void Awake();
    // At the end of every processed step of the action, in any state.
    void Update(float deltaTime);
    void Excute() {}
    void Exit() { RecycleEffect(); }

    void SpawnEffect();
    void UpdatePosition();
    void RecycleEffect();

    // The effect shown, or none.
    platform::engine::SceneObject* Effect() const { return effectObj.Get(); }

private:
    NewMonsterAIComponent* aiComponent;
    const ActionWarningEffect* config;
    platform::engine::ObjectHandle effectObj;
    bool spawnEffect = false;
    float countSpawnFx = 0.0f;
    float countRemoveFx = -1.0f;
};

}  // namespace battle
