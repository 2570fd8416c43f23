#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "core/ListenerHandle.h"
#include "skills/engine/EngineTypes.h"
#include "skills/engine/modifiers/FighterStats.h"
#include "skills/engine/modifiers/MaterialConfig.h"
#include "skills/engine/status/ModifierVfxManager.h"

// What modifiers reach of the battle world: the battle entity of a fighter
// (its stats, health, movement, anchors and looks) and a few battle-wide
// services. The battle world implements these over its entities and
// components; the engine never sees those.
namespace skills {

class Character;
struct DamageInfo;
class HackToolsForEffector;
class ModifierEntity;

// Who may override a movement request; a request of a lower level gives way.
enum class AccessLevel : int32_t {
    InvalidAccess = 0,
    AIAccess = 1,
    UserAccess = 2,
    HighAccess = 3,
    AdvanceAccess = 4,
    GodAccess = 5,
};

// The movements a velocity modifier adds its pull to.
enum class VelocityModifierType : int32_t { None = -1, All = 0, Run = 1, Dash = 2, Jump = 3 };

// A dash queued on a fighter's movement: it moves along the moving direction
// at the speed of an ease-out curve over the distance and duration (a
// negative distance moves it the other way), at least the minimum air speed
// while airborne.
struct DashRequest {
    AccessLevel accessLevel = AccessLevel::HighAccess;
    float distance = 0.0f;
    float duration = 0.0f;
    float blendTime = 0.0f;
    bool backward = false;
    float maxSpeed = 0.0f;
    bool ignoreMoveDirection = false;
    bool influenceByEnvironment = false;
    bool isFromUserInput = false;
    // No horizontal speed is left when it ends.
    bool forceClearVelocityXWhenFinish = false;
    // None keeps the movement's own minimum.
    std::optional<float> minSpeedOnAir;
    // A bubble's gravity: each step the vertical velocity grows by it x dt.
    std::optional<float> bubbleGravity;
};

// A run queued on a fighter's movement.
struct RunRequest {
    AccessLevel accessLevel = AccessLevel::InvalidAccess;
    float runSpeed = 0.0f;
    // -1 left, 1 right.
    int32_t direction = 1;
    bool changeFaceDirection = false;
    bool influenceByEnvironment = false;
};

// A fighter's movement component.
class FighterMotion {
public:
    virtual ~FighterMotion() = default;

    virtual void SetVelocity(Vector2 velocity) = 0;
    // The moving direction: -1 left, 1 right.
    virtual int32_t Direction() const = 0;
    // Queued when the fighter is movable, dropped otherwise.
    virtual void AddMovingRequest(const DashRequest& request) = 0;
    virtual void AddMovingRequest(const RunRequest& request) = 0;
    // A pull added to the movements of the kind, one value for each facing;
    // answers its id.
    virtual int32_t AddVelocityModifier(Vector2 valueRight, Vector2 valueLeft, VelocityModifierType type) = 0;
    // False when none has the id.
    virtual bool RemoveVelocityModifier(int32_t id) = 0;
};

// The view cache of a fighter's scene object.
class CharacterObjectCaching {
public:
    virtual ~CharacterObjectCaching() = default;

    // Starts the rim-light flash of the immune look when the view allows it;
    // answers its length in seconds, else 0.
    virtual float SetImmuneFlash() = 0;
    // Ends a running flash at once.
    virtual void ForceFinishFlash() = 0;
};

// The afterimages a dodging fighter leaves behind.
class DodgeShadow {
public:
    virtual ~DodgeShadow() = default;

    // Starts spawning afterimages continuously.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

// The record of the dungeon run being played.
class RunRecord {
public:
    virtual ~RunRecord() = default;

    // The main hero's maximum health, read by the end-of-run star rules.
    virtual void SetMaxHp(float maxHp) = 0;
};

// What modifiers ask of the hero and monster tables of the current play
// about a skill id ("group_sub_number").
class SkillTables {
public:
    virtual ~SkillTables() = default;

    virtual bool IsSignatureSkill(const std::string& skillId) const = 0;
    virtual bool IsPassiveSkill(const std::string& skillId) const = 0;
    // A hero active skill: the hero table has its active-skill row.
    virtual bool IsActiveSkill(const std::string& skillId) const = 0;
    virtual bool IsMonsterSkill(const std::string& skillId) const = 0;
};

// The battle's entity world and services, as modifiers reach them.
class ModifierWorld {
public:
    virtual ~ModifierWorld() = default;

    // None when no entity has the id.
    virtual ModifierEntity* GetEntity(int32_t id) = 0;
    // The table of status effects.
    virtual HackToolsForEffector& EffectTable() = 0;
    virtual const skills::SkillTables& SkillTables() const = 0;
    // None outside a dungeon run.
    virtual skills::RunRecord* RunRecord() = 0;
};

// The battle entity of a fighter as modifiers reach it. Its anchors and
// pooled effects are those of ModifierVfxTarget; an effect handed back
// before its template has loaded exits as soon as it arrives. The entity
// outlives its fighter and every modifier the fighter holds.
class ModifierEntity : public ModifierVfxTarget {
public:
    virtual int32_t Id() const = 0;
    // The entity carries the main hero's tag.
    virtual bool IsMainCharacter() const = 0;
    virtual ModifierWorld& World() = 0;
    // The fighter of the entity's skill component; none without one.
    virtual Character* SkillCharacter() = 0;

    // --- Mediator and basic stats --------------------------------------------
    virtual bool IsGrounded() const = 0;
    virtual Vector3 Position() const = 0;
    // -1 facing left, 1 facing right.
    virtual int32_t FacingDirection() const = 0;
    // The basic stats clamp the fighter to the ground (a running monster).
    virtual bool IsClampedToGround() const = 0;

    // --- Stats and health ----------------------------------------------------
    virtual FighterStats& Stats() = 0;
    virtual const FighterStats& Stats() const = 0;
    virtual float CurHealth() const = 0;
    // Clamped to 0 .. maximum health; 0 hands the fighter to the death
    // handling.
    virtual void SetCurHealth(float health) = 0;
    // Queues the hit for the damage step when the fighter can be hit at the
    // moment; otherwise drops it.
    virtual void ReceiveDamage(const DamageInfo& hit) = 0;
    // Shows the current health on the health bar, when the fighter has one.
    virtual void RefreshHealthBar() = 0;

    virtual FighterMotion& Motion() = 0;

    // --- View ------------------------------------------------------------------
    virtual Vector3 TorsoJointPosition() const = 0;
    // Stops the effect's particle system, gives it that main duration in
    // seconds and plays it again.
    virtual void RestartParticles(platform::engine::SceneObject& effect, float duration) = 0;
    // Starts the particle systems in the effect and its children.
    virtual void PlayParticles(platform::engine::SceneObject& effect) = 0;
    // Gives the line renderer among the effect's children these points.
    virtual void SetLinePoints(platform::engine::SceneObject& effect, std::span<const Vector3> points) = 0;
    // None when the view has no material set.
    virtual MaterialConfig* Materials() = 0;
    // None when the view has no view cache.
    virtual CharacterObjectCaching* ObjectCaching() = 0;
    // The afterimages of the view, made on first use with the settings of
    // the afterimages in the template at that path; none when the view has
    // no legacy animation.
    virtual skills::DodgeShadow* PrepareDodgeShadow(const std::string& baseShadowPath) = 0;

    // --- Events ----------------------------------------------------------------
    // Calls the listener whenever the fighter's dash ends.
    virtual core::ListenerHandle ListenToDashEnd(std::function<void()> listener) = 0;
    virtual void UnlistenToDashEnd(core::ListenerHandle handle) = 0;
};

}  // namespace skills
