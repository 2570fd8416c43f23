#pragma once

#include <optional>

#include <cstdint>

#include "battle/view/CharacterObjectCaching.h"
#include "battle/view/HUDConfig.h"
#include "core/ecs/IComponent.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace core {
class Entity;
}

namespace battle {

// A fighter's view cache on the entity: its model's CharacterObjectCaching,
// which plays the hit flashes, and whether hits flash the fighter.
class CachingComponent final : public core::IComponent {
public:
    explicit CachingComponent(CharacterObjectCaching& cache);

    CharacterObjectCaching* Cache() const;
    // The world position of the body collision sphere (the model's
    // ColliderConfigData), else the model's position; zero once it is gone.
    platform::engine::Vector3 GetBodyPosition() const;
    // Null once the model is gone.
    platform::engine::SceneObject* GetHeadPivot() const;
    platform::engine::Renderer* GetRenderer() const;
    CharacterObjectCaching::Materials GetMaterials(bool updateWeapon) const;
    // reApplyShader is kept for the renderers that recompile materials;
    // ours draw what they are given.
    void SetMeterials(const CharacterObjectCaching::Materials& materials, bool reApplyShader, bool updateWeapon);

    // Starts a hit flash when hit flashes are on for the fighter.
    void SetHitFlash(FlashType flashType);
    void ForceFinishFlash();
    void DisableFlashHit() { flashHitEnabled = false; }
    void EnableFlashHit() { flashHitEnabled = true; }
    void DisableImmuneFlash();
    // After a model swap: the new model's cache, initialised when needed.
    void UpdateCharacterObjectCaching(platform::engine::SceneObject& object);

    bool IsFlashHitEnabled() const { return flashHitEnabled; }
    // The flash asked for last and how many were asked for while enabled.
    FlashType LastFlash() const { return lastFlash; }
    int32_t FlashCount() const { return flashCount; }

private:
    platform::engine::ObjectHandle model;
    CharacterObjectCaching* cache;
    bool flashHitEnabled = true;
    FlashType lastFlash = FlashType::Damage_Physical;
    int32_t flashCount = 0;
};

// The world height of a fighter's head point: its head pivot, else its
// position; none for an entity with neither.
std::optional<float> HeadHeight(const core::Entity& fighter);

}  // namespace battle
