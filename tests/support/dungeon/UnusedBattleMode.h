/*
 * Gives battle mode doubles a base in which each operation throws a logic_error, so a derived
 * class overrides just the operations its test needs. A call nobody planned for then stops the
 * test instead of going on with an invented value. A pure virtual operation added to the interface
 * needs an override here too, or every double that lacks it becomes abstract and can no longer be
 * created.
 */
#pragma once

#include <memory>
#include <stdexcept>

#include "dungeon/mode/IBattleModeLogic.h"

namespace dungeon_test {

// A battle mode whose every operation fails loudly: a test's double derives
// from it and answers only what the code under test asks of a mode.
class UnusedBattleMode : public dungeon::IBattleModeLogic {
public:
    // The overrides need no return statement, because Unused() never returns.
    void OnStartLoadScene() override { Unused(); }
    void MapBindingContext(platform::inject::InjectionBinder&, platform::inject::CommandBinder&) override { Unused(); }
    std::unique_ptr<dungeon::IBattleEnvironmentAssetsPath> BattleEnvironmentAssetsPath() override { Unused(); }
    std::shared_ptr<config::MonsterData> GenerateMonsterData(int32_t, int32_t, int32_t, config::ConfigManager&) override {
        Unused();
    }
    int32_t CurrentlyEnterDungeonId() override { Unused(); }
    const config::IDungeonInfo& CurrentlyEnterDungeonInfo() override { Unused(); }
    bool FindDungeonInfo(int32_t, const config::IDungeonInfo*&) override { Unused(); }
    config::BattleMode BattleMode() override { Unused(); }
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
    void ConsumeBoostItem(userdata::BoostItemType) override { Unused(); }
    void SetControllerLayoutId(int32_t) override { Unused(); }
    userdata::Preset GetPreset() override { Unused(); }

protected:
    // Protected, so a derived double can end its own overrides in the same way, and static, since
    // it needs no state.
    [[noreturn]] static void Unused() { throw std::logic_error("not used by this test"); }
};

}  // namespace dungeon_test
