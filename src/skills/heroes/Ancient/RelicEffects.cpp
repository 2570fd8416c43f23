/*
 * Keeps hold of pooled effects without mistaking a reused object for the one that was shown, and
 * also finds body points and spawns effects. A HeldEffect pairs the object's handle with the
 * coroutine id that its return component had at the start; Get compares the two, and End acts only
 * if Get still accepts the effect.
 */
#include "skills/heroes/Ancient/RelicEffects.h"

#include <fmt/format.h>

#include <vector>

#include "av/effects/ParticleAutoReturnToPool.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/view/CachingComponent.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/Environment.h"

namespace skills::Ancient {

HeldEffect::HeldEffect(platform::engine::SceneObject& effect) : handle(effect.Handle()) {
    auto lives = platform::engine::ComponentsInChildren<av::ParticleAutoReturnToPool>(effect);
    // Without a return component the life stays empty, and Get then tests only that the object
    // exists and is active.
    if (lives.empty()) return;
    lifeId = lives.front()->CoroutineId();
    life = lives.front();
}

platform::engine::SceneObject* HeldEffect::Get() const {
    platform::engine::SceneObject* effect = handle.Get();
    if (effect == nullptr || !effect->ActiveSelf()) return nullptr;
    const std::shared_ptr<av::ParticleAutoReturnToPool> current = life.lock();
    // A changed id means another life of the same object: held under 4 and now running 5, it is no
    // longer this holder's.
    if (current != nullptr && current->CoroutineId() != lifeId) return nullptr;
    return effect;
}

void HeldEffect::End() {
    if (Get() != nullptr) {
        if (const std::shared_ptr<av::ParticleAutoReturnToPool> current = life.lock()) current->OnExit(lifeId);
    }
    // Cleared even when nothing was ended, so a second End does nothing.
    handle = {};
    life.reset();
}

std::optional<Vector3> BodyPoint(const core::Entity& fighter, StatusEffectLayer layer) {
    if (const auto* view = fighter.GetComponent<battle::CachingComponent>()) {
        switch (layer) {
            case StatusEffectLayer::Ground:
                // Leaves the switch for the mediator's position below, as a missing head pivot
                // does too.
                break;
            case StatusEffectLayer::Body:
                return view->GetBodyPosition();
            default:
                if (const platform::engine::SceneObject* head = view->GetHeadPivot()) {
                    return head->GetTransform().Position();
                }
                break;
        }
    }
    if (const auto* mediator = fighter.GetComponent<battle::CharacterMediatorComponent>()) return mediator->Position();
    return std::nullopt;
}

platform::engine::SceneObject& SpawnEffectAt(Environment& environment, const std::string& path, Vector3 position) {
    platform::engine::SceneObject* effect = environment.InstantiateSceneObject(path);
    // Checked here because the function returns a reference, which cannot stand for a missing
    // effect.
    if (effect == nullptr) throw core::InvalidOperationError(fmt::format("No effect could be made from '{0}'", path));
    effect->GetTransform().SetPosition(position);
    return *effect;
}

}  // namespace skills::Ancient
