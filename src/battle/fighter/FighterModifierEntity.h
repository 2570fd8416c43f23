#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/ListenerList.h"
#include "battle/fighter/FighterDodgeShadow.h"
#include "battle/fighter/FighterStatsOfEntity.h"
#include "battle/movement/MovementFighterMotion.h"
#include "skills/engine/modifiers/ModifierEntity.h"

namespace config {
class AbsHeroData;
}

namespace core {
class Entity;
}

namespace battle {

class CachingComponent;
class CharacterEvent;
struct EventArgs;
class CharacterMediatorComponent;
class FighterWorld;
class MovementComponent;

// A fighter's battle entity as modifiers reach it, answered from its
// components: the mediator (where it is, which way it faces, whether it
// stands, its model), the health and attack components (stats, health, the
// pending hits), the movement (motion, clamping), the skill component (its
// fighter), the event component (dash ends), and the model's looks (its
// material set, view cache and afterimages). It keeps only the entity's id
// and looks the components up at every call; an operation that needs a
// component the entity lacks fails with "Fighter entity '{0}' has no {1}",
// except the reads and removals modifiers make while the entity leaves the
// world, which answer nothing. The anchors come from the view cache (the
// foot pivot is the fighter's position, the torso joint its body); a view
// without a cache has all of them at the fighter's position. The hero group
// and sub-id are those of the build arguments cached on the entity, 0 for a
// fighter built without them.
class FighterModifierEntity final : public skills::ModifierEntity {
public:
    FighterModifierEntity(FighterWorld& world, int32_t entityId);
    ~FighterModifierEntity() override;
    FighterModifierEntity(const FighterModifierEntity&) = delete;
    FighterModifierEntity& operator=(const FighterModifierEntity&) = delete;

    int32_t Id() const override { return entityId; }
    // The entity is in the world and its mediator has a model.
    bool HasModel() const;
    bool IsMainCharacter() const override;
    skills::ModifierWorld& World() override;
    skills::Character* SkillCharacter() override;

    bool IsGrounded() const override;
    skills::Vector3 Position() const override;
    int32_t FacingDirection() const override;
    bool IsClampedToGround() const override;

    skills::FighterStats& Stats() override { return stats; }
    const skills::FighterStats& Stats() const override { return stats; }
    float CurHealth() const override;
    void SetCurHealth(float health) override;
    // The engine's hit becomes the battle's hit on this entity's health.
    void ReceiveDamage(const skills::DamageInfo& hit) override;
    // Changes nothing yet: the fighter's HUD redraws its bar only with a
    // shown health change, and has no redraw of the bar alone.
    void RefreshHealthBar() override;

    skills::FighterMotion& Motion() override;

    skills::Vector3 TorsoJointPosition() const override;
    void RestartParticles(platform::engine::SceneObject& effect, float duration) override;
    void PlayParticles(platform::engine::SceneObject& effect) override;
    void SetLinePoints(platform::engine::SceneObject& effect, std::span<const skills::Vector3> points) override;
    // The model's material set, loading through the battle's loader.
    skills::MaterialConfig* Materials() override;
    skills::CharacterObjectCaching* ObjectCaching() override;
    skills::DodgeShadow* PrepareDodgeShadow(const std::string& baseShadowPath) override;

    core::ListenerHandle ListenToDashEnd(std::function<void()> listener) override;
    void UnlistenToDashEnd(core::ListenerHandle handle) override;

    int32_t GroupId() const override;
    int32_t SubId() const override;
    skills::Vector3 FootPivotPosition() const override;
    skills::Vector3 BodyPosition() const override;
    skills::Vector3 HeadPivotPosition() const override;
    platform::engine::SceneObject* FindBone(const std::string& name) override;
    skills::Vector3 PositionOf(const platform::engine::SceneObject& object) const override;
    platform::engine::SceneObject* SpawnEffect(const std::string& path, skills::Vector3 position) override;
    void HoldStatusLoop(const std::string& effectPath) override;
    void ReleaseStatusLoop(const std::string& effectPath) override;
    void SetPosition(platform::engine::SceneObject& effect, skills::Vector3 position) override;
    void SetFirstChildLocalPosition(platform::engine::SceneObject& effect, skills::Vector3 position) override;
    void SetFirstChildLocalScale(platform::engine::SceneObject& effect, skills::Vector3 scale) override;
    void ReturnToPool(platform::engine::SceneObject& effect) override;

private:
    core::Entity* FindEntity() const;
    core::Entity& RequireEntity() const;
    template <class T>
    T& Require(const char* what) const;
    platform::engine::SceneObject& Model() const;
    CachingComponent* Caching() const;
    // The hero data of the build arguments cached on the entity.
    const config::AbsHeroData* HeroData() const;
    // Passes the event component's dash ends to the listeners here.
    void OnDashEnd(const void* source, const EventArgs& args);
    void Unsubscribe();

    FighterWorld& world;
    int32_t entityId;
    FighterStatsOfEntity stats;
    // Made anew when the entity's movement component changes.
    MovementComponent* motionOf = nullptr;
    std::optional<MovementFighterMotion> motion;
    std::optional<FighterDodgeShadow> dodgeShadow;
    core::ListenerList<void()> dashEndListeners;
    // The event list the relay is subscribed to, while it is.
    CharacterEvent* subscribedTo = nullptr;
};

}  // namespace battle
