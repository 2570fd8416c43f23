#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/control/presentation/EffectFollowAnimationConfig.h"
#include "core/ListenerList.h"
#include "core/routines/Routines.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/memory/RecycledBlocks.h"

namespace core {
class Entity;
class RoutineRunner;
}  // namespace core

namespace skills {
class Character;
}

namespace battle {

class Animation;
class DamageCalculationSystem;
struct EventArgs;
struct PresentationServices;

// Plays what a fighter's model configures for its animations as they
// start: effects after their frame delays (in game time), sounds at once,
// camera shakes and slow motions after theirs. Nothing plays while the
// player has switched death effects off (preference "deathEffects"), nor
// without the battle's presentation services. A death effect may be turned
// by the side the fighter's killer stood on. One per fighter, made in the
// memory of an ended fighter's.
class EffectsPlayer : public platform::memory::RecycledObject<EffectsPlayer> {
public:
    using EffectConfig = EffectFollowAnimationConfig::EffectConfig;
    using CameraShakeConfig = EffectFollowAnimationConfig::CameraShakeConfig;
    using SlowMotionConfig = EffectFollowAnimationConfig::SlowMotionConfig;

    // The model carries config; the entity owns the player; services are
    // the battle's (PresentationServices::Of). With a "Die" entry turned by
    // the killer, the player hears the battle's deaths by an attacker (from
    // the damage system of the blackboard's entity world) until its
    // fighter's own death or its own end.
    EffectsPlayer(const EffectFollowAnimationConfig& config, core::RoutineRunner& routineRunner, core::Entity& entity,
                  std::weak_ptr<const PresentationServices> services);
    ~EffectsPlayer();
    EffectsPlayer(const EffectsPlayer&) = delete;
    EffectsPlayer& operator=(const EffectsPlayer&) = delete;

    void OnAnimationStart(const std::string& name);
    void OnAnimationEnd(const std::string& name);
    // The clip animation's spawn-start, be-hit-start and die-start notices.
    void OnSpawnAnimationStart(Animation& sender, const EventArgs& args);
    void OnBeHitAnimationStart(Animation& sender, const EventArgs& args);
    void OnDieAnimationStart(Animation& sender, const EventArgs& args);

    // A death by an attacker somewhere in the battle: the fighter's own
    // records its killer and stops listening; any other is ignored.
    void PostOnDeathByAttacker(skills::Character* attacker, skills::Character* defender);

    bool IsListeningToDeaths() const { return static_cast<bool>(deathListener); }
    // The entity id of the fighter's killer, once known.
    std::optional<int32_t> LastAttackerId() const { return lastAttackerId; }

private:
    static core::Routine WaitThenPlayFx(std::weak_ptr<EffectsPlayer*> self, EffectConfig effectConfig, float waitTime);
    static core::Routine WaitThenPlayCameraFx(std::weak_ptr<const PresentationServices> services,
                                              CameraShakeConfig cameraShakeConfig, float waitTime);
    static core::Routine WaitThenPlayCameraFx(std::weak_ptr<const PresentationServices> services,
                                              SlowMotionConfig slowMotionConfig, float waitTime);

    bool DeathEffectsDisabled() const;
    void PlayEffectsAndSounds(const std::string& name, const PresentationServices& services);
    void PlayCamera(const std::string& name);
    void PlaySFx(const std::string& sfxPath, const PresentationServices& services);
    void PlayFx(const EffectConfig& effectConfig);
    // Whether the spawned effect is mirrored from how it was authored.
    bool FlipsEffect(const EffectConfig& effectConfig, const skills::Character& character,
                     const PresentationServices& services) const;
    skills::Character* Caster();
    void StopListeningToDeaths();

    platform::engine::ObjectHandle model;
    const EffectFollowAnimationConfig& config;
    core::RoutineRunner& routineRunner;
    core::Entity& entity;
    std::weak_ptr<const PresentationServices> services;
    skills::Character* caster = nullptr;
    // By id: the killer may leave the battle before the effect plays.
    std::optional<int32_t> lastAttackerId;
    DamageCalculationSystem* damageSystem = nullptr;
    core::ListenerHandle deathListener;
    // What the player's delayed plays reach; expires with the player.
    std::shared_ptr<EffectsPlayer*> self = platform::memory::MakeRecycled<EffectsPlayer*>(this);
};

}  // namespace battle
