/*
 * Plays the effects, sounds, camera shakes and slow motions configured for an animation when that
 * animation starts. A start event leads to OnAnimationStart, which plays sounds at once and starts
 * one coroutine per delayed entry; each coroutine waits, then checks that what it needs still
 * exists. Delayed work holds weak pointers only, so the player or the battle's services may go
 * away during a wait. If a death effect depends on the killer's side, the player also listens for
 * its own fighter's death and keeps the killer's id for when the effect spawns.
 */
#include "battle/control/presentation/EffectsPlayer.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "av/effects/ParticleRotation.h"
#include "av/sound/SoundManager.h"
#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/camera/CameraComponent.h"
#include "battle/camera/ShakeCameraControl.h"
#include "battle/control/presentation/PresentationServices.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "battle/effects/BattleEffects.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "core/BlackBoard.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "core/routines/RoutineRunner.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/assembly/SlowMotionTimeScale.h"

namespace battle {

namespace {

core::EntityWorld* WorldOf(const core::BlackBoard& board) {
    return board.GetEntry<core::EntityWorld*>(DungeonBlackBoardName::ENTITY_WORLD);
}

// Null for a null entity as well as for one without a skill component, so callers can pass a
// lookup's result straight in.
skills::Character* CharacterOf(const core::Entity* entity) {
    const auto* skills = entity ? entity->GetComponent<skills::SkillComponent>() : nullptr;
    return skills ? &skills->Character() : nullptr;
}

// Authored for a fighter facing left; mirrored for one facing right.
platform::engine::Vector3 FacingOffset(platform::engine::Vector3 offset, float facingDirection) {
    // The float is cut to a whole number before the comparison. An x offset of 2 stays 2 when
    // facing is -1 and becomes -2 when it is 1.
    const int facing = static_cast<int>(facingDirection);
    return {offset.x * (facing == -1 ? 1.0f : -1.0f), offset.y, offset.z};
}

void FlipEffect(platform::engine::SceneObject& effect) {
    const auto rotations = platform::engine::ComponentsInChildren<av::ParticleRotation>(effect);
    if (rotations.empty()) return;
    // Only the first rotation found under the effect is turned.
    rotations.front()->Flip();
    auto* pooled = effect.GetComponent<EffectGameObjectItem>();
    if (!pooled) return;
    // A pooled effect is used again, so the flip has to be undone or the next user would get it
    // turned. The weak pointer lets the undo action outlive the rotation without keeping it alive.
    pooled->SetUndoAction([rotation = std::weak_ptr<av::ParticleRotation>(rotations.front())] {
        if (const auto turned = rotation.lock()) turned->ResetFlip();
    });
}

}  // namespace

EffectsPlayer::EffectsPlayer(const EffectFollowAnimationConfig& config, core::RoutineRunner& routineRunner,
                             core::Entity& entity, std::weak_ptr<const PresentationServices> services)
    : model(config.Owner().Handle()),
      config(config),
      routineRunner(routineRunner),
      entity(entity),
      services(std::move(services)) {
    // Without a marked "Die" effect the killer is never needed, so no listener is registered.
    if (!config.IsDeathFacingBackwardAttacker()) return;
    // Read through this-> because the parameter of the same name has been moved from and is now
    // empty.
    const auto battle = this->services.lock();
    core::EntityWorld* world = battle ? WorldOf(battle->board) : nullptr;
    damageSystem = world ? world->SystemManager().GetSystem<DamageCalculationSystem>() : nullptr;
    if (damageSystem == nullptr) return;
    // The callback reaches the player through a weak pointer to self, so a call after the player
    // is gone does nothing.
    deathListener = damageSystem->ListenToEntityDeathByAttacker(
        [player = std::weak_ptr<EffectsPlayer*>(self)](skills::Character* attacker, skills::Character* defender) {
            if (const auto alive = player.lock()) (*alive)->PostOnDeathByAttacker(attacker, defender);
        });
}

EffectsPlayer::~EffectsPlayer() { StopListeningToDeaths(); }

void EffectsPlayer::OnAnimationStart(const std::string& name) {
    const auto battle = services.lock();
    // The setting is checked for every animation name, not just "Die": when it is on, nothing at
    // all plays from here.
    if (!battle || DeathEffectsDisabled()) return;
    // Each of the two calls catches its own exceptions, so a failure in effects or sounds does not
    // keep the camera part from playing.
    PlayEffectsAndSounds(name, *battle);
    PlayCamera(name);
}

void EffectsPlayer::OnAnimationEnd(const std::string&) {}

void EffectsPlayer::OnSpawnAnimationStart(Animation&, const EventArgs&) { OnAnimationStart("Spawn"); }

void EffectsPlayer::OnBeHitAnimationStart(Animation&, const EventArgs&) { OnAnimationStart("BeHit"); }

void EffectsPlayer::OnDieAnimationStart(Animation&, const EventArgs&) { OnAnimationStart("Die"); }

void EffectsPlayer::PostOnDeathByAttacker(skills::Character* attacker, skills::Character* defender) {
    // The system reports deaths of other fighters too; only the one where this player's fighter is
    // the defender matters.
    if (defender == nullptr || defender != Caster()) return;
    // The id is kept, not the pointer, because the effect may spawn many frames later, when the
    // attacker may be gone. A death without an attacker leaves the id unset, and FlipsEffect then
    // goes by facing.
    if (attacker != nullptr) lastAttackerId = attacker->Id();
    StopListeningToDeaths();
}

bool EffectsPlayer::DeathEffectsDisabled() const {
    try {
        return helpers::PlayerPrefsX::GetBool(helpers::PlayerPrefsX::DISABLE_DEATH_EFFECTS, false);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
        // A setting that cannot be read counts as disabled, so the effects stay off.
        return true;
    }
}

void EffectsPlayer::PlayEffectsAndSounds(const std::string& name, const PresentationServices& battle) {
    try {
        const auto* found = config.AnimationConfigNamed(name);
        if (found == nullptr) return;
        for (const EffectConfig& effect : found->effectConfigs) {
            const float delay = PresentationServices::FramesToSeconds(effect.frame);
            // The coroutine gets its own copy of the entry and a weak pointer to the player, since
            // it runs on after this loop and this call have ended. At 30 frames per second, frame
            // 15 means a wait of 0.5 seconds.
            routineRunner.StartCoroutine(WaitThenPlayFx(self, effect, delay), true);
        }
        for (const auto& sound : found->soundConfigs) PlaySFx(sound.sfxPath, battle);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void EffectsPlayer::PlayCamera(const std::string& name) {
    try {
        const auto* found = config.CameraAnimationConfigNamed(name);
        if (found == nullptr) return;
        for (const CameraShakeConfig& shake : found->cameraShakeConfigs) {
            const float delay = PresentationServices::FramesToSeconds(shake.frame);
            // Camera routines take the services and not the player, so a shake or slow motion
            // already waiting still happens if the player is destroyed first. Effects in
            // PlayEffectsAndSounds are dropped in that case.
            routineRunner.StartCoroutine(WaitThenPlayCameraFx(services, shake, delay), true);
        }
        for (const SlowMotionConfig& slowMotion : found->slowMotionConfigs) {
            const float delay = PresentationServices::FramesToSeconds(slowMotion.frame);
            routineRunner.StartCoroutine(WaitThenPlayCameraFx(services, slowMotion, delay), true);
        }
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void EffectsPlayer::PlaySFx(const std::string& sfxPath, const PresentationServices& battle) {
    battle.sounds.PlayGamSfx(av::SoundGroup::FX, sfxPath, 1.0f, false);
}

core::Routine EffectsPlayer::WaitThenPlayFx(std::weak_ptr<EffectsPlayer*> self,
                                                                EffectConfig effectConfig, float waitTime) {
    co_await core::WaitSeconds{waitTime};
    // Locked only after the wait; holding a strong pointer across it would defeat the check.
    const auto alive = self.lock();
    if (!alive) co_return;
    (*alive)->PlayFx(effectConfig);
}

void EffectsPlayer::PlayFx(const EffectConfig& effectConfig) {
    try {
        const auto battle = services.lock();
        // Time has passed since the animation started, so the battle, the model and its config
        // component are all checked again.
        if (!battle || !model.Alive() || !model.Get()->GetComponent<EffectFollowAnimationConfig>()) return;
        skills::Character* character = Caster();
        if (character == nullptr) return;
        // The fighter's position and facing are read now, after the delay, so the effect appears
        // where the fighter is at that frame.
        platform::engine::Vector3 position =
            character->Position() + FacingOffset(effectConfig.vfxOffset, character->FacingDirection());
        // Clamped after the offset is added, so the ground is looked up below the effect's own
        // spot and not below the fighter.
        if (effectConfig.playOnGround) position = BattleUtils::ClampPositionToGround(battle->board, position);
        // Decided before the spawn and captured as a plain bool, so the callback needs neither the
        // player nor the fighters, whenever it runs.
        const bool flip = FlipsEffect(effectConfig, *character, *battle);
        battle->effects.SpawnEffect(effectConfig.vfxPrefabPath, position,
                                    [flip](bool success, platform::engine::SceneObject* effect) {
                                        if (success && effect && flip) FlipEffect(*effect);
                                    });
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

bool EffectsPlayer::FlipsEffect(const EffectConfig& effectConfig, const skills::Character& character,
                                const PresentationServices& battle) const {
    if (effectConfig.deathFacingBackwardAttacker && lastAttackerId) {
        const core::EntityWorld* world = WorldOf(battle.board);
        if (const skills::Character* attacker = CharacterOf(world ? world->GetEntity(*lastAttackerId) : nullptr)) {
            // Flipped when the killer stands on the smaller x: a fighter at 5 killed from 3 flips,
            // killed from 8 does not. Equal positions do not flip.
            return character.Position().x > attacker->Position().x;
        }
    }
    // Also reached when the killer's id no longer leads to a character; the fighter's own facing
    // then decides.
    return static_cast<int>(character.FacingDirection()) == 1;
}

skills::Character* EffectsPlayer::Caster() {
    // Only a found character is remembered; after a null the next call looks again, so the skill
    // component may be added later than this player.
    if (caster == nullptr) caster = CharacterOf(&entity);
    return caster;
}

void EffectsPlayer::StopListeningToDeaths() {
    if (!deathListener || damageSystem == nullptr) return;
    damageSystem->UnListenToEntityDeathByAttacker(deathListener);
    // Cleared so that a second call, such as the destructor's after a recorded death, returns at
    // once.
    deathListener = {};
}

core::Routine EffectsPlayer::WaitThenPlayCameraFx(
    std::weak_ptr<const PresentationServices> services, CameraShakeConfig cameraShakeConfig, float waitTime) {
    co_await core::WaitSeconds{waitTime};
    const auto battle = services.lock();
    if (!battle) co_return;
    auto* cameraEntity = battle->board.GetEntry<core::Entity*>(DungeonBlackBoardName::ENTITY_CAMERA);
    auto* camera = cameraEntity ? cameraEntity->GetComponent<CameraComponent>() : nullptr;
    // A battle without a camera entity or camera component simply gets no shake.
    if (camera == nullptr) co_return;
    const config::ShakeCameraData data(cameraShakeConfig.cameraFxStrength, cameraShakeConfig.cameraFxDuration,
                                       cameraShakeConfig.cameraFxVibrato, cameraShakeConfig.cameraFxSmoothness,
                                       cameraShakeConfig.cameraFxRandomness,
                                       cameraShakeConfig.cameraFxUseRandomInitialAngel,
                                       cameraShakeConfig.cameraFxRotation, config::ShakeCameraConfigId::Skill);
    // The camera takes ownership of the control, so nothing here has to end the shake.
    camera->AddControl(std::make_unique<ShakeCameraControl>(CameraAccessLevel::God, data));
}

core::Routine EffectsPlayer::WaitThenPlayCameraFx(
    std::weak_ptr<const PresentationServices> services, SlowMotionConfig slowMotionConfig, float waitTime) {
    co_await core::WaitSeconds{waitTime};
    const auto battle = services.lock();
    if (!battle) co_return;
    // A negative scale is logged and dropped, while a scale of exactly 0 is logged below and still
    // played.
    if (slowMotionConfig.timeScale < 0.0f) {
        core::DLog::LogError(fmt::format("Time scale {0} is below zero; the slow motion is left out",
                                         slowMotionConfig.timeScale));
        co_return;
    }
    if (slowMotionConfig.timeScale == 0.0f) core::DLog::LogError("Time scale is zero");
    // Held for its length in real time, which at a scale of 0 still ends.
    battle->slowMotion.Play(slowMotionConfig.timeScale, slowMotionConfig.scaleDuration);
}

}  // namespace battle
