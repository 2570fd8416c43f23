#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "config/fighters/MonsterData.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "support/dungeon/UnusedBattleMode.h"

namespace dungeon_test {

// A battle mode that answers monster data from a test's function and counts
// the requests; every other operation is outside the tests that use it and
// fails loudly.
class FakeBattleMode final : public UnusedBattleMode {
public:
    using MakeMonsterData = std::function<std::shared_ptr<config::MonsterData>(int32_t, int32_t, int32_t)>;

    explicit FakeBattleMode(MakeMonsterData makeMonsterData) : makeMonsterData_(std::move(makeMonsterData)) {}

    std::shared_ptr<config::MonsterData> GenerateMonsterData(int32_t groupId, int32_t subId, int32_t level,
                                                             config::ConfigManager&) override {
        ++monsterDataRequests;
        return makeMonsterData_(groupId, subId, level);
    }
    int32_t CurrentlyEnterDungeonId() override { return dungeonId; }
    // The row of dungeonId when the test gives one; none otherwise.
    bool FindDungeonInfo(int32_t id, const config::IDungeonInfo*& di) override {
        if (dungeonInfo == nullptr || id != dungeonId) return false;
        di = dungeonInfo;
        return true;
    }
    config::BattleMode BattleMode() override { return config::BattleMode::Adventure; }

    int monsterDataRequests = 0;
    int32_t dungeonId = 1;
    const config::IDungeonInfo* dungeonInfo = nullptr;

private:

    MakeMonsterData makeMonsterData_;
};

}  // namespace dungeon_test
