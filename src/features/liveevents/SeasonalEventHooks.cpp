/*
 * Passes battle results on to the seasonal events. Both war reports take one path: the public
 * methods add the quest type, then Report either drops the result or dispatches one progress
 * signal. The services are looked up at each call, so they may be bound after the hooks.
 */
#include "features/liveevents/SeasonalEventHooks.h"

#include <memory>

#include "features/liveevents/EventUtilities.h"
#include "features/liveevents/xmas/XmasEventUtilities.h"
#include "features/liveevents/xmas/XmasWarSignals.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

bool SeasonalEventHooks::IsEnableQuestEvent() { return EventUtilities::AnniversaryQuest(binder); }

void SeasonalEventHooks::UpdateWarKillQuest(config::BattleMode mode, config::ScenarioDifficulty difficulty, int32_t bonusValue) {
    Report(config::XmasWarQuestType::KILL_MONSTER, mode, difficulty, bonusValue);
}

// Takes the bonus before the difficulty, the reverse of the kill report, so the two calls are easy
// to mix up.
void SeasonalEventHooks::UpdateWarWinQuest(config::BattleMode mode, int32_t bonusValue, config::ScenarioDifficulty difficulty) {
    Report(config::XmasWarQuestType::WIN, mode, difficulty, bonusValue);
}

void SeasonalEventHooks::Report(config::XmasWarQuestType type, config::BattleMode mode, config::ScenarioDifficulty difficulty,
                                int32_t bonusValue) {
    const auto switchboard = binder.TryGet<XmasEventUtilities>();
    // Without a switchboard the result is dropped, just as when the war is over.
    if (!switchboard || switchboard->IsWarOver()) return;
    if (const auto progress = binder.TryGet<UpdateXmasWarQuestProgressSignal>())
        progress->Dispatch(UpdateXmasWarQuestProgressParameters(type, mode, difficulty, 1, bonusValue));
}

void BindSeasonalEventHooks(platform::inject::InjectionBinder& binder) {
    binder.Bind<dungeon::SeasonalEvents>().ToValue(std::make_shared<SeasonalEventHooks>(binder));
}

}  // namespace features
