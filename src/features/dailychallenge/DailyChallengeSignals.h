#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "core/signals/Signal.h"
#include "dungeon/challenge/ChallengeEndParameters.h"

namespace userdata {
class MainCharacterData;
}

namespace features {

// A paid entry on its way into battle: the dungeon row of the chosen
// difficulty, the hero made for this run and the sample drawn for each
// round, in round order.
struct EnterDailyChallengeParameters {
    config::DailyChallengeConfig::Dungeon dungeon;
    std::shared_ptr<userdata::MainCharacterData> mainCharacterData;
    std::vector<int32_t> roundIds;
};

// The buff the player took between two rounds.
struct SelectChallengeBuffParameters {
    int32_t buffId = 0;
};

// What the buff choice screen offers: the level-up round, the buffs offered
// and what is called with the id of the one taken.
struct ChallengeSelectBuffPopupParameters {
    config::DailyChallengeConfig::Round round;
    std::vector<int32_t> buffIds;
    std::function<void(int32_t buffId)> onFinish;
};

struct EnterDailyChallengeSignal : core::Signal<std::shared_ptr<const EnterDailyChallengeParameters>> {};
struct SelectChallengeBuffSignal : core::Signal<SelectChallengeBuffParameters> {};
// Asks for an entry at the dungeon row of a difficulty: the entry rules and
// the price decide whether it happens.
struct CheckEnterDailyChallengeOfflineSignal : core::Signal<config::DailyChallengeConfig::Dungeon> {};
// Books a finished run into the hero's progress.
struct UpdateChallengeResultSignal : core::Signal<std::shared_ptr<const dungeon::ChallengeEndParameters>> {};
struct ShowChallengeSelectBuffPopupSignal : core::Signal<std::shared_ptr<const ChallengeSelectBuffPopupParameters>> {};
// Opens the developer test scene of the daily challenge.
struct LoadTestDailyChallengeSceneSignal : core::Signal<> {};

}  // namespace features
