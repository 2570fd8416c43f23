/*
 * Plays the ending of a stage that ran out of time, as one routine on the RoutineRunner. Execute
 * reads the settings and starts the routine, which freezes the hero, the dungeon systems and the
 * input, holds a slow-motion request for a while and finally dispatches the lose signal. World and
 * hero come from the blackboard when the routine runs, not when the command is built.
 */
#include "dungeon/commands/DungeonLoseByTimeCmd.h"

#include "battle/DungeonLoseReason.h"
#include "battle/animation/CharacterStateMachine.h"
#include "battle/control/Animation.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/templates/CharacterControlsComponent.h"
#include "core/NotNullReference.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "core/routines/RoutineRunner.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/commands/BattleSystemsSwitch.h"
#include "dungeon/context/TimeScaleRequests.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DeathSignals.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

namespace {

void StopHeroWhereItStands(core::Entity& hero) {
    // Either component may be missing, and the controls may have no animation; the hero then skips
    // just that step.
    if (auto* stateMachine = hero.GetComponent<battle::CharacterStateMachineComponent>()) stateMachine->SetEnable(false);
    if (auto* controls = hero.GetComponent<battle::CharacterControlsComponent>(); controls && controls->animation)
        controls->animation->PlayStun();
}

// Both parameters are taken by value, so the coroutine frame keeps its own copies across the waits
// and does not depend on the command staying alive.
core::Routine PlayTimeOutEnding(DungeonLoseByTimeCmd::Services services, DungeonLoseByTimeEffectEditor settings) {
    DungeonService& board = *services.board;
    auto* world = board.GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD);
    // Checked before anything is changed: without a world the routine throws while the hero and
    // the input are still as they were.
    core::NotNullReference::Check(world, "EntityWorld");
    if (auto* hero = board.GetEntry<core::Entity*>(DungeonService::Keys::MAIN_CHARACTER)) StopHeroWhereItStands(*hero);
    SetDungeonSystemEnabled(*world, false);
    if (auto* input = world->SystemManager().GetSystem<battle::UniversalInputSystem>()) input->enableUpdate = false;

    {
        // Ends with this block, or with the routine when a scene clear stops it.
        TimeScaleRequests::Scope slowMotion = services.timeScale->Request(settings.SCALE_TIME);
        // The wait runs in slowed time: with the initial values, 0.4 game seconds at scale 0.3
        // last about 1.33 real seconds. The request must be released before the next wait, or that
        // one would be stretched too.
        co_await core::WaitSeconds{settings.SCALE_TIME_DURATION};
    }
    co_await core::WaitSeconds{settings.DELAY_AFTER_RESUME_SCALE};
    services.showDungeonLosePopupSignal->Dispatch(battle::DungeonLoseReason::OutOfTime);
}

}  // namespace

DungeonLoseByTimeCmd::DungeonLoseByTimeCmd(Services services) : services(services) {
    core::NotNullReference::Check(services.showDungeonLosePopupSignal, "ShowDungeonLosePopupSignal");
    core::NotNullReference::Check(services.board, "dungeonService");
    core::NotNullReference::Check(services.timeScale, "TimeScaleRequests");
    core::NotNullReference::Check(services.routines, "routineRunner");
}

DungeonLoseByTimeCmd::DungeonLoseByTimeCmd(const platform::inject::InjectionBinder& binder)
    : DungeonLoseByTimeCmd(Services{
          binder.Get<LoseBattleSignal>().get(), binder.Get<DungeonService>().get(),
          binder.Get<TimeScaleRequests>().get(), binder.Get<core::RoutineRunner>().get(),
          [resources = binder.Get<core::ResourcesLoader>()] { return DungeonLoseByTimeEffectEditor::Load(*resources); }}) {}

void DungeonLoseByTimeCmd::Execute() {
    // Read before the routine starts, so a setting that is not a number throws out of Execute and
    // no ending begins.
    const DungeonLoseByTimeEffectEditor settings = services.settings ? services.settings() : DungeonLoseByTimeEffectEditor{};
    services.routines->StartCoroutine(PlayTimeOutEnding(services, settings), true);
}

}  // namespace dungeon
