/*
 * Ends a daily challenge run, lost or won. Both logics build a ChallengeEnd from the binder,
 * generate the end parameters for the dungeon's difficulty, grant the rewards and record the
 * result, in an order that differs between them. Each then builds the cinematic data from the
 * run's record and passes it to Show, which brings up the result and writes the save. Show must
 * come last, so that the save follows the rewards and the result.
 */
#include "dungeon/death/DailyChallengeEndLogics.h"

#include <memory>
#include <utility>

#include "dungeon/ports/DailyChallengeResultsPort.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/run/DungeonWinCinematicData.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/RaidAndChallengeSignals.h"
#include "core/NotNullReference.h"
#include "dungeon/win/WinBookings.h"
#include "userdata/RewardReason.h"

namespace dungeon {

namespace {

// The parts both endings share, fetched when the battle ends and not when the logic is built, so
// the binder must have them by then.
struct ChallengeEnd {
    explicit ChallengeEnd(const platform::inject::InjectionBinder& binder)
        : bookings(WinBookings::Of(binder)),
          results(RequiredPart<DailyChallengeResults>(binder, "DailyChallengeResults")),
          showChallengeWin(RequiredPart<ShowChallengeWinSignal>(binder, "ShowChallengeWinSignal")) {}

    // A loss and a win book their rewards under the same source and reason.
    void GrantRewards(const ChallengeEndParameters& parameters) const {
        bookings.AddRewards(parameters.rewards, SoulChangeSources::ChallengeEnd, userdata::RewardReason::Challenge);
    }
    // The low-health mask off, the result shown, the save written.
    void Show(const ChallengeEndParameters& parameters, std::shared_ptr<const DungeonWinCinematicData> cinematic,
              std::shared_ptr<const ChallengeEndParametersWithDemonInvasion> invasion) const {
        // The mask goes off before the result is dispatched, so it is no longer asked for when the
        // result comes up.
        bookings.setEnableWarningMaskSignal->Dispatch(false);
        showChallengeWin->Dispatch(parameters.winParameter, std::move(cinematic), std::move(invasion));
        WinBookings::ForceSave();
    }

    WinBookings bookings;
    std::shared_ptr<DailyChallengeResults> results;
    std::shared_ptr<ShowChallengeWinSignal> showChallengeWin;
};

}  // namespace

OnDailyChallengeLoseLogic::OnDailyChallengeLoseLogic(config::DailyChallengeConfig::Dungeon dungeonInfo,
                                                     platform::inject::InjectionBinder& injectionBinder)
    : dungeonInfo(std::move(dungeonInfo)), injectionBinder(injectionBinder) {}

// The metric, the config manager and the lose reason are not used: every reason ends the challenge
// in the same way.
void OnDailyChallengeLoseLogic::OnExcute(Metric&, config::ConfigManager&, battle::DungeonLoseReason) {
    const ChallengeEnd end(injectionBinder);
    const auto parameters = end.results->GenerateEndParameter(dungeonInfo.GetDifficulty(), false);
    // One check covers two cases, no parameters and parameters without a win part; both are
    // dereferenced further down.
    core::NotNullReference::Check(parameters ? parameters->winParameter.get() : nullptr, "ChallengeEndParameters");
    // Taken before the result is recorded, unlike on a win, where the invasion parameters are
    // fetched after it.
    auto invasion = end.results->EndParametersWithDemonInvasion(false);
    end.results->UpdateChallengeResult(*parameters);
    end.GrantRewards(*parameters);
    DungeonDataManager& record = end.bookings.Record();
    // The record is changed before the cinematic data is built from it, so the constructor sees it
    // with slow motion disabled.
    record.DisableSlowMotionWhenWin();
    // Made non-const so that the two flags below can be cleared; Show then takes it as const.
    auto cinematic = std::make_shared<DungeonWinCinematicData>(record, *parameters->winParameter);
    cinematic->enableShowWinAnimation = false;
    cinematic->playAnimationIdle = false;
    end.Show(*parameters, std::move(cinematic), std::move(invasion));
}

OnDailyChallengeWinLogic::OnDailyChallengeWinLogic(config::DailyChallengeConfig::Dungeon dungeonInfo,
                                                   platform::inject::InjectionBinder& injectionBinder)
    : dungeonInfo(std::move(dungeonInfo)), injectionBinder(injectionBinder) {}

void OnDailyChallengeWinLogic::OnExcute() {
    const ChallengeEnd end(injectionBinder);
    // The flag true asks for a win's parameters; the lose logic passes false to the same call.
    const auto parameters = end.results->GenerateEndParameter(dungeonInfo.GetDifficulty(), true);
    core::NotNullReference::Check(parameters ? parameters->winParameter.get() : nullptr, "ChallengeEndParameters");
    end.GrantRewards(*parameters);
    end.results->UpdateChallengeResult(*parameters);
    // Const from the start: a win keeps the animation flags as the constructor left them.
    auto cinematic = std::make_shared<const DungeonWinCinematicData>(end.bookings.Record(), *parameters->winParameter);
    // The invasion parameters are an argument, so they are fetched after the result is recorded
    // but before Show dispatches anything.
    end.Show(*parameters, std::move(cinematic), end.results->EndParametersWithDemonInvasion(true));
}

}  // namespace dungeon
