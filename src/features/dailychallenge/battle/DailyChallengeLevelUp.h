#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "config/dungeon/daily/DailyChallengeConfig.h"

namespace skills {
class BattleRandom;
}

namespace features {

struct ShowChallengeSelectBuffPopupSignal;

// The buff choice after a level-up round: the buffs to offer and the call
// that opens the choice screen with them.
class DailyChallengeLevelUp {
public:
    // Never fewer than one card or more than three.
    static constexpr int32_t kMinOptions = 1;
    static constexpr int32_t kMaxOptions = 3;

    struct Services {
        ShowChallengeSelectBuffPopupSignal* showPopup = nullptr;
        // The table's number of cards offered (maxBuffOptions).
        int32_t maxBuffOptions = kMaxOptions;
        // The battle's seeded draws.
        skills::BattleRandom* random = nullptr;
    };

    // Throws "{0} is null" for a missing service.
    DailyChallengeLevelUp(const config::DailyChallengeConfig::Round& round, std::function<void(int32_t)> onFinished,
                          Services services);

    // Opens the choice screen with the offered buffs.
    void Execute();
    // Every buff of the round in table order when it has no more than the
    // cards offered; otherwise as many distinct ones, drawn one by one.
    std::vector<int32_t> GetBuffIds();

private:
    const config::DailyChallengeConfig::Round& round;
    std::function<void(int32_t)> onFinished;
    Services services;
};

}  // namespace features
