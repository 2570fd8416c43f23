/*
 * Starts the death sequence as a routine and reports the death to analytics from the same call.
 * The routine first brings the hero and the dungeon to a halt, then waits out the slow motion and
 * a delay, and finally dispatches the signal that asks about a resurrection. The metric is sent by
 * Execute itself and does not wait for those delays. Services and settings are copied into the
 * routine, so it does not depend on the command object while it is suspended.
 */
#include "dungeon/death/MainCharacterDeathCmd.h"

#include <limits>
#include <memory>
#include <string>

#include "battle/animation/CharacterEvent.h"
#include "battle/damage/CharacterStatus.h"
#include "battle/damage/HealthComponent.h"
#include "battle/input/CharacterInputComponent.h"
#include "core/NotNullReference.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "core/routines/RoutineRunner.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/commands/BattleSystemsSwitch.h"
#include "dungeon/commands/CinematicEditorComponents.h"
#include "dungeon/context/TimeScaleRequests.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DeathSignals.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

namespace {

// The death system removes a fighter once its death has run out; the hero
// stays down instead until it is resurrected or the battle ends.
void KeepTheBodyDown(core::Entity& hero) {
    auto* status = hero.GetComponent<battle::CharacterStatusComponent>();
    if (status == nullptr) return;
    // A hero already in a death status keeps its reason; in any other status the reason becomes
    // Normally. The reason is read while the new status is being built, before ChangeStatus gets
    // to replace the old one.
    const auto* death = dynamic_cast<const battle::DeathStatus*>(status->CurStatus.get());
    status->ChangeStatus(std::make_unique<battle::DeathStatus>(death ? death->Reason() : battle::DeathReason::Normally,
                                                               std::numeric_limits<float>::infinity()));
}

// The world is required and checked before the hero is touched, while a missing hero or component
// only skips its own step. The systems are switched off last, after the input release, the death
// event and the endless status.
void StopTheFallenHero(DungeonService& board) {
    auto* world = board.GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD);
    core::NotNullReference::Check(world, "EntityWorld");
    if (auto* hero = board.GetEntry<core::Entity*>(DungeonService::Keys::MAIN_CHARACTER)) {
        if (auto* input = hero->GetComponent<battle::CharacterInputComponent>(); input && input->characterInput)
            input->characterInput->ReleaseAllInput();
        if (auto* events = hero->GetComponent<battle::CharacterEventComponent>()) events->NotifyDeath();
        KeepTheBodyDown(*hero);
    }
    SetDungeonSystemEnabled(*world, false);
}

core::Routine PlayDeath(MainCharacterDeathCmd::Services services, CharacterDeathEffectEditor settings) {
    StopTheFallenHero(*services.board);
    {
        // Ends with this block, or with the routine when a scene clear stops it.
        TimeScaleRequests::Scope slowMotion = services.timeScale->Request(settings.SCALE_TIME);
        co_await core::WaitSeconds{settings.SCALE_TIME_DURATION};
    }
    // By now the request has been released, so this delay is no longer slowed by it.
    co_await core::WaitSeconds{settings.DELAY_AFTER_RESUME_SCALE};
    services.checkDungeonCanResurrectionSignal->Dispatch();
}

// Gives an empty name when the hero or its health component is missing, so the metric is still
// sent in that case.
std::string LastAttackerOf(DungeonService& board) {
    const auto* hero = board.GetEntry<core::Entity*>(DungeonService::Keys::MAIN_CHARACTER);
    const auto* health = hero ? hero->GetComponent<battle::HealthComponent>() : nullptr;
    return health ? health->LastAttacker : std::string();
}

}  // namespace

MainCharacterDeathCmd::MainCharacterDeathCmd(Services services) : services(services) {
    core::NotNullReference::Check(services.checkDungeonCanResurrectionSignal, "CheckDungeonCanResurrectionSignal");
    core::NotNullReference::Check(services.setEnableWarningMaskSignal, "SetEnableWarningMaskSignal");
    core::NotNullReference::Check(services.board, "dungeonService");
    core::NotNullReference::Check(services.timeScale, "TimeScaleRequests");
    core::NotNullReference::Check(services.routines, "routineRunner");
    core::NotNullReference::Check(services.battleModeLogic, "battleModeLogic");
    // The clock is required only together with a metric, because SendDeathMetric returns before
    // reading the time when there is none.
    if (services.metric != nullptr) core::NotNullReference::Check(services.time, "TimeSource");
}

// Metric and clock come through TryGet and may be absent. The settings callback holds on to the
// resources loader, so it can load the settings again at each death.
MainCharacterDeathCmd::MainCharacterDeathCmd(const platform::inject::InjectionBinder& binder)
    : MainCharacterDeathCmd(Services{
          binder.Get<CheckDungeonCanResurrectionSignal>().get(), binder.Get<SetEnableWarningMaskSignal>().get(),
          binder.Get<DungeonService>().get(), binder.Get<TimeScaleRequests>().get(),
          binder.Get<core::RoutineRunner>().get(), binder.Get<IBattleModeLogic>().get(), binder.TryGet<Metric>().get(),
          binder.TryGet<platform::engine::TimeSource>().get(),
          [resources = binder.Get<core::ResourcesLoader>()] { return LoadCharacterDeathEffectEditor(*resources); }}) {}

void MainCharacterDeathCmd::Execute() {
    services.setEnableWarningMaskSignal->Dispatch(false);
    const CharacterDeathEffectEditor settings = services.settings ? services.settings() : CharacterDeathEffectEditor{};
    // The settings are read once per death and passed by value, so both waits and the time scale
    // of one sequence come from the same reading.
    services.routines->StartCoroutine(PlayDeath(services, settings), true);
    SendDeathMetric();
}

void MainCharacterDeathCmd::SendDeathMetric() {
    if (services.metric == nullptr) return;
    Metric& metric = *services.metric;
    const double now = services.time->ScaledSeconds();
    // Modes other than these two send nothing.
    switch (services.battleModeLogic->BattleMode()) {
        case config::BattleMode::Adventure:
            // Ending the tracking with the current time comes before sending. A successful
            // adventure resurrection starts the tracking again, which lets the next death of the
            // same run be reported too.
            if (!metric.IsTrackingPlayerProgressionDieInDungeonMode()) return;
            metric.EndTrackPlayerProgressionDieInDungeonMode(now);
            metric.SendPlayerProgressionDieInDungeonMode(LastAttackerOf(*services.board));
            return;
        case config::BattleMode::BloodyTower:
            metric.SendPlayerProgressionDieInTowerMode(now, LastAttackerOf(*services.board));
            return;
        default:
            return;
    }
}

}  // namespace dungeon
