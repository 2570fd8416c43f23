/*
 * Gives a fighter entity access to the view cache on its model. Calls for the pivot, renderer,
 * materials and flashes go through Cache(), which asks the model's handle first and yields null
 * once the model is gone. The raw cache pointer is good only while that handle is alive, so a
 * model swap replaces both together. HeadHeight uses the same pivot for callers that hold just the
 * entity.
 */
#include "battle/view/CachingComponent.h"

#include "battle/BattleUtils.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/ColliderConfigData.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

CachingComponent::CachingComponent(CharacterObjectCaching& cache) : model(cache.Owner().Handle()), cache(&cache) {}

CharacterObjectCaching* CachingComponent::Cache() const { return model.Alive() ? cache : nullptr; }

platform::engine::Vector3 CachingComponent::GetBodyPosition() const {
    const platform::engine::SceneObject* object = model.Get();
    if (!object) return {};
    if (const auto* colliders = object->GetComponent<ColliderConfigData>()) {
        return BattleUtils::SpherePosition(object->GetTransform(), colliders->GetBodySphere());
    }
    return object->GetTransform().Position();
}

platform::engine::SceneObject* CachingComponent::GetHeadPivot() const {
    CharacterObjectCaching* live = Cache();
    return live ? &live->HeadPivot() : nullptr;
}

platform::engine::Renderer* CachingComponent::GetRenderer() const {
    CharacterObjectCaching* live = Cache();
    return live ? live->MainRenderer() : nullptr;
}

CharacterObjectCaching::Materials CachingComponent::GetMaterials(bool updateWeapon) const {
    CharacterObjectCaching* live = Cache();
    return live ? live->GetMaterials(updateWeapon) : CharacterObjectCaching::Materials{};
}

void CachingComponent::SetMeterials(const CharacterObjectCaching::Materials& materials, bool, bool updateWeapon) {
    if (CharacterObjectCaching* live = Cache()) live->SetMaterials(materials, updateWeapon);
}

void CachingComponent::SetHitFlash(FlashType flashType) {
    if (!flashHitEnabled) return;
    // Recorded before the model is looked up, so a request counts even when the model is gone;
    // with hit flashes off nothing is recorded.
    lastFlash = flashType;
    ++flashCount;
    if (CharacterObjectCaching* live = Cache()) live->SetHitFlash(flashType);
}

void CachingComponent::ForceFinishFlash() {
    if (CharacterObjectCaching* live = Cache()) live->ForceFinishFlash();
}

void CachingComponent::DisableImmuneFlash() {
    if (CharacterObjectCaching* live = Cache()) live->DisableImmuneFlash();
}

void CachingComponent::UpdateCharacterObjectCaching(platform::engine::SceneObject& object) {
    // The switch for hit flashes, the last flash and the count belong to the entity and carry over
    // to the new model.
    cache = &CharacterObjectCaching::On(object);
    model = object.Handle();
}

std::optional<float> HeadHeight(const core::Entity& fighter) {
    if (const auto* caching = fighter.GetComponent<CachingComponent>()) {
        if (const platform::engine::SceneObject* head = caching->GetHeadPivot()) {
            return head->GetTransform().Position().y;
        }
    }
    // A live cache answers with a pivot, if need be the model itself, so this is reached only
    // without a CachingComponent or after its model is gone.
    if (const auto* mediator = fighter.GetComponent<CharacterMediatorComponent>()) return mediator->Position().y;
    return std::nullopt;
}

}  // namespace battle
