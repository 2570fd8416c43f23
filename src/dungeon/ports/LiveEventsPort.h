#pragma once

#include <cstdint>

#include "config/enums/BattleMode.h"
#include "config/enums/ScenarioDifficulty.h"

namespace dungeon {

// The achievements and campaign quests of a node won for the first time or
// again: map discovery, a map with every node at three stars, the
// campaign's dungeon passed and its total of stars.
class DungeonCompleteListener {
public:
    virtual ~DungeonCompleteListener() = default;
    virtual void OnDungeonCompleted(int32_t dungeonId) = 0;
};

// The live events that count battles.
class SeasonalEvents {
public:
    virtual ~SeasonalEvents() = default;
    // Whether the anniversary quest event is on.
    virtual bool IsEnableQuestEvent() = 0;
    // The Christmas war's kill quest.
    virtual void UpdateWarKillQuest(config::BattleMode mode, config::ScenarioDifficulty difficulty,
                                    int32_t bonusValue) = 0;
    // The Christmas war's win quest.
    virtual void UpdateWarWinQuest(config::BattleMode mode, int32_t bonusValue, config::ScenarioDifficulty difficulty) = 0;
};

}  // namespace dungeon
