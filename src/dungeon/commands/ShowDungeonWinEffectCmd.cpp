/*
 * Plays the victory as a chain of coroutines. Execute keeps the cinematic data and starts
 * WinEffect, which goes from slow motion through the HUD and the camera to the win popup and then
 * starts PlayVictory, which in turn starts one PlayVictoryPose for each ally. Every routine holds
 * a shared pointer to the command, so its services and settings outlive the waits. Each wait is
 * followed by a BattleGone check before the board, the run or the world is touched again, and a
 * new wait needs the same.
 */
#include "dungeon/commands/ShowDungeonWinEffectCmd.h"

#include <vector>

#include "av/sound/SoundManager.h"
#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/animation/CharacterStateMachine.h"
#include "battle/control/HeroStateMachine.h"
#include "battle/camera/CameraComponent.h"
#include "battle/camera/ZoomCameraControlData.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "config/economy/collection/MemoryShardConfig.h"
#include "core/BlackBoard.h"
#include "core/NotNullReference.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "core/routines/RoutineRunner.h"
#include "core/routines/Routines.h"
#include "dungeon/context/TimeScaleRequests.h"
#include "dungeon/ports/TutorialManager.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/run/DungeonWinCinematicData.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/camera/Camera2D.h"
#include "platform/camera/Camera2DNumericBoundaries.h"
#include "platform/camera/CameraWindowData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

namespace {

using Keys = battle::DungeonBlackBoardName;

// Null when the entity has no mediator or the mediator has no model; the helpers below pass that
// null on, so their callers test one pointer.
platform::engine::SceneObject* ModelOf(const core::Entity& entity) {
    const auto* mediator = entity.GetComponent<battle::CharacterMediatorComponent>();
    return mediator != nullptr ? mediator->GetSceneObject() : nullptr;
}

// The clip animation on the fighter's model or below it.
platform::anim::ClipAnimation* ClipAnimationOf(const core::Entity& entity) {
    platform::engine::SceneObject* model = ModelOf(entity);
    if (model == nullptr) return nullptr;
    // The handles in this list end with the function and only a raw pointer goes out, so it must
    // not be kept across a wait. PlayVictoryPose looks the animation up again for that reason.
    const auto found = platform::engine::ComponentsInChildren<platform::anim::ClipAnimation>(*model);
    return found.empty() ? nullptr : found.front().get();
}

void PlayIdle(const core::Entity& hero) {
    if (auto* animation = ClipAnimationOf(hero)) animation->Play("Idle");
}

battle::CameraComponent* BattleCameraOf(const core::BlackBoard& board) {
    auto* entity = board.GetEntry<core::Entity*>(Keys::ENTITY_CAMERA);
    return entity != nullptr ? entity->GetComponent<battle::CameraComponent>() : nullptr;
}

// Takes the fighter's id and not a pointer, because the entity can leave the world between the
// start of the pose and its end.
core::Routine PlayVictoryPose(std::shared_ptr<ShowDungeonWinEffectCmd> self, core::EntityWorld* world,
                              int32_t entityId) {
    core::Entity* entity = world->GetEntity(entityId);
    if (entity == nullptr) co_return;
    // The AI goes off before the clip is looked for, so a fighter without a "Victory" clip stops
    // acting too. Nothing in this routine switches it on again.
    if (auto* ai = entity->GetComponent<battle::NewMonsterAIComponent>()) ai->SetEnable(false);
    platform::anim::ClipAnimation* animation = ClipAnimationOf(*entity);
    const platform::anim::ClipState* victory = animation != nullptr ? animation->State("Victory") : nullptr;
    if (victory == nullptr) co_return;
    animation->Play("Victory");
    // The length is read before the routine suspends, and the clip pointer is not used after the
    // wait.
    co_await core::WaitSeconds{victory->Length()};
    if (self->BattleGone()) co_return;
    // The fighter may have left meanwhile.
    if (core::Entity* still = world->GetEntity(entityId))
        if (auto* clips = ClipAnimationOf(*still)) clips->Play("Idle");
}

core::Routine PlayVictory(std::shared_ptr<ShowDungeonWinEffectCmd> self, core::EntityWorld* world,
                          core::RoutineRunner* routines) {
    co_await core::WaitSeconds{ShowDungeonWinEffectCmd::DELAY_PLAY_VICTORY};
    if (self->BattleGone()) co_return;
    std::vector<int32_t> allies;
    // The ids are gathered first and the poses started afterwards, so nothing a pose does to the
    // group can disturb this loop.
    for (core::Entity* entity : world->GroupManager().GetEntities(battle::BattleUtils::ALLIANCE_GROUP))
        if (entity != nullptr) allies.push_back(entity->Id());
    for (int32_t id : allies) routines->StartCoroutine(PlayVictoryPose(self, world, id), true);
}

// Both pointers are taken by value, so the coroutine's frame owns them. The references below point
// into the command and hold because self lives as long as the routine.
core::Routine WinEffect(std::shared_ptr<ShowDungeonWinEffectCmd> self, std::shared_ptr<DungeonWinParameter> parameter) {
    const auto& services = self->GetServices();
    const DungeonWinEffectEditor& settings = services.settings;
    const DungeonWinCinematicData& cinematic = self->CinematicData();
    core::BlackBoard& board = *services.board;
    auto* run = board.GetEntry<DungeonDataManager*>(Keys::DUNGEON_DATA_MANAGER);
    // Checked before the input goes off, so a null run record ends the effect with the controls
    // untouched.
    core::NotNullReference::Check(run, "DungeonDataManager");
    services.disableInputAndAiSignal->Dispatch(true);

    // Three outcomes: with the run's flag off there is neither slow motion nor win sound here;
    // with the flag on but the cinematic's off, only the sound plays; with both on, time slows
    // first and the sound follows once the slow motion is over.
    if (run->IsEnableSlowMotionWhenWin()) {
        if (!cinematic.enableSlowMotion) {
            self->PlayWinSound();
        } else {
            {
                // Ends with this block, or with the routine when a scene clear stops it.
                TimeScaleRequests::Scope slowMotion = services.timeScale->Request(settings.SCALE_TIME);
                co_await core::WaitSeconds{settings.SCALE_TIME_DURATION};
            }
            if (self->BattleGone()) co_return;
            self->PlayWinSound();
            // The slow-motion request ended with the block above, so this delay does not run under
            // it.
            co_await core::WaitSeconds{settings.DELAY_AFTER_RESUME_SCALE};
            if (self->BattleGone()) co_return;
            if (cinematic.playAnimationIdle)
                if (auto* hero = board.GetEntry<core::Entity*>(Keys::MAIN_CHARACTER)) PlayIdle(*hero);
        }
    }
    // The shard info is copied into an object of its own, so listeners can keep it apart from the
    // parameter. A null parameter is allowed and just skips this step.
    if (parameter && parameter->memoryShardInfo)
        services.showDropMemoryShardEffectSignal->Dispatch(
            std::make_shared<const config::MemoryShardInfo>(*parameter->memoryShardInfo));

    // The flag is read before the first wait, so a run that does not hold the input back loses no
    // frame here. Inside the loop BattleGone comes before the flag is read again, so run is not
    // used once the battle has gone.
    while (run->IsDelayReEnableInputWhenWill()) {
        co_await core::WaitFrames{1};
        if (self->BattleGone()) co_return;
    }
    self->DisableUI(true);
    if (services.tutorial != nullptr) services.tutorial->Dispatch(TutorialKey::FINISH_EFFECT_DUNGEON_WIN);

    while (run->IsDelayShowUIWinUntilRelease()) {
        co_await core::WaitFrames{1};
        if (self->BattleGone()) co_return;
    }
    if (auto* camera = BattleCameraOf(board))
        if (auto* window = camera->CameraWindowData()) {
            window->width = 1.0f;
            window->height = 1.0f;
            window->enabled = false;
        }
    // Fetched after the polling loops and not used past the next wait, so the pointer is never
    // carried over a frame.
    auto* hero = board.GetEntry<core::Entity*>(Keys::MAIN_CHARACTER);
    // Comes before ZoomCamera, which disables this same state machine component. A hero in "Die"
    // keeps that state instead of standing up to idle.
    if (hero != nullptr)
        if (auto* stateMachine = hero->GetComponent<battle::CharacterStateMachineComponent>();
            stateMachine != nullptr && stateMachine->GetCurrentStateName() != "Die")
            stateMachine->heroStateMachine->ChangeToIdleState();
    // Leaving here skips the zoom, the popup and the poses, but the camera window and the hero's
    // state have already changed.
    if (!cinematic.enableShowWinPopup) co_return;
    if (hero != nullptr) self->ZoomCamera(*hero);
    // One frame passes between starting the zoom and opening the popup.
    co_await core::WaitFrames{1};
    if (self->BattleGone()) co_return;

    self->ShowWinPopup(parameter);
    // Started after the popup's dispatch, so the delay inside PlayVictory counts from the popup.
    // Without an entity world there are no poses, and the popup still shows.
    if (cinematic.enableShowWinAnimation)
        if (auto* world = board.GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD))
            services.routines->StartCoroutine(PlayVictory(self, world, services.routines), true);
}

}  // namespace

// battleBound is set from the member, since the parameter has already been moved from; this relies
// on services being declared before it. The flag is needed because an empty weak pointer also
// counts as expired: without it, a command made with no battle would report BattleGone at once and
// stop at its first wait.
ShowDungeonWinEffectCmd::ShowDungeonWinEffectCmd(Services services)
    : services(std::move(services)), battleBound(!this->services.battleField.expired()) {
    core::NotNullReference::Check(this->services.disableInputAndAiSignal, "DisableInputAndAiSignal");
    core::NotNullReference::Check(this->services.showDropMemoryShardEffectSignal, "ShowDropMemoryShardEffectSignal");
    core::NotNullReference::Check(this->services.showDungeonWinPopupSignal, "ShowDungeonWinPopupSignal");
    core::NotNullReference::Check(this->services.timeScale, "TimeScaleRequests");
    core::NotNullReference::Check(this->services.board, "dungeonService");
    core::NotNullReference::Check(this->services.routines, "routineRunner");
}

// The battle field is kept only as a weak pointer, so the command does not prolong the battle. The
// other services are raw pointers taken from temporary handles and must be kept alive elsewhere
// while the command uses them.
ShowDungeonWinEffectCmd::ShowDungeonWinEffectCmd(const platform::inject::InjectionBinder& binder)
    : ShowDungeonWinEffectCmd(Services{
          binder.Get<DisableInputAndAISignal>().get(), binder.Get<ShowDropMemoryShardEffectSignal>().get(),
          binder.Get<ShowDungeonWinPopupSignal>().get(), binder.Get<TimeScaleRequests>().get(),
          binder.Get<core::BlackBoard>().get(), binder.Get<core::RoutineRunner>().get(),
          binder.TryGet<TutorialManager>().get(), binder.TryGet<av::SoundManager>().get(), PopupServices::Of(binder),
          [&binder] {
              const auto tuned = binder.TryGet<DungeonWinEffectEditor>();
              return tuned ? *tuned : DungeonWinEffectEditor{};
          }(),
          binder.TryGet<BattleField>()}) {}

void ShowDungeonWinEffectCmd::Execute(std::shared_ptr<DungeonWinParameter> parameter,
                                      std::shared_ptr<const DungeonWinCinematicData> cinematic) {
    // CinematicData() dereferences the pointer without a test, so a null one has to be refused
    // before it is stored.
    core::NotNullReference::Check(cinematic.get(), "CinematicData");
    cinematicData = std::move(cinematic);
    // shared_from_this needs the command to be owned by a shared pointer already; one created on
    // the stack cannot be executed.
    services.routines->StartCoroutine(
        WinEffect(std::static_pointer_cast<ShowDungeonWinEffectCmd>(shared_from_this()), std::move(parameter)), true);
}

void ShowDungeonWinEffectCmd::ZoomCamera(core::Entity& hero) {
    const core::BlackBoard& board = *services.board;
    // The move is stopped before the component is disabled, and only then is the hero put on the
    // ground, so a win in mid-air does not leave the hero hanging there.
    if (auto* movement = hero.GetComponent<battle::MovementComponent>()) {
        movement->ForceStopMove();
        movement->SetEnable(false);
    }
    if (auto* mediator = hero.GetComponent<battle::CharacterMediatorComponent>())
        mediator->SetPosition(battle::BattleUtils::ClampPositionToGround(board, mediator->Position()));
    if (auto* stateMachine = hero.GetComponent<battle::CharacterStateMachineComponent>()) stateMachine->SetEnable(false);
    // Held attack and run inputs are released here, before the validator below refuses new input.
    if (auto* input = hero.GetComponent<battle::CharacterInputComponent>(); input != nullptr && input->characterInput) {
        input->characterInput->ReleaseInputAttack();
        input->characterInput->ReleaseRunInput();
    }
    if (auto* validator = hero.GetComponent<battle::InputValidatorComponent>()) validator->enableInput = false;
    if (cinematicData->playAnimationIdle)
        if (platform::engine::SceneObject* model = ModelOf(hero))
            if (auto* animation = model->GetComponent<platform::anim::ClipAnimation>()) animation->Play("Idle");

    battle::CameraComponent* camera = BattleCameraOf(board);
    if (camera == nullptr || camera->camera == nullptr) return;
    platform::camera::Camera2D* follow = camera->Camera2D();
    platform::engine::Transform& transform = camera->camera->Owner().GetTransform();
    // Centring may move the camera on every axis, so its height is saved here and put back
    // afterwards. With a height of 3, a centring that ends at y 5 is set back to 3, while the new
    // x stays.
    const float height = transform.LocalPosition().y;
    follow->horizontalFollowSmoothness = services.settings.CAMERA_HORIZONTAL_FOLLOW_SMOOTNESS;
    // The right boundary and the x offset are changed before CenterOnTargets, so the centring
    // already works with both.
    if (auto* bounds = camera->Camera2DNumericBoundaries()) bounds->useRightBoundary = false;
    follow->overallOffset.x = services.settings.CAMERA_OVERALL_OFFSET_X;
    follow->CenterOnTargets();
    platform::engine::Vector3 position = transform.LocalPosition();
    position.y = height;
    transform.SetLocalPosition(position);
    // Set only after the centring and the restored height, so the vertical shift is left to the
    // camera's following and is not part of the jump.
    follow->overallOffset.y = ZOOM_OVERALL_OFFSET_Y;
    camera->AddControl(std::make_unique<battle::ZoomCameraControlData>(
        battle::CameraAccessLevel::Manual, services.settings.ZOOM_AMOUNT, services.settings.ZOOM_DURATION,
        platform::tween::EaseType::Linear, std::function<void()>{}, [] {}));
}

void ShowDungeonWinEffectCmd::ShowWinPopup(std::shared_ptr<DungeonWinParameter> parameter) {
    services.showDungeonWinPopupSignal->Dispatch(std::move(parameter));
}

void ShowDungeonWinEffectCmd::DisableUI(bool disable) {
    // The flag is inverted, since the helper takes whether the camera is active: DisableUI(true)
    // passes false.
    SetPopupCameraActive(services.popups, helpers::PopupCamera::UI_1, !disable);
}

void ShowDungeonWinEffectCmd::PlayWinSound() {
    if (services.sounds != nullptr) services.sounds->PlaySfx(av::UISfx::DUNGEON_WIN);
}

}  // namespace dungeon
