/*
 * Builds a battle scene's bindings, reports its failing commands and clears the scene when it
 * goes. MapBindings takes the mode from the play state, has BindBattleSceneObjects fill the
 * binders, lets the mode add its own bindings and hands the binder to the blackboard last.
 * Clean-up runs through RemoveContext, whether called directly, on removal or by the destructor.
 * The static running pointer lets the failure callback, which has no object of its own, find the
 * scene's loader.
 */
#include "dungeon/context/DungeonContext.h"

#include <fmt/format.h>

#include <exception>
#include <memory>

#include "core/DLog.h"
#include "core/loop/ScaleGameTimeSignal.h"
#include "core/subsystems/DefaultSystem.h"
#include "dungeon/context/DungeonInjectionName.h"
#include "dungeon/context/TimeScaleRequests.h"
#include "dungeon/drops/BattleItemDrops.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/SceneLoader.h"
#include "dungeon/scene/DungeonBindingConfig.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleFighterBuilds.h"
#include "dungeon/setup/DungeonSetupCommand.h"
#include "dungeon/signals/SceneSignals.h"
#include "platform/inject/CommandBinder.h"

namespace dungeon {

namespace {

// Clearing the battle field ends every slow motion still running, the
// dungeon's and the skills' and fighters'.
class EndTimeScaleRequestsCmd final : public platform::inject::Command<> {
public:
    // Shared pointers keep both objects alive until Execute has finished, whatever happens to
    // their bindings.
    explicit EndTimeScaleRequestsCmd(const platform::inject::InjectionBinder& binder)
        : requests(binder.Get<TimeScaleRequests>()), field(binder.Get<BattleField>()) {}
    void Execute() override {
        // The field may have no fighter builds yet when it is cleared; the requests are ended
        // either way.
        if (field->fighterBuilds) field->fighterBuilds->EndSlowMotions();
        requests->EndAll();
    }

private:
    std::shared_ptr<TimeScaleRequests> requests;
    std::shared_ptr<BattleField> field;
};

}  // namespace

// Set in the constructor, before the context is started, so that failures during the set-up
// already find this context.
DungeonContext::DungeonContext(platform::inject::Context& parent, int32_t battleSeed)
    : DungeonSignalContext(&parent, &DungeonContext::ReportCommandFailure), battleSeed(battleSeed) {
    running = this;
}

// Cleared before the clean-up, so a command failing from here on is only logged. The comparison
// leaves the pointer alone if another context has taken it over.
DungeonContext::~DungeonContext() {
    if (running == this) running = nullptr;
    RemoveContext();
}

void DungeonContext::ReportCommandFailure(const std::exception& error) {
    core::DLog::LogException(error);
    if (!running) return;
    // TryGet allows for an application without a scene loader, where the log entry is the only
    // report.
    const auto sceneLoader = running->Injection().TryGet<SceneLoader>();
    if (sceneLoader && sceneLoader->IsLoadingScreenShown())
        sceneLoader->LeaveWithError(fmt::format("The battle could not be set up: {0}", error.what()));
}

std::shared_ptr<DungeonService> BindBattleSceneObjects(platform::inject::Context& context, int32_t battleSeed,
                                                       const std::shared_ptr<IBattleModeLogic>& mode) {
    platform::inject::InjectionBinder& injection = context.Injection();
    auto board = std::make_shared<DungeonService>();
    BindDungeonService(injection, board);
    injection.Bind<BattleField>().ToValue(std::make_shared<BattleField>(battleSeed));
    // The application sets the engine's time scale; a shell that does not
    // bind it leaves the battle's command to do so.
    if (!injection.HasBinding<core::ScaleGameTimeSignal>())
        context.Commands().Bind<core::ScaleGameTimeSignal>().To<core::ScaleGameTimeCmd>();
    // The signal is dereferenced right here, so the fallback binding above has to come first.
    injection.Bind<TimeScaleRequests>().ToValue(
        std::make_shared<TimeScaleRequests>(*injection.Get<core::ScaleGameTimeSignal>()));

    DungeonBindingConfig(Required(mode.get(), "IBattleModeLogic")).MapBindings(injection, context.Commands(), context.Mediation());
    BindBattleItemDrops(injection);
    context.Commands().Bind<ClearBattleFieldSignal>().To<EndTimeScaleRequestsCmd>();
    injection.Bind<FinishLoadDungeonSignal>().ToSingleton();
    injection.Bind<IBattleModeLogic>().ToValue(mode);
    return board;
}

void ClearBattleScene(platform::inject::InjectionBinder& injection) {
    try {
        if (const auto clear = injection.TryGet<ClearBattleFieldSignal>()) clear->Dispatch();
        const auto name = DungeonInjectionName::DUNGEON_DEFAULT_SYSTEM;
        // Only a system bound in this binder itself is shut down; one inherited from the parent
        // context belongs to the application and must keep running.
        if (injection.HasOwnBinding<core::DefaultSystem>(name)) injection.Get<core::DefaultSystem>(name)->ShutDown();
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void DungeonContext::MapBindings() {
    DungeonSignalContext::MapBindings();
    const std::shared_ptr<IBattleModeLogic> current = Injection().Get<GameStaticData>()->GetBattleModeLogic();
    const std::shared_ptr<DungeonService> board = BindBattleSceneObjects(*this, battleSeed, current);
    // Comes after the shared bindings, so the mode's set-up sequence is added to binders that
    // already hold the board, the field and the mode.
    Injection().Get<IBattleModeLogic>()->MapBindingContext(Injection(), Commands());
    board->SetInjectionBinder(Injection());
}

void DungeonContext::RemoveContext() {
    if (removed) return;
    // Set before the clean-up starts, so a call that comes back in while the signal is being
    // dispatched returns at once.
    removed = true;
    ClearBattleScene(Injection());
}

}  // namespace dungeon
