/*
 * Stages the boss's entrance as a camera flight with callbacks. Execute pauses input and the HUD
 * and hands the camera a control built by Create, with a single stop at the boss. Arriving plays
 * the entrance clip, the name popup and a delayed black mask; leaving hides the name and wakes the
 * boss; the end of the flight fades the mask out. The pause is lifted only by that last mask's
 * finish action, so whatever serves as showBlackMask has to call it. The boss is carried through
 * the callbacks as an id.
 */
#include "dungeon/commands/StartBossWarningEffectCmd.h"

#include <string>
#include <vector>

#include "av/sound/SoundManager.h"
#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/animation/CharacterStateMachine.h"
#include "battle/camera/CameraComponent.h"
#include "battle/camera/CinematicCameraControl.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/BlackBoard.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "core/routines/RoutineRunner.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/ui/screen/FighterReadouts.h"
#include "dungeon/signals/StageSignals.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/memory/RecycledCallable.h"
#include "platform/memory/SpareNames.h"

namespace dungeon {

namespace {

using Keys = battle::DungeonBlackBoardName;

// Made with the program, so that no boss entrance builds the path.
const std::string kWarningSoundPath(StartBossWarningEffectCmd::kWarningSound);

// The function is taken by value, so the coroutine's frame owns a copy during the wait. The mask
// goes from 0 to 1 here, and the one at the end of the flight goes back from 1 to 0.
core::Routine WaitThenShowBlackMask(std::function<void(ShowBlackMaskParameter)> showBlackMask, float delay,
                                    float duration) {
    co_await core::WaitSeconds{delay};
    showBlackMask(ShowBlackMaskParameter{duration, 0.0f, 1.0f, false, {}});
}

// Shows nothing but keeps the timing: the finish action still comes after the fade's duration, so
// the battle resumes even where no mask can be shown.
core::Routine BlackMaskFadeStandIn(ShowBlackMaskParameter parameter) {
    co_await core::WaitSeconds{parameter.duration};
    if (parameter.onFinishAction) parameter.onFinishAction();
}

std::function<void(ShowBlackMaskParameter)> BlackMaskOf(const platform::inject::InjectionBinder& binder,
                                                        core::RoutineRunner* routines) {
    if (auto signal = binder.TryGet<ShowBlackMaskPopupSignal>())
        return platform::memory::Recycled(
            [signal](ShowBlackMaskParameter parameter) { signal->Dispatch(std::move(parameter)); });
    // This runs while the Services are still being put together, ahead of the constructor's own
    // checks, so the pointer is tested before it is dereferenced.
    core::NotNullReference::Check(routines, "routineRunner");
    return StartBossWarningEffectCmd::BlackMaskStandIn(*routines);
}

// The first animation component of that kind on the fighter's model or below it.
template <class Animation>
Animation* AnimationOf(const core::Entity& entity) {
    const auto* mediator = entity.GetComponent<battle::CharacterMediatorComponent>();
    platform::engine::SceneObject* model = mediator != nullptr ? mediator->GetSceneObject() : nullptr;
    return model != nullptr ? platform::engine::FirstComponentInChildren<Animation>(*model) : nullptr;
}

// Plays the entrance clip once and then idles, on the model's skeleton or,
// without one, on its clips; false when the model has no clip of that name.
bool PlayEntrance(const core::Entity& boss, const std::string& name) {
    // A skeleton decides alone: if it lacks the clip the result is false, and the model's clip
    // animation is not tried.
    if (auto* skeleton = AnimationOf<platform::anim::SkeletonAnimation>(boss)) {
        const platform::anim::SkeletonClip* entrance = skeleton->Data().FindAnimation(name);
        if (entrance == nullptr) return false;
        skeleton->State().SetAnimation(0, name, false);
        // Idle is queued with the entrance's length as its delay: after a 2 second entrance it
        // starts at 2 seconds and then loops.
        skeleton->State().AddAnimation(0, "Idle", true, entrance->duration);
        return true;
    }
    auto* clips = AnimationOf<platform::anim::ClipAnimation>(boss);
    // Tested before Stop, so a missing clip leaves the running animation alone.
    if (clips == nullptr || clips->State(name) == nullptr) return false;
    clips->Stop(name);  // from its start, even when the boss was casting it
    clips->Play(name);
    clips->PlayQueued("Idle");
    return true;
}

// The boss, found again by its id: it may leave the battle while the camera flies.
core::Entity* BossOf(core::EntityWorld* world, int32_t bossId) {
    return world != nullptr ? world->GetEntity(bossId) : nullptr;
}

// Null when the world, the boss or the component is missing, so the callbacks can skip a boss that
// has left.
battle::CharacterStateMachineComponent* BossStateMachine(core::EntityWorld* world, int32_t bossId) {
    core::Entity* boss = BossOf(world, bossId);
    return boss != nullptr ? boss->GetComponent<battle::CharacterStateMachineComponent>() : nullptr;
}

}  // namespace

StartBossWarningEffectCmd::StartBossWarningEffectCmd(Services services) : services(std::move(services)) {
    core::NotNullReference::Check(this->services.disableInputAndAiSignal, "DisableInputAndAiSignal");
    core::NotNullReference::Check(this->services.showBossNamePopupSignal, "ShowBossNamePopupSignal");
    core::NotNullReference::Check(this->services.hideBossNamePopupSignal, "HideBossNamePopupSignal");
    // showBlackMask is a function object and not a pointer, so its address stands in for the check
    // when it is callable, and null when it is empty.
    core::NotNullReference::Check(this->services.showBlackMask ? &this->services.showBlackMask : nullptr,
                                  "ShowBlackMaskPopupSignal");
    core::NotNullReference::Check(this->services.board, "dungeonService");
    core::NotNullReference::Check(this->services.routines, "routineRunner");
}

StartBossWarningEffectCmd::StartBossWarningEffectCmd(const platform::inject::InjectionBinder& binder)
    : StartBossWarningEffectCmd(Services{
          binder.Get<DisableInputAndAISignal>().get(), binder.Get<ShowBossNamePopupSignal>().get(),
          binder.Get<HideBossNamePopupSignal>().get(), BlackMaskOf(binder, binder.Get<core::RoutineRunner>().get()),
          binder.Get<core::BlackBoard>().get(), binder.Get<core::RoutineRunner>().get(), PopupServices::Of(binder),
          [&binder] {
              const auto tuned = binder.TryGet<BossWarningEffectEditor>();
              return tuned ? *tuned : BossWarningEffectEditor{};
          }(),
          binder.TryGet<av::SoundManager>().get()}) {}

void StartBossWarningEffectCmd::Execute(core::Entity* target) {
    core::NotNullReference::Check(target, "target");
    auto* cameraEntity = services.board->GetEntry<core::Entity*>(Keys::ENTITY_CAMERA);
    core::NotNullReference::Check(cameraEntity, "camera");
    auto* camera = cameraEntity->GetComponent<battle::CameraComponent>();
    core::NotNullReference::Check(camera, "CameraComponent");
    // Comes after the checks above, so a null target or a missing camera component throws while
    // the battle is still running. The control is added next, because its last callback is what
    // ends this pause.
    PauseAll(true);
    camera->AddControl(Create(*target));
    // Without a sound manager both the warning and the change of music are skipped; the flight
    // does not depend on them.
    if (services.sounds) {
        services.sounds->PlayGamSfx(av::SoundGroup::FX, kWarningSoundPath, 1.0f, true);
        services.sounds->playMusic(av::MusicScene::BOSS_BATTLE, kBossMusicFadeSeconds);
    }
}

// Builds the flight but starts nothing: the boss and the popups are touched only when the camera
// control calls back. The command must be owned by a shared pointer, because the callbacks hold
// it.
std::unique_ptr<battle::CinematicCameraControl> StartBossWarningEffectCmd::Create(core::Entity& boss) {
    const BossWarningEffectEditor& settings = services.settings;
    const std::string name = FighterDisplayName(boss);
    core::DLog::Log(name);

    const auto* mediator = boss.GetComponent<battle::CharacterMediatorComponent>();
    // A boss without a mediator is taken to stand at the zero vector, which is then clamped to the
    // ground like any other position.
    platform::engine::Vector3 targetPoint = battle::BattleUtils::ClampPositionToGround(
        *services.board, mediator != nullptr ? mediator->Position() : platform::engine::Vector3{});
    // Added after the clamp, so the camera aims at a fixed height over the ground even when the
    // boss is in the air.
    targetPoint.y += TARGET_HEIGHT;
    const float hold = HoldTime(name);

    auto* cameraEntity = services.board->GetEntry<core::Entity*>(Keys::ENTITY_CAMERA);
    auto* camera = cameraEntity != nullptr ? cameraEntity->GetComponent<battle::CameraComponent>() : nullptr;
    core::NotNullReference::Check(camera != nullptr ? camera->camera : nullptr, "Camera");

    // The callbacks hold the command, whose services they use: the cinematic
    // copies them as it plays, and each copy (like the command's black mask)
    // takes the memory of an ended callback of its size.
    auto* world = services.board->GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD);
    const int32_t bossId = boss.Id();
    // name ends with this function while the callback runs later, so the captured view has to
    // point at text that lasts.
    const std::string_view bossName = platform::memory::LastingText(name);
    auto self = std::static_pointer_cast<StartBossWarningEffectCmd>(shared_from_this());
    auto onReached = platform::memory::Recycled([self, world, bossId, bossName]() {
        const Services& s = self->services;
        // The state machine is switched off before the entrance starts, so it cannot replace the
        // clip with one of its own; onLeft switches it on again.
        if (auto* stateMachine = BossStateMachine(world, bossId)) stateMachine->SetEnable(false);
        core::Entity* found = BossOf(world, bossId);
        // A boss that has left or has no such clip only logs an error. The name popup and the mask
        // still follow, so the sequence runs to its end.
        if (found == nullptr || !PlayEntrance(*found, s.settings.BOSS_ANIMATION_NAME))
            core::DLog::LogError(std::string(kAnimationNotFound) + s.settings.BOSS_ANIMATION_NAME);
        s.showBossNamePopupSignal->Dispatch(std::string(bossName), s.settings.DELAY_SHOW_BOSS_NAME_WHEN_CAEMRA_REACHED_TARGET);
        // The callback cannot wait, so the delay runs in a routine of its own. It counts from the
        // camera's arrival, as the name popup's delay does.
        s.routines->StartCoroutine(WaitThenShowBlackMask(s.showBlackMask,
                                                         s.settings.DELAY_SHOW_BLACKMASK_WHEN_CAMERA_REACHED_TARGET,
                                                         s.settings.SHOW_BLACK_MASK_DURATION),
                                   true);
    });
    auto onLeft = platform::memory::Recycled([self, world, bossId]() {
        // The popup is hidden whether or not the boss is still there; only waking it needs the
        // boss.
        self->services.hideBossNamePopupSignal->Dispatch();
        if (auto* stateMachine = BossStateMachine(world, bossId)) stateMachine->SetEnable(true);
    });
    battle::CinematicStops targets;
    targets.emplace_back(*camera->camera, targetPoint, settings.MOVE_CAMERA_TO_BOSS_DURATION, hold, 1.0f,
                         platform::tween::EaseType::EaseOut, std::move(onReached), std::move(onLeft));
    auto onFinished = platform::memory::Recycled([self]() {
        // Input and HUD come back when this fade has finished, not when the camera arrives back.
        // The finish action holds the command too, so it lives until then.
        self->services.showBlackMask(ShowBlackMaskParameter{self->services.settings.HIDE_BLACK_MASK_DURATION, 1.0f, 0.0f,
                                                            true, platform::memory::Recycled([self] { self->PauseAll(false); })});
    });
    return std::make_unique<battle::CinematicCameraControl>(
        battle::CameraAccessLevel::God, std::move(targets), settings.MOVE_CAMERA_BACK_TO_MAIN_CHARACTER_DURATION,
        platform::tween::EaseType::EaseOut, std::move(onFinished), 1);
}

float StartBossWarningEffectCmd::HoldTime(const std::string& bossName) const {
    // The whole display name is compared, case included; any other name gets the normal hold.
    return bossName == kBossWithLongHold ? services.settings.HELlMAG_HOLD_CAMERA_DURATION
                                         : services.settings.HOLD_CAMERA_DURATION;
}

std::function<void(ShowBlackMaskParameter)> StartBossWarningEffectCmd::BlackMaskStandIn(core::RoutineRunner& routines) {
    // Captures the runner by reference, so the runner must outlive the returned function.
    return [&routines](ShowBlackMaskParameter parameter) {
        routines.StartCoroutine(BlackMaskFadeStandIn(std::move(parameter)), true);
    };
}

void StartBossWarningEffectCmd::PauseAll(bool pause) {
    // One flag drives both in opposite directions: pausing passes false to the HUD's camera and
    // true to the signal that disables input and AI.
    SetPopupCameraActive(services.popups, helpers::PopupCamera::UI_1, !pause);
    services.disableInputAndAiSignal->Dispatch(pause);
}

}  // namespace dungeon
