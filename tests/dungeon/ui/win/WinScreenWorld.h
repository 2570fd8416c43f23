#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/dungeon/Dungeon.h"
#include "dungeon/mode/BattleModeParts.h"
#include "dungeon/mode/interface/WinButtonRow.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/FeatureUnlocks.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/TutorialManager.h"
#include "dungeon/ports/VideoPointPurchasesPort.h"
#include "dungeon/ports/WorldMapProgress.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "support/dungeon/ScreenTestWorld.h"
#include "support/dungeon/UnusedBattleMode.h"

namespace platform::ui {
class TestDriver;
}

namespace dungeon {
class DungeonWinPopup;
}

namespace win_test {

// A star rule with a fixed answer.
class FixedStarRule final : public dungeon::IDungeonGetStarRule {
public:
    FixedStarRule(std::string description, bool complete) : description(std::move(description)), complete(complete) {}
    bool IsComplete() const override { return complete; }
    std::string Description() const override { return description; }
    int32_t Priority() const override { return 0; }

private:
    std::string description;
    bool complete;
};

// The mode's answers to the win popup: its button row made from the
// shipped template, and whether it offers the watch-video bonuses.
class RowInterfaceLogic final : public dungeon::IBattleInterfaceLogic {
public:
    RowInterfaceLogic(std::string rowPath, core::ResourcesLoader& resources, platform::engine::Scene& scene)
        : row(std::move(rowPath), &resources, &scene) {}

    void Instantiate() override {}
    void InstantiateButtonInWinPopup(platform::engine::SceneObject& parent) override { row.Instantiate(parent); }
    void SetActiveButtonInWinPopup(bool active) override { row.SetActive(active); }
    bool IsEnableWatchAdsToDoubleReward() override { return offersBonus; }
    void DungeonPausePopupExit() override {}
    void DungeonLosePopupClickExit() override {}
    bool WarningWhenClickExitInPopupPause() override { return false; }

    bool offersBonus = true;

private:
    dungeon::WinButtonRow row;
};

// The battle mode of the win being shown: its node row, hero and screens.
class WinMode final : public dungeon_test::UnusedBattleMode {
public:
    WinMode(userdata::MainCharacterData& hero, RowInterfaceLogic& screens) : hero(hero), screens(screens) {}

    const config::IDungeonInfo& CurrentlyEnterDungeonInfo() override { return node; }
    int32_t CurrentlyEnterDungeonId() override { return node.id; }
    const userdata::MainCharacterData& MainCharacterData() override { return hero; }
    dungeon::IBattleInterfaceLogic& GetDungeonInterfaceLogic() override { return screens; }
    config::BattleMode BattleMode() override { return config::BattleMode::Adventure; }

    config::Dungeon node;

private:
    userdata::MainCharacterData& hero;
    RowInterfaceLogic& screens;
};

// The next node after every node is node + 1, with the status the test
// records.
class FixedWorldMap final : public dungeon::WorldMapNodes {
public:
    int32_t GetNextNodeId(int32_t nodeId) override { return nodeId + 1; }
    bool NextNodeIsValid(int32_t) override { return nextValid; }
    userdata::NodeStatus GetNodeStatus(int32_t nodeId) override {
        const auto found = statuses.find(nodeId);
        return found == statuses.end() ? userdata::NodeStatus::LOCKED : found->second;
    }

    bool nextValid = true;
    std::map<int32_t, userdata::NodeStatus> statuses;
};

class FixedTutorial final : public dungeon::TutorialManager {
public:
    bool Dispatch(dungeon::TutorialKey key) override {
        dispatched.push_back(key);
        return false;
    }
    bool IsInTutorialWithKey(dungeon::TutorialKey key) override { return running.contains(key); }

    std::set<dungeon::TutorialKey> running;
    std::vector<dungeon::TutorialKey> dispatched;
};

class FixedFeatures final : public dungeon::FeatureUnlocks {
public:
    bool IsUnlockFeature(helpers::FeatureName feature) override { return unlocked.contains(feature); }
    void CheckUnlockRaid() override {}
    void CheckUnlockTower() override {}

    std::set<helpers::FeatureName> unlocked{helpers::FeatureName::Mastery};
};

class FixedVideos final : public dungeon::VideoPointPurchases, public dungeon::RewardedVideoAvailability {
public:
    int32_t GetCurrentVideoPoint() override { return points; }
    void PurchaseWithVideoPoints(int32_t, helpers::Reason, std::function<void()>) override {}
    bool IsVideoRewardAlready() override { return ready; }

    int32_t points = 3;
    bool ready = true;
};

class HeroAccount final : public dungeon::HeroInventory, public dungeon::HeroProgress {
public:
    explicit HeroAccount(userdata::MainCharacterData& hero) : hero(hero) {}
    userdata::MainCharacterData* GetMainCharacterData() override { return &hero; }
    int32_t GetCurrentInventorySlot() override { return 30; }
    int32_t GetNumOfEquipmentInInventory() override { return 0; }
    std::vector<userdata::EquipmentCollectData*> GetEquippedAncients() override { return {}; }
    int32_t Level(const userdata::MainCharacterData&) override { return level; }
    std::shared_ptr<config::HeroData> GenerateHeroData(const userdata::MainCharacterData&, int32_t) override {
        return nullptr;
    }

    int32_t level = 10;

private:
    userdata::MainCharacterData& hero;
};

// What the tests ask of the win.
struct WinRun {
    int32_t stars = 3;
    int32_t expBefore = 100;
    int32_t expCollected = 50;
    int32_t expBonus = 0;
    int32_t soulCollected = 120;
    int32_t soulBonus = 0;
    int32_t damageTaken = 340;
    int32_t battleTime = 95;
    std::vector<userdata::ItemInfo> rewards;
};

// A file of the shipped data folder, by its path below it.
std::string ShippedFile(const std::string& path);

userdata::ItemInfo Equipment(config::EquipmentType type, config::Rarity rarity, float mainStat = 10.0f);
userdata::ItemInfo Counted(userdata::ItemType type, int32_t quantity);

// The shipped win screens of a battle (1280x720 templates on the test's
// interface), mediated as the battle scene mediates them, over the shipped
// hero and game configuration tables, for hero 1_1 of node 1 of the world
// map; every service the screens use is a double the test sets.
class WinScreenWorld {
public:
    static constexpr const char* kAdventureRow = "GUIPrefabs/Dungeon/AdventureWinButtonContainer";
    static constexpr const char* kTowerRow = "GUIPrefabs/Dungeon/BloodyTowerWinButtonContainer";

    explicit WinScreenWorld(const char* rowPath = kAdventureRow);
    ~WinScreenWorld();

    dungeon::DungeonWinPopup& Popup();
    // Shows the win through the popup and runs the frames given.
    std::shared_ptr<dungeon::DungeonWinParameter> ShowWin(const WinRun& run, int frames = 0);
    void Seconds(float seconds);
    // Whether the object under the popup is active in the hierarchy.
    bool Shown(const std::string& path);
    std::string Text(const std::string& path);
    platform::ui::TestDriver& Driver();

    // The engine time the effects' routines are hosted on.
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    screen_test::ScreenTestWorld screen;
    RowInterfaceLogic screens;
    WinMode mode;
    std::shared_ptr<FixedWorldMap> worldMap = std::make_shared<FixedWorldMap>();
    std::shared_ptr<FixedTutorial> tutorial = std::make_shared<FixedTutorial>();
    std::shared_ptr<FixedFeatures> features = std::make_shared<FixedFeatures>();
    std::shared_ptr<FixedVideos> videos = std::make_shared<FixedVideos>();
    std::shared_ptr<HeroAccount> account;
    // The main-scene loads asked for, each run at once as if "Main" were
    // current, and the screens opened after them.
    int mainSceneLoads = 0;
    std::vector<std::string> opened;
    std::vector<std::pair<dungeon::BonusItemType, std::shared_ptr<dungeon::DungeonWinParameter>>> bonusRequests;

private:
    dungeon::DungeonWinPopup* popup = nullptr;
    std::unique_ptr<platform::ui::TestDriver> driver;
};

}  // namespace win_test
