/*
 * Holds the battle still while the mode's opening plays, then releases it and calls the finish
 * callback. Execute starts one routine, which switches the battle systems and the AI off and
 * drives the coroutine from EffectPrepare by hand, passing each of its waits on to the runner. If
 * the routine is stopped early, the callback is not called.
 */
#include "dungeon/commands/DungeonPrepareCmd.h"

#include <utility>

#include "core/NotNullReference.h"
#include "core/ecs/EntityWorld.h"
#include "core/routines/RoutineRunner.h"
#include "dungeon/commands/BattleSystemsSwitch.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DeathSignals.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

namespace {

core::Routine HoldBattleDuringOpening(DungeonPrepareCmd::Services services, std::function<void()> finish) {
    auto* world = services.board->GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD);
    core::NotNullReference::Check(world, "EntityWorld");
    SetBattleSystemsEnabled(*world, false);
    services.stopAllAiSignal->Dispatch(true);

    // Held for the whole opening, so the logic outlives the coroutine it made. Being declared
    // before owned, it is also released after it.
    const std::shared_ptr<IDungeonStartLogic> startLogic = services.battleModeLogic->GetDungeonStartLogic();
    core::NotNullReference::Check(startLogic.get(), "IDungeonStartLogic");
    // The opening's steps run one by one inside this routine, waiting as
    // they wait, and go with it when a scene clear stops it.
    struct Owned {
        // Release hands over the coroutine, so this struct must destroy it: at the normal end, on
        // an exception, or when this routine's own frame is destroyed mid-wait.
        core::Routine::Handle handle;
        ~Owned() {
            if (handle) handle.destroy();
        }
    } owned{startLogic->EffectPrepare(*services.injectionBinder).Release()};
    while (owned.handle) {
        owned.handle.resume();
        auto& promise = owned.handle.promise();
        // Tested before done(), since a coroutine that threw has ended as well; the other order
        // would take a failed opening for a finished one.
        if (promise.error) std::rethrow_exception(promise.error);
        if (owned.handle.done()) break;
        const core::Routine::Wait wait = promise.wait;
        // Repeats the step's wait as this routine's own: an opening that waits 0.5 seconds makes
        // the runner wait 0.5 seconds before the next resume. A kind without a case here would be
        // resumed at once, with no wait.
        switch (wait.kind) {
            case core::Routine::WaitKind::Frames: co_await core::WaitFrames{wait.frames}; break;
            case core::Routine::WaitKind::Seconds: co_await core::WaitSeconds{wait.seconds}; break;
            case core::Routine::WaitKind::EndOfFrame: co_await core::WaitEndOfFrame{}; break;
            case core::Routine::WaitKind::FixedUpdate: co_await core::WaitFixedUpdate{}; break;
        }
    }

    // The blackboard may have been cleared while the opening played.
    if (auto* still = services.board->GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD))
        SetBattleSystemsEnabled(*still, true);
    // Dispatched even when the world is gone, so the AI stop is lifted in both cases. The callback
    // comes last and finds the battle already released; it may be empty.
    services.stopAllAiSignal->Dispatch(false);
    if (finish) finish();
}

}  // namespace

DungeonPrepareCmd::DungeonPrepareCmd(Services services) : services(services) {
    core::NotNullReference::Check(services.battleModeLogic, "battleModeLogic");
    core::NotNullReference::Check(services.board, "dungeonService");
    core::NotNullReference::Check(services.stopAllAiSignal, "StopAllAiSignal");
    core::NotNullReference::Check(services.routines, "routineRunner");
    core::NotNullReference::Check(services.injectionBinder, "injectionBinder");
}

// The binder given to the opening is the one the DungeonService holds, not the argument; if it is
// null, construction throws.
DungeonPrepareCmd::DungeonPrepareCmd(const platform::inject::InjectionBinder& binder)
    : DungeonPrepareCmd(Services{binder.Get<IBattleModeLogic>().get(), binder.Get<DungeonService>().get(),
                                 binder.Get<DisableInputAndAISignal>().get(), binder.Get<core::RoutineRunner>().get(),
                                 binder.Get<DungeonService>()->GetInjectionBinder()}) {}

void DungeonPrepareCmd::Execute(std::function<void()> finish) {
    services.routines->StartCoroutine(HoldBattleDuringOpening(services, std::move(finish)), true);
}

}  // namespace dungeon
