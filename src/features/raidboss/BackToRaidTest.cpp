/*
 * Recognises a raid battle started from the raid test scene and supplies the callback that loads
 * that scene again.
 */
#include "features/raidboss/BackToRaidTest.h"

#include <memory>

#include "core/DLog.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/modes/raid/RaidBossModeLogic.h"
#include "features/raidboss/RaidBossSignals.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

bool IsRaidTestBattle(const platform::inject::InjectionBinder& battle) {
    // The cast gives null both for another battle mode and for an unbound one, so either case
    // answers false.
    const auto raid = std::dynamic_pointer_cast<const dungeon::RaidBossModeLogic>(battle.TryGet<dungeon::IBattleModeLogic>());
    return raid && raid->TeamData().backToRaidTest;
}

std::function<void()> BackToRaidTest(const platform::inject::InjectionBinder& binder) {
    return [load = binder.TryGet<LoadTestRaidSceneSignal>()] {
        if (load)
            load->Dispatch();
        else
            core::DLog::LogError("The raid test scene cannot be loaded: its signal is not bound");
    };
}

}  // namespace features
