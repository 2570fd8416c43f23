#pragma once

#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "dungeon/mode/BattleModeParts.h"

namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

// A daily challenge pays what its run earned and shows the challenge result,
// won or lost (never the lose popup), then writes the save at once.

// Lost: the result is recorded first, then the rewards are granted, the
// run's win slow motion is turned off and the result shows without the win
// animation.
class OnDailyChallengeLoseLogic final : public IOnBattleLoseLogic {
public:
    // The binder must outlive the logic.
    OnDailyChallengeLoseLogic(config::DailyChallengeConfig::Dungeon dungeonInfo,
                              platform::inject::InjectionBinder& injectionBinder);

    void OnExcute(Metric& metric, config::ConfigManager& configManager, battle::DungeonLoseReason reason) override;

private:
    config::DailyChallengeConfig::Dungeon dungeonInfo;
    platform::inject::InjectionBinder& injectionBinder;
};

// Won: the rewards are granted first, then the result is recorded, and the
// result shows with the win animation.
class OnDailyChallengeWinLogic final : public IOnBattleWinLogic {
public:
    // The binder must outlive the logic.
    OnDailyChallengeWinLogic(config::DailyChallengeConfig::Dungeon dungeonInfo,
                             platform::inject::InjectionBinder& injectionBinder);

    void OnExcute() override;

private:
    config::DailyChallengeConfig::Dungeon dungeonInfo;
    platform::inject::InjectionBinder& injectionBinder;
};

}  // namespace dungeon
