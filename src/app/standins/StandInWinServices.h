#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "dungeon/ports/FeatureUnlocks.h"
#include "dungeon/ports/LiveEventsPort.h"
#include "dungeon/ports/PiggyBankPorts.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "dungeon/ports/WinPlayState.h"

namespace config {
class ConfigManager;
}
namespace userdata {
class MainCharacterData;
struct WorldMapData;
}  // namespace userdata

namespace app {

// The play state's marks of a win until the application shell keeps its
// own.
class StandInWinPlayState final : public dungeon::WinPlayState {
public:
    void SetCollectedSoulFromTombstone(bool collected) override { collectedSoulFromTombstone = collected; }
    bool IsCollectedSoulFromTombstone() override { return collectedSoulFromTombstone; }
    void SetEnableNotiAskForRate(bool enable) override { enableNotiAskForRate = enable; }
    void SetEnableNotiAskForSave(bool enable) override { enableNotiAskForSave = enable; }
    void SetNewFloorUnlock(int32_t floor) override { newFloorUnlock = floor; }

    bool collectedSoulFromTombstone = false;
    bool enableNotiAskForRate = false;
    bool enableNotiAskForSave = false;
    int32_t newFloorUnlock = 0;
};

// The battle's feature unlocks: the game's feature-unlock rules
// (FeatureUtils; all locked before their context is installed); the raid
// record is marked unlocked only once its feature is. The tower's check is
// the tower's own (`checkUnlockTower`, none: nothing).
class StandInFeatureUnlocks final : public dungeon::FeatureUnlocks {
public:
    using HeroSource = std::function<userdata::MainCharacterData*()>;

    explicit StandInFeatureUnlocks(HeroSource hero, std::function<void()> checkUnlockTower = {})
        : hero(std::move(hero)), checkUnlockTower(std::move(checkUnlockTower)) {}

    bool IsUnlockFeature(helpers::FeatureName featureName) override;
    void CheckUnlockRaid() override;
    void CheckUnlockTower() override {
        if (checkUnlockTower) checkUnlockTower();
    }

private:
    HeroSource hero;
    std::function<void()> checkUnlockTower;
};

// The piggy-bank table until the shop's tables land: no level exists, so a
// win saves nothing into the banks.
class StandInPiggyBankConfig final : public dungeon::PiggyBankConfig {
public:
    std::optional<dungeon::PiggyBankItem> GetPiggyBankItem(userdata::PiggyBankType, int32_t) override {
        return std::nullopt;
    }
};

// The live events of this game: the anniversary quests are off and the
// Christmas war is over.
class StandInSeasonalEvents final : public dungeon::SeasonalEvents {
public:
    bool IsEnableQuestEvent() override { return false; }
    void UpdateWarKillQuest(config::BattleMode, config::ScenarioDifficulty, int32_t) override {}
};

// The node-completion counters until the live events land, over the
// current hero's world-map record and the dungeon table: DISCOVER_A_MAP for
// the first node of its map and difficulty, COMPLETE_A_MAP_WITH_ALL_3_STAR
// (cookies map id, difficulty) once every node of them has three stars, and
// the campaign's PASS_A_DUNGEON (map id, node order, difficulty). The
// campaign's total of stars is logged.
class StandInDungeonCompleteListener final : public dungeon::DungeonCompleteListener {
public:
    using WorldMapSource = std::function<userdata::WorldMapData*()>;
    using ConfigSource = std::function<std::shared_ptr<config::ConfigManager>()>;

    StandInDungeonCompleteListener(std::shared_ptr<dungeon::AchievementLogic> achievements,
                                   std::shared_ptr<dungeon::CampaignLogic> campaign, WorldMapSource worldMap,
                                   ConfigSource configManager)
        : achievements(std::move(achievements)),
          campaign(std::move(campaign)),
          worldMap(std::move(worldMap)),
          configManager(std::move(configManager)) {}

    void OnDungeonCompleted(int32_t dungeonId) override;

private:
    std::shared_ptr<dungeon::AchievementLogic> achievements;
    std::shared_ptr<dungeon::CampaignLogic> campaign;
    WorldMapSource worldMap;
    ConfigSource configManager;
};

}  // namespace app
