#pragma once

#include <cstdint>
#include <memory>

#include "config/registry/ConfigManager.h"
#include "core/BlackBoard.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/signals/StageSignals.h"
#include "platform/engine/Random.h"
#include "userdata/MainCharacterData.h"

namespace run_test {

// A run record over small tables. Dungeon 7 (node 1_2, average time 100 s,
// at most 1000 experience and 400 souls) asks for 10 kills over two stages;
// dungeon 8 asks for none; dungeon 0 is the tutorial. The memory mirror 5
// drops its shard 2 at dungeon 7 with the rate given. The tower's tables are
// the shipped ones.
class RunRecordTables {
public:
    static constexpr int32_t kTenKillDungeon = 7;
    static constexpr int32_t kNoKillDungeon = 8;
    static constexpr int32_t kTutorialDungeon = 0;

    explicit RunRecordTables(int32_t shardRate = 0);

    void SetShardRate(int32_t rate);
    // A record of the node, the hero holding 1000 maximum health.
    std::unique_ptr<dungeon::DungeonDataManager> Record(int32_t node);

    std::shared_ptr<config::ConfigManager> configs;
    userdata::MainCharacterData hero;
    platform::engine::Random battleRandom{11};
    core::BlackBoard board;
    dungeon::UpdateDungeonObjectiveListStageSignal listSignal;
    dungeon::UpdateDungeonObjectiveStageItemViewSignal itemSignal;
};

}  // namespace run_test
