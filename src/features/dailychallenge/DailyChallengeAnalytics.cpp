/*
 * Forwards the daily challenge's events to the game's analytics facade. The facade is asked for
 * anew at each call instead of being kept, so one that appears or disappears during a run is
 * respected, and an event sent while there is none is dropped, not queued.
 */
#include "features/dailychallenge/DailyChallengeAnalytics.h"

#include "services/analytics/BaseData.h"
#include "services/analytics/Metric.h"
#include "userdata/MainCharacterData.h"

namespace features {

void DailyChallengeAnalytics::SendEventWarStartChallenge(const userdata::MainCharacterData& hero,
                                                         config::ScenarioDifficulty difficulty, int32_t battleCount) {
    // Two things can be missing: the provider function, which would throw if called while empty,
    // and the facade it returns. The shared pointer keeps the facade alive until the send returns.
    if (const auto facade = metric ? metric() : nullptr)
        facade->SendEventWarStartChallenge(services::BaseData::OfRunningGame(hero), difficulty, battleCount);
}

void DailyChallengeAnalytics::SendEventWarEndChallenge(const userdata::MainCharacterData& hero,
                                                       config::ScenarioDifficulty difficulty, bool isWin,
                                                       int32_t battleCount,
                                                       const userdata::DailyChallengeRecord& record) {
    // The caller supplies the win flag, the count and the record; nothing is worked out or checked
    // here.
    if (const auto facade = metric ? metric() : nullptr)
        facade->SendEventWarEndChallenge(services::BaseData::OfRunningGame(hero), difficulty, isWin, battleCount, record);
}

void DailyChallengeAnalytics::SendEventWarStartRound(const userdata::MainCharacterData& hero,
                                                     config::ScenarioDifficulty difficulty, int32_t stageOrder) {
    // Round events hand over the hero itself, whereas the run's start and end wrap it in BaseData
    // first.
    if (const auto facade = metric ? metric() : nullptr) facade->SendEventWarStartRound(hero, difficulty, stageOrder);
}

void DailyChallengeAnalytics::SendEventWarPassRound(const userdata::MainCharacterData& hero,
                                                    config::ScenarioDifficulty difficulty, int32_t stageOrder) {
    if (const auto facade = metric ? metric() : nullptr) facade->SendEventWarPassRound(hero, difficulty, stageOrder);
}

void DailyChallengeAnalytics::StartTrackFps() {
    if (const auto facade = metric ? metric() : nullptr) facade->StartTrackFps();
}

// Looks up the facade independently of StartTrackFps, so a stop can reach a facade that never
// received the start.
void DailyChallengeAnalytics::StopTrackFps() {
    if (const auto facade = metric ? metric() : nullptr) facade->StopTrackFps();
}

}  // namespace features
