/*
 * Starts the battle of an entered daily challenge in a fixed order: make the mode, request the
 * save, dispatch the load, then send the analytics. The constructor checks the services Execute
 * relies on, so they are used without further checks; battleSeed alone may be empty. An exception
 * from one of the first three steps leaves Execute and skips the steps after it.
 */
#include "features/dailychallenge/EnterDailyChallengeCmd.h"

#include <exception>
#include <utility>

#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "features/dailychallenge/DailyChallengeAnalytics.h"
#include "features/dailychallenge/DailyChallengeSignals.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"

namespace features {

EnterDailyChallengeCmd::EnterDailyChallengeCmd(Services services) : services_(std::move(services)) {
    core::NotNullReference::Check(services_.inventory, "HeroInventory");
    core::NotNullReference::Check(services_.makeMode, "makeMode");
    core::NotNullReference::Check(services_.requestSave, "requestSave");
    core::NotNullReference::Check(services_.loadDungeon, "LoadDungeonSignal");
    core::NotNullReference::Check(services_.metric, "DailyChallengeMetric");
}

EnterDailyChallengeCmd::EnterDailyChallengeCmd(const platform::inject::InjectionBinder& binder)
    : EnterDailyChallengeCmd(*binder.Get<Services>()) {}

void EnterDailyChallengeCmd::Execute(std::shared_ptr<const EnterDailyChallengeParameters> parameters) {
    core::NotNullReference::Check(parameters.get(), "EnterDailyChallengeParameters");
    // Made first, so that a makeMode that throws leaves neither a save requested nor a load
    // dispatched.
    std::shared_ptr<dungeon::IBattleModeLogic> mode = services_.makeMode(*parameters);
    services_.requestSave();
    services_.loadDungeon->Dispatch(std::move(mode),
                                    services_.battleSeed ? services_.battleSeed() : dungeon::BattleSeed{});
    SendMetric(*parameters);
}

void EnterDailyChallengeCmd::SendMetric(const EnterDailyChallengeParameters& parameters) {
    // The load has already been dispatched here, so an error must not reach the caller. That
    // covers the null check on the hero as well.
    try {
        services_.metric->StartTrackFps();
        userdata::MainCharacterData* hero = services_.inventory->GetMainCharacterData();
        core::NotNullReference::Check(hero, "MainCharacterData");
        const config::ScenarioDifficulty difficulty = parameters.dungeon.GetDifficulty();
        // The battle count is read from the player's own hero, not from
        // parameters.mainCharacterData, which is the hero made for this run.
        services_.metric->SendEventWarStartChallenge(
            *hero, difficulty, hero->GetDailyChalllengeData().GetProgress(difficulty).battleCount);
    } catch (const std::exception& error) {
        core::DLog::LogError(error.what());
    }
}

}  // namespace features
