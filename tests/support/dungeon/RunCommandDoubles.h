#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/dungeon/IDungeonInfo.h"
#include "config/enums/BattleMode.h"
#include "config/registry/ConfigManager.h"
#include "core/BlackBoard.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/signals/StageSignals.h"
#include "platform/engine/Random.h"
#include "userdata/MainCharacterData.h"
#include "support/dungeon/UnusedBattleMode.h"

namespace dungeon_test {

// A dungeon row with only the potion limit the test sets.
struct PotionLimitDungeonInfo final : config::IDungeonInfo {
    config::ScenarioDifficulty GetDifficulty() const override { return config::ScenarioDifficulty::NORMAL; }
    bool MayMimicAppear() const override { return false; }
    float MimicAppearRate() const override { return 0.0f; }
    std::string MimicId() const override { return {}; }
};

// The mode a run's commands ask: its kind, resurrection rule, dungeon row
// and hero (with an inventory), and the potion analytics it was asked to
// send (the hero's health then), failing when the test says so.
class RunModeDouble final : public UnusedBattleMode {
public:
    RunModeDouble();

    config::BattleMode BattleMode() override { return mode; }
    bool IsCanResurrection() override {
        ++resurrectionAsks;
        return canResurrection;
    }
    const config::IDungeonInfo& CurrentlyEnterDungeonInfo() override { return dungeonInfo; }
    const userdata::MainCharacterData& MainCharacterData() override { return hero; }
    void ConsumeBoostItem(userdata::BoostItemType type) override;
    void SendUseHpPotionMetric(dungeon::Metric&, const userdata::MainCharacterData&,
                               const battle::HealthComponent& healthComponent) override;
    int32_t CurrentlyEnterDungeonId() override { return dungeonInfo.id; }

    int32_t HpPotionsInStock() const;
    void SetHpPotionsInStock(int32_t quantity);

    config::BattleMode mode = config::BattleMode::Adventure;
    bool canResurrection = true;
    int resurrectionAsks = 0;
    PotionLimitDungeonInfo dungeonInfo;
    userdata::MainCharacterData hero;
    // The hero's current health each time the potion analytics were asked.
    std::vector<float> potionMetricHealth;
    bool potionMetricThrows = false;
};

// The play state's boost-item rule by battle mode, as the test sets it.
class ModeBoostRules final : public dungeon::GameStaticData {
public:
    std::shared_ptr<config::ConfigManager> GetConfigManager() override { return configManager; }
    std::shared_ptr<dungeon::IBattleModeLogic> GetBattleModeLogic() override { return nullptr; }
    void SetBattleModeLogic(std::shared_ptr<dungeon::IBattleModeLogic>) override {}
    int32_t GetCurrentAdventureDungeonEnter() override { return 1; }
    int32_t GetCurrentBloodyDungeonEnter() override { return 0; }
    bool IsUsedBoostItem(userdata::BoostItemType type, config::BattleMode battleMode) override {
        asked.push_back(battleMode);
        return type == userdata::BoostItemType::HpPotion && potionsAllowed[battleMode];
    }
    bool IsInLoadingScene() override { return false; }
    bool IsPaused() override { return false; }
    void SetPaused(bool) override {}
    bool HasLoseInDungeon() override { return false; }
    void SetHasLoseInDungeon(bool) override {}
    void SetCachePopup(std::type_index, platform::engine::ObjectHandle) override {}

    std::shared_ptr<config::ConfigManager> configManager;
    std::map<config::BattleMode, bool> potionsAllowed;
    std::vector<config::BattleMode> asked;
};

// A run's record over the mode's hero, on the board under
// DUNGEON_DATA_MANAGER.
class RunRecord {
public:
    RunRecord(core::BlackBoard& board, const userdata::MainCharacterData& hero);

    dungeon::DungeonDataManager& Get() { return *record; }

    std::shared_ptr<config::ConfigManager> configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    platform::engine::Random random;
    dungeon::UpdateDungeonObjectiveListStageSignal objectiveList;
    dungeon::UpdateDungeonObjectiveStageItemViewSignal objectiveItem;
    std::unique_ptr<dungeon::DungeonDataManager> record;
};

}  // namespace dungeon_test
