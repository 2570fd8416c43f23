/*
 * Builds the injection context of one battle and tears it down again. MapBindings fills the
 * binder, and Launch dispatches the start signal that was bound there, so mapping has to come
 * first. The mode and the seed are held from construction because the mapping uses them later.
 */
#include "dungeon/setup/DungeonContext.h"

#include <exception>

#include "core/DLog.h"
#include "core/subsystems/DefaultSystem.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/scene/DungeonBindingConfig.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/DungeonStartCommand.h"
#include "dungeon/signals/SceneSignals.h"

namespace dungeon {

DungeonContext::DungeonContext(platform::inject::Context& parent, std::shared_ptr<IBattleModeLogic> battleModeLogic,
                               int32_t battleSeed)
    : Context(&core::DLog::LogException, &parent), battleModeLogic(std::move(battleModeLogic)), battleSeed(battleSeed) {}

DungeonContext::~DungeonContext() {
    try {
        // TryGet, because a context can go before its bindings were mapped. The dispatch precedes
        // the shutdown, so the clearing happens before the default system is told to stop.
        if (const auto clear = Injection().TryGet<ClearBattleFieldSignal>()) clear->Dispatch();
        // Asks for this context's own binding, so a system of that name bound by the parent is not
        // shut down with the battle.
        if (Injection().HasOwnBinding<core::DefaultSystem>("DungeonDefaultSystem"))
            Injection().Get<core::DefaultSystem>("DungeonDefaultSystem")->ShutDown();
    } catch (const std::exception& error) {
        // An exception leaving a destructor would end the program, so it is logged here.
        core::DLog::LogException(error);
    }
}

void DungeonContext::MapBindings() {
    platform::inject::InjectionBinder& injection = Injection();
    injection.Bind<DungeonStartSignal>().ToSingleton();
    Commands().Bind<DungeonStartSignal>().To<DungeonStartCommand>().Once();
    DungeonBindingConfig(*battleModeLogic).MapBindings(injection, Commands(), Mediation());
    injection.Bind<IBattleModeLogic>().ToValue(battleModeLogic);
    auto board = std::make_shared<DungeonService>();
    injection.Bind<DungeonService>().ToValue(board);
    injection.Bind<BattleField>().ToValue(std::make_shared<BattleField>(battleSeed));
    injection.Bind<FinishLoadDungeonSignal>().ToSingleton();
    battleModeLogic->MapBindingContext(injection, Commands());
    board->SetEntry<platform::inject::InjectionBinder*>(DungeonService::INJECTION_BINDER, &injection);
}

void DungeonContext::Launch() { Injection().Get<DungeonStartSignal>()->Dispatch(); }

}  // namespace dungeon
