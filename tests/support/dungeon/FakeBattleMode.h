#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "config/fighters/MonsterData.h"
#include "dungeon/mode/IBattleModeLogic.h"

namespace dungeon_test {

// A battle mode that answers monster data from a test's function and counts
// the requests; every other operation is outside the tests that use it and
// fails loudly.
class FakeBattleMode final : public dungeon::IBattleModeLogic {
public:
    using MakeMonsterData = std::function<std::shared_ptr<config::MonsterData>(int32_t, int32_t, int32_t)>;

    explicit FakeBattleMode(MakeMonsterData makeMonsterData) : makeMonsterData_(std::move(makeMonsterData)) {}

    std::shared_ptr<config::MonsterData> GenerateMonsterData(int32_t groupId, int32_t subId, int32_t level,
                                                             config::ConfigManager&) override {
        ++monsterDataRequests;
        return makeMonsterData_(groupId, subId, level);
    }
    int32_t CurrentlyEnterDungeonId() override { return dungeonId; }
    config::BattleMode BattleMode() override { return config::BattleMode::Adventure; }

    void OnStartLoadScene() override { Unused(); }
    void MapBindingContext(platform::inject::InjectionBinder&, platform::inject::CommandBinder&) override { Unused(); }
    std::unique_ptr<dungeon::IBattleEnvironmentAssetsPath> BattleEnvironmentAssetsPath() override { Unused(); }
    const config::IDungeonInfo& CurrentlyEnterDungeonInfo() override { Unused(); }
    bool FindDungeonInfo(int32_t, const config::IDungeonInfo*&) override { Unused(); }
    const config::Stage& GetStageInfo(int32_t) override { Unused(); }
    dungeon::IOnBattleLoseLogic& OnDungeonLoseLogic() override { Unused(); }
    dungeon::IOnBattleWinLogic& OnDungeonWinLogic() override { Unused(); }
    dungeon::IBattleInterfaceLogic& GetDungeonInterfaceLogic() override { Unused(); }
    dungeon::IEquippedEquipmentVisualInfo& EquippedEquipmentVisualInfo() override { Unused(); }
    std::shared_ptr<dungeon::IDungeonStartLogic> GetDungeonStartLogic() override { Unused(); }
    bool IsCanResurrection() override { Unused(); }
    void SendUseHpPotionMetric(dungeon::Metric&, const userdata::MainCharacterData&,
                               const battle::HealthComponent&) override {
        Unused();
    }
    int32_t KeyRequire() override { Unused(); }
    const userdata::MainCharacterData& MainCharacterData() override { Unused(); }
    userdata::Preset GetPreset() override { Unused(); }

    int monsterDataRequests = 0;
    int32_t dungeonId = 1;

private:
    [[noreturn]] static void Unused() { throw std::logic_error("not used by this test"); }

    MakeMonsterData makeMonsterData_;
};

}  // namespace dungeon_test
