/*
 * Brings the hero back through chained routines. Execute updates the run record and starts
 * Sequence, which stands the hero up, waits one frame and then sets the dungeon going again. Two
 * more routines run beside it with their own delays: the sound, started while the hero stands up,
 * and the explosion, which shakes the camera and pushes monsters away. Each routine that needs the
 * services after a wait holds its own copy. Components, sound, shake, effect and analytics are
 * optional, and a missing one drops out without stopping the rest.
 */
#include "dungeon/death/MainCharacterResurrectionSuccessCmd.h"

#include <cmath>
#include <exception>
#include <memory>
#include <string>

#include "av/sound/SoundManager.h"
#include "battle/BattleUtils.h"
#include "battle/animation/CharacterEvent.h"
#include "battle/animation/CharacterStateMachine.h"
#include "battle/camera/CameraAccessLevel.h"
#include "battle/camera/CameraComponent.h"
#include "battle/camera/ShakeCameraControl.h"
#include "battle/damage/CharacterStatus.h"
#include "battle/damage/HealthComponent.h"
#include "battle/fighter/FighterWorld.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/fighters/AbsHeroData.h"
#include "config/heroes/HeroBasicStats.h"
#include "config/monsters/ShakeCameraConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "core/routines/RoutineRunner.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/commands/BattleSystemsSwitch.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleFighterParts.h"
#include "dungeon/setup/PopupCameraObject.h"
#include "battle/effects/BattleEffects.h"
#include "dungeon/signals/DeathSignals.h"
#include "platform/engine/Camera.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/engine/modifiers/ImmunityModifiers.h"
#include "skills/engine/modifiers/KnockModifiers.h"
#include "skills/engine/modifiers/ModifierEntity.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "skills/kinds/ModifierInfos.h"

namespace dungeon {

namespace {

using Keys = DungeonService::Keys;
using Self = MainCharacterResurrectionSuccessCmd;

constexpr const char* kSpawnClip = "Spawn";
// After the clip, before the hero may be hit again.
constexpr float kImmuneAfterSpawn = 3.0f;
// Added to the clip length in StandUp; the sum is the base for both the sound's delay and the
// length of the immunity.
constexpr float kSpawnClipTail = 0.25f;
// The sound plays this long before the immunity's clip time is over.
constexpr float kSoundLead = 0.35f;
// Counted from the start of Explosion, which Sequence launches one frame after the hero has stood
// up.
constexpr float kExplosionDelay = 0.32f;
// The knock-back's hit point sits this far on the hero's side of a monster.
constexpr float kHitPointOffset = 0.2f;

// A full shield of its own, not tied to a skill, flashing and without a
// looping effect.
class ResurrectionImmunity final : public skills::ImmuneModifier::ImmuneInfo {
public:
    // The duration is passed in because it depends on the length of the spawn clip, known only
    // once the hero's character has been asked; the other answers are fixed.
    explicit ResurrectionImmunity(float duration) : duration(duration) {}
    float SuccessRate() const override { return 1.0f; }
    float Duration() const override { return duration; }
    bool ShouldPlayLoopVfx() const override { return false; }
    bool ShouldPlayFlashVfx() const override { return true; }
    bool Physical() const override { return true; }
    bool Magical() const override { return true; }
    bool Pure() const override { return true; }
    bool IsLifeCycleDependOnParentSkill() const override { return false; }

private:
    float duration;
};

// The object may lack a camera component; the null then reaches the constructor's check, which
// reports it as "PopupCamera UI_1".
platform::engine::Camera* ResurrectionPopupCamera(const platform::inject::InjectionBinder& binder) {
    platform::engine::SceneObject& object = PopupCameraObject(*binder.Get<platform::engine::Scene>(),
                                                              *binder.Get<core::ResourcesLoader>(),
                                                              helpers::PopupCamera::UI_1);
    return object.GetComponent<platform::engine::Camera>();
}

// The config is optional: null travels through the services to ShakeCamera, which then does
// nothing.
const config::ShakeCameraConfig* ShakeConfigOf(const platform::inject::InjectionBinder& binder) {
    return binder.TryGet<config::ShakeCameraConfig>().get();
}

// The hero's parts the resurrection touches; any of them may be missing.
struct Hero {
    // Only the entity is required and throws when missing; the fighter world may be null. The
    // struct owns nothing, so its pointers are good only as long as the board's objects live.
    explicit Hero(DungeonService& board)
        : entity(board.GetEntry<core::Entity*>(Keys::MAIN_CHARACTER)),
          fighters(board.GetEntry<battle::FighterWorld*>(battle::FighterWorld::BLACKBOARD_KEY)) {
        core::NotNullReference::Check(entity, "MainCharacter");
    }

    template <class T>
    T* Get() const {
        return entity->GetComponent<T>();
    }
    // A non-null result also proves that the fighter world exists; KnockBackMonster relies on this
    // when it uses the fighters without a check of their own.
    skills::ModifierEntity* Modifiers() const { return fighters ? fighters->GetEntity(entity->Id()) : nullptr; }
    skills::Character* SkillCharacter() const {
        auto* skills = Get<skills::SkillComponent>();
        return skills ? &skills->Character() : nullptr;
    }
    // A fresh status, even over the death no other status may replace.
    void ResetStatus() const {
        // The status is assigned directly instead of going through ChangeStatus. Exit has to run
        // on the old status before it is replaced, and Enter on the new one once it is in place.
        // CurStatus must not be null here.
        auto* status = Get<battle::CharacterStatusComponent>();
        if (status == nullptr) return;
        status->CurStatus->Exit();
        status->CurStatus = std::make_unique<battle::DefaultStatus>();
        status->CurStatus->Enter();
    }
    void EnableStateMachine(bool enabled) const {
        if (auto* stateMachine = Get<battle::CharacterStateMachineComponent>()) stateMachine->SetEnable(enabled);
    }

    core::Entity* entity;
    battle::FighterWorld* fighters;
};

// A monster without cached template data or basic stats keeps the candidate's defaults, movable
// and clamped to the ground, so it can be pushed. Bosses are recognised by their tag alone,
// independent of that data.
Self::KnockBackCandidate CandidateOf(const core::Entity& monster, const skills::ModifierEntity& body) {
    Self::KnockBackCandidate candidate;
    candidate.x = body.Position().x;
    candidate.boss = monster.Tag() == battle::BattleUtils::BOSS_TAG;
    const auto* cached = monster.GetComponent<battle::CacheTemplateArgsComponent>();
    if (cached != nullptr && cached->args && cached->args->heroData) {
        if (const auto stats = cached->args->heroData->GetHeroBasicStats()) {
            candidate.movable = stats->movable;
            candidate.clampPositionToGround = stats->clampPositionToGround;
        }
    }
    return candidate;
}

// Runs after the explosion delay and therefore looks the hero up afresh instead of reusing the one
// from Sequence. The status is reset a second time before any early return, so whatever status the
// hero took on during the delay is dropped even when no monster can be pushed.
void KnockBackMonster(DungeonService& board) {
    const Hero hero(board);
    hero.ResetStatus();
    auto* world = board.GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD);
    skills::ModifierEntity* heroBody = hero.Modifiers();
    if (world == nullptr || heroBody == nullptr) return;
    const float centerX = heroBody->Position().x;
    for (core::Entity* monster : world->GroupManager().GetEntities(battle::BattleUtils::ENEMY_GROUP)) {
        if (!battle::BattleUtils::IsValidEntity(monster)) continue;
        skills::ModifierEntity* body = hero.fighters->GetEntity(monster->Id());
        skills::Character* character = body ? body->SkillCharacter() : nullptr;
        if (character == nullptr) continue;
        // The helper also returns true for a monster out of reach, so the distance test is needed
        // as well. With the hero at x 5 and a movable monster at x 8, the gap of 3 exceeds the
        // reach of 2, the distance stays 0 and the monster is skipped.
        float distanceX = 0.0f;
        int32_t direction = 0;
        if (!Self::IsAvailableToKnockBack(centerX, CandidateOf(*monster, *body), distanceX, direction) ||
            distanceX <= 0.0f)
            continue;
        // With the hero at x 5 and a monster at x 6, the distance is 1 and the direction -1: the
        // push covers 1.5 units in 0.3 s and the hit point lies at x 5.8, between the two.
        const Self::KnockBackPush push = Self::PushAt(distanceX);
        auto settings = std::make_unique<skills::DefaultKnockBackInfo>(
            1.0f, std::make_unique<skills::DefaultDashInfo>(push.distance, push.duration), 1.0f, false, false, false,
            false);
        skills::Vector3 hitPoint = body->Position();
        hitPoint.x += static_cast<float>(direction) * kHitPointOffset;
        character->AddModifier(
            std::make_shared<skills::KnockbackModifier>(std::move(settings), hitPoint, *heroBody, *body));
    }
}

// Both the shake data and the camera are looked up before anything changes; if either is missing
// there is no shake, and the caller goes on to the knock-back.
void ShakeCamera(DungeonService& board, const config::ShakeCameraConfig* shakeConfig) {
    const config::ShakeCameraData* shake =
        shakeConfig ? shakeConfig->GetConfig(config::ShakeCameraConfigId::Critical) : nullptr;
    auto* cameraEntity = board.GetEntry<core::Entity*>(Keys::ENTITY_CAMERA);
    auto* camera = cameraEntity ? cameraEntity->GetComponent<battle::CameraComponent>() : nullptr;
    if (shake == nullptr || camera == nullptr) return;
    camera->AddControl(std::make_unique<battle::ShakeCameraControl>(battle::CameraAccessLevel::God, *shake));
}

// A routine of its own, so that Sequence can restart the dungeon without waiting for the delay.
core::Routine Explosion(Self::Services services) {
    co_await core::WaitSeconds{kExplosionDelay};
    ShakeCamera(*services.board, services.shakeConfig);
    KnockBackMonster(*services.board);
}

// The time passed in already includes the tail after the clip. The manager is tested only after
// the wait, so without one the routine simply ends in silence.
core::Routine PlaySound(av::SoundManager* sounds, float time) {
    co_await core::WaitSeconds{time - kSoundLead};
    if (sounds != nullptr) sounds->PlaySfx(av::UISfx::RESURRECTION, false, false);
}

// Full health, a fresh status, "Spawn" and the shield; the clip time back.
float StandUp(const Self::Services& services, const Hero& hero) {
    if (auto* health = hero.Get<battle::HealthComponent>()) {
        // The death system would otherwise take the hero down again at its
        // next tick.
        health->ChangeToDeath(battle::DeathReason::Undifined);
        health->SetCurHealth(health->MaxHealth());
    }
    // 1.0 stands for the full health just set. It is dispatched even when the hero has no health
    // component.
    services.updateMainCharacterHealthSignal->Dispatch(1.0f);
    hero.ResetStatus();
    // The state machine stays off until Sequence switches it on again in the next frame, after
    // "Spawn" has been started.
    hero.EnableStateMachine(false);
    if (auto* events = hero.Get<battle::CharacterEventComponent>())
        events->characterEvent->NotifyResurrection(events, battle::EventArgs::Empty());
    skills::Character* character = hero.SkillCharacter();
    // With a spawn clip of 2 s this becomes 2.25 s: the sound plays after 1.9 s and the immunity
    // lasts 5.25 s. Without a skill character only the tail of 0.25 s remains.
    float clip = kSpawnClipTail;
    if (character != nullptr) {
        character->PlayAnimation(kSpawnClip);
        clip += character->AnimationDuration(kSpawnClip);
    }
    services.routines->StartCoroutine(PlaySound(services.sounds, clip), true);
    // The immunity needs both the hero's body in the fighter world and its skill character;
    // without either the hero stands up unprotected.
    if (skills::ModifierEntity* body = hero.Modifiers(); body != nullptr && character != nullptr) {
        character->AddModifier(std::make_shared<skills::ImmuneModifier>(
            std::make_unique<ResurrectionImmunity>(clip + kImmuneAfterSpawn), *body));
    }
    return clip;
}

// Needs the body, the path table and a spawning callback; without any one of them the effect is
// left out. The body's position is clamped to the ground first, so the effect appears there even
// if the body is above it.
void SpawnResurrectionEffect(const Self::Services& services, const Hero& hero) {
    skills::ModifierEntity* body = hero.Modifiers();
    if (body == nullptr || services.effectPaths == nullptr || !services.spawnEffect) return;
    const auto at = battle::BattleUtils::ClampPositionToGround(*services.board, body->Position());
    services.spawnEffect(services.effectPaths->GetEffectPath(skills::EffectPathIndex::Resurrection), at);
}

// The battle field's effects once its fighters are made.
std::function<void(const std::string&, platform::engine::Vector3)> EffectSpawning(
    const platform::inject::InjectionBinder& binder) {
    // The callback keeps its handle on the battle field and looks at the fighter parts on each
    // call, not when it is built. It can therefore be created before the fighters exist, and a
    // call that comes too early does nothing.
    return [field = binder.TryGet<BattleField>()](const std::string& path, platform::engine::Vector3 position) {
        if (!field || !field->fighterParts) return;
        field->fighterParts->Effects().SpawnEffect(path, position, [](bool, platform::engine::SceneObject*) {});
    };
}

// The services are taken by value because the routine outlives the call that starts it. World and
// dungeon are checked before StandUp, so a missing one throws before the hero has been changed.
core::Routine Sequence(Self::Services services) {
    DungeonService& board = *services.board;
    auto* world = board.GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD);
    auto* dungeon = board.GetEntry<Dungeon*>(Keys::DUNGEON_MONITOR);
    core::NotNullReference::Check(world, "EntityWorld");
    core::NotNullReference::Check(dungeon, "Dungeon");
    const Hero hero(board);
    StandUp(services, hero);
    // Everything below runs in the next frame. The hero's pointers are kept across this wait, so
    // the entity and the fighter world have to survive it.
    co_await core::WaitFrames{1};

    SpawnResurrectionEffect(services, hero);
    services.routines->StartCoroutine(Explosion(services), true);
    hero.EnableStateMachine(true);
    // Undoes the switch-off made when the hero died. The hero already has its health and fresh
    // status by now, so the systems do not find it dead on their first tick.
    SetDungeonSystemEnabled(*world, true);
    // The result of the failed stage is cleared before the restart, so the stage does not go on
    // with the old outcome.
    dungeon->ResetResult();
    dungeon->Restart();
    // The counterpart of the true that LoseBattleCmd dispatches; it comes after the restart, so
    // control returns to a dungeon that is already running.
    services.disableInputAndAiSignal->Dispatch(false);
    services.popupCamera->SetEnabled(true);
}

}  // namespace

// The first seven services are required. The check stops early without a metric, since the play
// state and the clock are used only by SendResurrectionMetric, which also returns at once in that
// case.
MainCharacterResurrectionSuccessCmd::MainCharacterResurrectionSuccessCmd(Services services) : services(services) {
    core::NotNullReference::Check(services.disableInputAndAiSignal, "DisableInputAndAiSignal");
    core::NotNullReference::Check(services.setEnableWarningMaskSignal, "SetEnableWarningMaskSignal");
    core::NotNullReference::Check(services.updateMainCharacterHealthSignal, "UpdateMainCharacterHealthSignal");
    core::NotNullReference::Check(services.board, "dungeonService");
    core::NotNullReference::Check(services.routines, "routineRunner");
    core::NotNullReference::Check(services.battleModeLogic, "battleModeLogic");
    core::NotNullReference::Check(services.popupCamera, "PopupCamera UI_1");
    if (services.metric == nullptr) return;
    core::NotNullReference::Check(services.playState, "GameStaticData");
    core::NotNullReference::Check(services.time, "TimeSource");
}

// The popup camera is resolved here, at construction, and not when the hero is resurrected.
// Services fetched with TryGet may be null.
MainCharacterResurrectionSuccessCmd::MainCharacterResurrectionSuccessCmd(const platform::inject::InjectionBinder& binder)
    : MainCharacterResurrectionSuccessCmd(Services{
          binder.Get<DisableInputAndAISignal>().get(), binder.Get<SetEnableWarningMaskSignal>().get(),
          binder.Get<UpdateMainCharacterHealthSignal>().get(), binder.Get<DungeonService>().get(),
          binder.Get<core::RoutineRunner>().get(), binder.Get<IBattleModeLogic>().get(),
          ResurrectionPopupCamera(binder), binder.TryGet<Metric>().get(), binder.TryGet<GameStaticData>().get(),
          binder.TryGet<platform::engine::TimeSource>().get(), binder.TryGet<av::SoundManager>().get(),
          ShakeConfigOf(binder), binder.TryGet<skills::HackToolsForEffector>().get(), EffectSpawning(binder)}) {}

void MainCharacterResurrectionSuccessCmd::Execute() {
    services.setEnableWarningMaskSignal->Dispatch(true);
    // The record is looked up and checked before the routine starts, so without one this throws
    // and the hero stays down.
    auto* record = services.board->GetEntry<DungeonDataManager*>(Keys::DUNGEON_DATA_MANAGER);
    core::NotNullReference::Check(record, "DungeonDataManager");
    record->ResurrectionSuccess();
    services.routines->StartCoroutine(Sequence(services), true);
    if (services.battleModeLogic->BattleMode() == config::BattleMode::Adventure) SendResurrectionMetric();
}

// Both outputs are reset first, so the caller gets defined values on every path. The reach
// includes its edge: with the centre at 5, a monster at 7 gives distance 2 and direction -1, one
// at 3 gives distance 2 and direction 1. The return value judges only the kind of monster.
bool MainCharacterResurrectionSuccessCmd::IsAvailableToKnockBack(float centerX, const KnockBackCandidate& target,
                                                                 float& distanceX, int32_t& direction) {
    distanceX = 0.0f;
    direction = 0;
    const float dx = std::fabs(target.x - centerX);
    if (dx <= distanceBeKnockback) {
        distanceX = dx;
        direction = centerX - target.x < 0.0f ? -1 : 1;
    }
    return target.movable && target.clampPositionToGround && !target.boss;
}

MainCharacterResurrectionSuccessCmd::KnockBackPush MainCharacterResurrectionSuccessCmd::PushAt(float distanceX) {
    const float remaining = distanceBeKnockback - distanceX;
    return {remaining + 0.5f, remaining * 0.2f * 0.5f + 0.2f};
}

void MainCharacterResurrectionSuccessCmd::SendResurrectionMetric() {
    if (services.metric == nullptr) return;
    // An exception from gathering or sending the data is logged and goes no further, so analytics
    // cannot break a resurrection whose routine has already been started.
    try {
        const auto configs = services.playState->GetConfigManager();
        core::NotNullReference::Check(configs.get(), "ConfigManager");
        const DefaultPlayerProgressionData data(services.battleModeLogic->MainCharacterData(),
                                                services.playState->GetCurrentAdventureDungeonEnter(),
                                                *configs->GetConfig<config::DungeonConfig>());
        services.metric->SendPlayerProgressionRessurectInDungeonMode(data);
        // One time stamp and one set of data serve both trackings, so they start at the same
        // moment. The first is the one MainCharacterDeathCmd looks for before it reports an
        // adventure death.
        const double now = services.time->ScaledSeconds();
        services.metric->StartTrackPlayerProgressionDieInDungeonMode(data, now);
        services.metric->StartTrackPlayerProgressionLoseDungeonMode(data, now);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

}  // namespace dungeon
