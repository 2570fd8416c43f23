/*
 * Supplies what a battle takes from its surroundings, with the answers set by the test through
 * public members. The scripted mode hands out the hero, the scenery paths, the screen logic and
 * extra bindings, and runs the test's callables for the parts that vary. The resource loader
 * answers from an asset store before its call returns. The metric, scene loader and tutorial
 * doubles do no real work: they append what they are told to public lists, which the test reads
 * afterwards in call order.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/enums/BattleMode.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ports/TutorialManager.h"
#include "support/dungeon/SetupDoubles.h"
#include "support/dungeon/UnusedBattleMode.h"

namespace dungeon_test {

// The six environment paths "Env/Camera", "Env/Terrain", "Env/TerrainCollider",
// "Env/Stages", "Env/StageCameras", "Env/Influence"; the definitions it
// builds list no monster and remember the inspector they were built over.
class FixedEnvironmentPaths final : public dungeon::IBattleEnvironmentAssetsPath {
public:
    std::string CameraPath() override { return "Env/Camera"; }
    std::string TerrainPath() override { return "Env/Terrain"; }
    std::string TerrainColliderPath() override { return "Env/TerrainCollider"; }
    std::string PrefabConfigMonsterSpawnPath() override { return "Env/Stages"; }
    std::string StageCameraPath() override { return "Env/StageCameras"; }
    std::string EnvironmentInfluenecConfigPath() override { return "Env/Influence"; }
    // Each call makes a new definition that the caller owns and replaces the remembered inspector.
    // The config manager is not used.
    std::unique_ptr<config::Configs::DungeonConfig> DungeonConfigAdapter(
        config::ConfigManager&, config::DungeonConfigInspector* inspector) override {
        builtOver = inspector;
        return std::make_unique<MonsterListDefinition>();
    }

    // Not owned, and null until a definition has been built; it may be read only while the
    // inspector lives.
    config::DungeonConfigInspector* builtOver = nullptr;
};

// The mode's screen: makes the interface by running the test's action.
class ScriptedInterfaceLogic final : public dungeon::IBattleInterfaceLogic, public dungeon::IDungeonInterfaceLogic {
public:
    void Instantiate() override {
        // Counted before the action runs, so the action already sees 1 on the first call. Without
        // an action the call only counts.
        ++instantiated;
        if (onInstantiate) onInstantiate(*this);
    }
    // Calls that set-up has no reason to make go to NotUsedBySetUp. The bool methods among them
    // have no return statement, so they rely on that helper never returning.
    void InstantiateButtonInWinPopup(platform::engine::SceneObject&) override { NotUsedBySetUp(); }
    void SetActiveButtonInWinPopup(bool) override { NotUsedBySetUp(); }
    bool IsEnableWatchAdsToDoubleReward() override { NotUsedBySetUp(); }
    void DungeonPausePopupExit() override { NotUsedBySetUp(); }
    void DungeonLosePopupClickExit() override { NotUsedBySetUp(); }
    bool WarningWhenClickExitInPopupPause() override { NotUsedBySetUp(); }
    std::string GetDungeonName() override { return "NODE_1"; }
    std::string GetStageDesc() override { return "STAGE_1"; }
    // With the warning off, the two warning texts below stay empty.
    bool EnableStartWarning() override { return false; }
    std::string StartWarningMainText() override { return {}; }
    std::string StartWarningSubText() override { return {}; }

    // Receives this object, so the action can read its count or change its members while it makes
    // the interface.
    std::function<void(ScriptedInterfaceLogic&)> onInstantiate;
    int instantiated = 0;
};

// A battle mode whose kind, hero, scenery paths, screen and own bindings the
// test sets; the rest fails loudly.
class ScriptedBattleMode final : public UnusedBattleMode {
public:
    using Bindings = std::function<void(platform::inject::InjectionBinder&, platform::inject::CommandBinder&)>;

    // A missing hero is replaced by a default one, because MainCharacterData dereferences the
    // pointer without a check. In the initializer the name means the parameter, not the member. A
    // hero passed in is shared, so later changes by the test show through the mode.
    explicit ScriptedBattleMode(std::shared_ptr<userdata::MainCharacterData> hero = nullptr)
        : hero(hero ? std::move(hero) : std::make_shared<userdata::MainCharacterData>()) {}

    void OnStartLoadScene() override { ++startLoadCount; }
    // Without a callable the mode adds no bindings of its own.
    void MapBindingContext(platform::inject::InjectionBinder& injection, platform::inject::CommandBinder& commands) override {
        if (bindings) bindings(injection, commands);
    }
    std::unique_ptr<dungeon::IBattleEnvironmentAssetsPath> BattleEnvironmentAssetsPath() override {
        // A mode without a paths factory throws here, which lets a test exercise a failing scenery
        // set-up. With one, each call returns whatever the factory makes and the caller owns it.
        if (!paths) throw std::runtime_error("No environment folder for this mode");
        return paths();
    }
    config::BattleMode BattleMode() override { return mode; }
    int32_t CurrentlyEnterDungeonId() override { return dungeonId; }
    // The reference points into the shared hero, so it stays valid only while something still
    // holds that hero. A test that reassigns the member must not leave it null.
    const userdata::MainCharacterData& MainCharacterData() override { return *hero; }
    // The same object is returned at each call, so its count adds up over the mode's life. Callers
    // hold a reference into the mode and must not outlive it.
    dungeon::IBattleInterfaceLogic& GetDungeonInterfaceLogic() override { return interfaceLogic; }
    userdata::Preset GetPreset() override { return userdata::Preset::PVE; }
    dungeon::IEquippedEquipmentVisualInfo& EquippedEquipmentVisualInfo() override { return visuals; }

    std::shared_ptr<userdata::MainCharacterData> hero;
    config::BattleMode mode = config::BattleMode::Adventure;
    int32_t dungeonId = 1;
    // Empty by default, so a test that needs scenery has to set it first.
    std::function<std::unique_ptr<dungeon::IBattleEnvironmentAssetsPath>()> paths;
    Bindings bindings;
    ScriptedInterfaceLogic interfaceLogic;
    FixedEquippedVisuals visuals;
    int startLoadCount = 0;
};

// A loader that answers inside Load: with the asset it holds for the path,
// else with a failure naming the path.
class SynchronousResources final : public core::ResourcesLoader {
public:
    // Keeps a reference, so the store has to outlive the loader.
    explicit SynchronousResources(platform::engine::AssetStore& assets) : assets(assets) {}

    // The callbacks run before this returns, so a caller has to finish its own preparation before
    // asking. There is no pending state and nothing to wait for.
    void Load(core::LoadAssetRequest request) override;
    platform::engine::AssetStore& Assets() override { return assets; }

private:
    platform::engine::AssetStore& assets;
};

// The play state as the test sets it.
class FixedGameStaticData final : public dungeon::GameStaticData {
public:
    // Null until the test sets it; the same goes for the battle mode logic below.
    std::shared_ptr<config::ConfigManager> GetConfigManager() override { return configManager; }
    std::shared_ptr<dungeon::IBattleModeLogic> GetBattleModeLogic() override { return battleModeLogic; }
    // Replaces the shared mode, and the next read returns the new one. The previous mode lives on
    // only if someone else still holds it.
    void SetBattleModeLogic(std::shared_ptr<dungeon::IBattleModeLogic> mode) override { battleModeLogic = std::move(mode); }
    int32_t GetCurrentAdventureDungeonEnter() override { return adventureDungeonEnter; }
    int32_t GetCurrentBloodyDungeonEnter() override { return bloodyDungeonEnter; }
    bool IsUsedBoostItem(userdata::BoostItemType type, config::BattleMode) override { return usedBoostItems.contains(type); }
    // There is no setter in the interface methods here, so the test writes the member directly.
    bool IsInLoadingScene() override { return inLoadingScene; }
    bool IsPaused() override { return paused; }
    void SetPaused(bool value) override { paused = value; }
    bool HasLoseInDungeon() override { return hasLoseInDungeon; }
    void SetHasLoseInDungeon(bool lost) override { hasLoseInDungeon = lost; }
    // The battle's popups record themselves as they show.
    void SetCachePopup(std::type_index, platform::engine::ObjectHandle) override {}

    std::shared_ptr<config::ConfigManager> configManager;
    std::shared_ptr<dungeon::IBattleModeLogic> battleModeLogic;
    int32_t adventureDungeonEnter = 1;
    int32_t bloodyDungeonEnter = 0;
    bool hasLoseInDungeon = false;
    std::map<userdata::BoostItemType, bool> usedBoostItems;
    bool paused = false;
    bool inLoadingScene = false;
};

// Analytics that record what is sent.
class RecordingMetric final : public dungeon::Metric {
public:
    // No method here changes this flag, the end call included; the test sets it.
    bool IsTrackingEnterDungeonMode() override { return tracking; }
    // std::to_string writes six decimals, so a time of 12.5 is recorded as "end 12.500000".
    // Expected texts have to match that form.
    void EndTrackEnterDungeonMode(double currentTime) override { events.push_back("end " + std::to_string(currentTime)); }
    void SendEnterDungeonMode() override { events.push_back("General.EnterDungeonMode"); }
    void SendEventWarStartRound(const userdata::MainCharacterData& hero, config::ScenarioDifficulty difficulty,
                                int32_t stageOrder) override {
        events.push_back(RoundEvent("start", hero, difficulty, stageOrder));
    }
    void SendEventWarPassRound(const userdata::MainCharacterData& hero, config::ScenarioDifficulty difficulty,
                               int32_t stageOrder) override {
        events.push_back(RoundEvent("pass", hero, difficulty, stageOrder));
    }
    void SendShopAndIapTestHero(const dungeon::DefaultPlayerProgressionData& shopData,
                                const std::string& heroName) override {
        // Only the hero group is taken from the progression data; the other fields are left out of
        // the event.
        events.push_back("tried " + heroName + " by hero group " + std::to_string(shopData.heroGroupId));
    }
    void SendPlayerProgressionUseHpPotionInDungeonMode(const dungeon::DefaultPlayerProgressionData& data,
                                                       float currentHp, float maxHp) override {
        // Node 3 with 50 of 100 health gives "potion node 3 hp 50.000000/100.000000".
        events.push_back("potion node " + std::to_string(data.nodeId) + " hp " + std::to_string(currentHp) + "/" +
                         std::to_string(maxHp));
    }
    bool IsTrackingPlayerProgressionDieInDungeonMode() override { return trackingDeathInDungeon; }
    void UseHpPotionOfPlayerProgressionInDungeonMode() override { events.push_back("potion in dungeon death"); }
    // Unlike the dungeon flag, this one is not changed by any method here, so a test sets it to
    // reach the tower branch.
    bool IsTrackingPlayerProgressionDieInTowerMode() override { return trackingDeathInTower; }
    void UseHpPotionOfPlayerProgressionInTowerMode() override { events.push_back("potion in tower death"); }
    void SendPlayerProgressionEndMatch(config::BattleMode battleMode, bool isLose, double currentTime) override {
        // The mode is written as its enumerator's number, so reordering the enum changes the
        // expected text.
        events.push_back("end match " + std::to_string(static_cast<int>(battleMode)) + (isLose ? " lost" : " won") +
                         " at " + std::to_string(currentTime));
    }
    void SendPlayerProgressionLevelUp(const dungeon::DefaultPlayerProgressionData& data, int32_t exp) override {
        events.push_back("level up node " + std::to_string(data.nodeId) + " exp " + std::to_string(exp));
    }
    void SendWinPlayerProgressionWinInTowerMode(double currentTime, bool isFirstWin, int32_t star) override {
        // A first win with 3 stars at time 60 reads "tower win first star 3 at 60.000000".
        events.push_back(std::string("tower win ") + (isFirstWin ? "first" : "again") + " star " + std::to_string(star) +
                         " at " + std::to_string(currentTime));
    }
    // Clears the flag without recording an event, so a test sees the end of tracking through the
    // flag alone.
    void EndTrackPlayerProgressionDieInDungeonMode(double) override { trackingDeathInDungeon = false; }
    void SendPlayerProgressionDieInDungeonMode(const std::string& lastAttacker) override {
        events.push_back("adventure death by " + lastAttacker);
    }
    // The time is dropped, which keeps the expected text independent of the clock.
    void SendPlayerProgressionDieInTowerMode(double, const std::string& lastAttacker) override {
        events.push_back("tower death by " + lastAttacker);
    }
    void SendPlayerProgressionRessurectInDungeonMode(const dungeon::DefaultPlayerProgressionData& data) override {
        events.push_back("resurrection node " + std::to_string(data.nodeId));
    }
    void StartTrackPlayerProgressionDieInDungeonMode(const dungeon::DefaultPlayerProgressionData&, double) override {
        // Sets the flag that the matching query returns, so code that asks before sending follows
        // its tracking path from here on.
        trackingDeathInDungeon = true;
        events.push_back("death tracked");
    }
    void StartTrackPlayerProgressionLoseDungeonMode(const dungeon::DefaultPlayerProgressionData&, double) override {
        // No method here clears this flag, not even the one that sends the loss, so it stays true
        // until the test resets it.
        trackingLossInDungeon = true;
        events.push_back("loss tracked");
    }
    bool IsTrackingPlayerProgressionLoseInDungeonMode() override { return trackingLossInDungeon; }
    void SendPlayerProgressionLoseDungeonMode(double, const std::string& reason, int32_t tryCount) override {
        // The quotes keep an empty reason visible: the first try then reads "adventure loss '' try
        // 1".
        events.push_back("adventure loss '" + reason + "' try " + std::to_string(tryCount));
    }
    void SendPlayerProgressionLoseTowerMode(double, const std::string& reason, int32_t tryCount) override {
        events.push_back("tower loss '" + reason + "' try " + std::to_string(tryCount));
    }
    bool IsTrackingEnterWorldMap() override { return trackingWorldMap; }
    void EndTrackEnterWorldMap(double) override {
        // Ends the tracking as well as recording it. Nothing here turns the flag on, so a test
        // that wants this path sets it beforehand.
        trackingWorldMap = false;
        events.push_back("end enter world map");
    }
    void SendEnterWorldMap() override { events.push_back("General.EnterWorldMap"); }
    void SendGeneralScene(dungeon::SceneLocation location, double) override {
        // Screens appear as enumerator numbers, and the time is left out. The text differs from
        // the tracked one below only by that word, so a search for "screen " finds both.
        events.push_back("screen " + std::to_string(static_cast<int>(location)));
    }
    void StartTrackGeneralScene(dungeon::SceneLocation location, double) override {
        events.push_back("screen tracked " + std::to_string(static_cast<int>(location)));
    }

    // From here to the last send method the hero is ignored, so these events do not show who
    // acted.
    void SendCoreloopUpgradeItem(const userdata::MainCharacterData&, const std::string& itemType,
                                 const std::string& rarity, int32_t currentEnhanceLevel, int32_t visualId,
                                 int32_t enhancePrice) override {
        events.push_back("upgrade item " + itemType + " " + rarity + " level " + std::to_string(currentEnhanceLevel) +
                         " visual " + std::to_string(visualId) + " for " + std::to_string(enhancePrice));
    }
    void SendCoreLoopUpgradePet(const userdata::MainCharacterData&, const std::string& petName,
                                const std::string& petRarity, int32_t currentEnhanceLevel) override {
        events.push_back("upgrade pet " + petName + " " + petRarity + " level " + std::to_string(currentEnhanceLevel));
    }
    void SendCoreLoopAwakenPet(const userdata::MainCharacterData&, const std::string& petName,
                               const std::string& petRarity) override {
        events.push_back("awaken pet " + petName + " " + petRarity);
    }
    void SendCoreloopExpandInventoryCapacity(const userdata::MainCharacterData&, int32_t quantity, int32_t cost,
                                             const std::string& currency) override {
        // Quantity comes first, then cost: 10 places for 50 read "expand 10 for 50 " followed by
        // the currency.
        events.push_back("expand " + std::to_string(quantity) + " for " + std::to_string(cost) + " " + currency);
    }
    void SendCoreloopSellItem(const userdata::MainCharacterData&, const std::string& itemType,
                              const std::string& rarity, int32_t price) override {
        events.push_back("sell item " + itemType + " " + rarity + " for " + std::to_string(price));
    }
    void SendCoreloopInvestSkillPoint(const userdata::MainCharacterData&, int32_t notBought, int32_t bought,
                                      const std::string& skillId, const std::string& runeId) override {
        // The two kinds of points stay apart, those not bought first: 2 not bought and 1 bought
        // end the event with "2+1", not 3.
        events.push_back("invest " + skillId + " " + runeId + " " + std::to_string(notBought) + "+" +
                         std::to_string(bought));
    }
    void SendCoreloopUninvestSkillPoint(const userdata::MainCharacterData&, int32_t notBought, int32_t bought,
                                        const std::string& skillId, const std::string& runeId) override {
        events.push_back("uninvest " + skillId + " " + runeId + " " + std::to_string(notBought) + "+" +
                         std::to_string(bought));
    }
    void SendCoreloopPurchaseSkillPoint(const userdata::MainCharacterData&, int32_t notBought, int32_t bought,
                                        int32_t asked) override {
        // The number asked for leads although it is the last parameter: 5 asked, with 2 not bought
        // and 3 bought, gives "buy points 5 asked 2+3".
        events.push_back("buy points " + std::to_string(asked) + " asked " + std::to_string(notBought) + "+" +
                         std::to_string(bought));
    }
    void SendCoreLoopSellPet(const userdata::MainCharacterData&, const std::string& petName,
                             const std::string& petRarity) override {
        events.push_back("sell pet " + petName + " " + petRarity);
    }

    bool tracking = false;
    bool trackingWorldMap = false;
    bool trackingLossInDungeon = false;
    bool trackingDeathInDungeon = false;
    bool trackingDeathInTower = false;
    // One list takes the events of all the methods, so it also shows their order relative to each
    // other.
    std::vector<std::string> events;

private:
    // "start round 2 at HARD by hero 1_1".
    static std::string RoundEvent(const char* what, const userdata::MainCharacterData& hero,
                                  config::ScenarioDifficulty difficulty, int32_t stageOrder);
};

// A scene loader that keeps the requests, counts the loading-screen
// removals and records the errors a battle leaves with.
class CountingSceneLoader final : public dungeon::SceneLoader {
public:
    // The request is only stored: no scene loads and none of its contents are run. A test that
    // wants the load to go on has to act on the stored request.
    void LoadBattleScene(dungeon::LoadBattleSceneRequest request) override { requests.push_back(std::move(request)); }
    void ForceDestroyLoadingScreen() override { ++loadingScreenRemovals; }
    // Shown from the start until the first removal. The count never goes down, so a later load
    // request does not bring the screen back.
    bool IsLoadingScreenShown() const override { return loadingScreenRemovals == 0; }
    const std::string& CurrentSceneName() const override { return sceneName; }
    // Returns normally after recording, so the calling code carries on past the error.
    void LeaveWithError(const std::string& message) override { errors.push_back(message); }

    // Returned by reference, so a change made by the test shows at once to code that holds on to
    // the name.
    std::string sceneName = "Dungeon";
    std::vector<dungeon::LoadBattleSceneRequest> requests;
    int loadingScreenRemovals = 0;
    std::vector<std::string> errors;
};

// Records each key dispatched to it and otherwise behaves as if no tutorial were running.
class RecordingTutorial final : public dungeon::TutorialManager {
public:
    bool Dispatch(dungeon::TutorialKey key) override {
        // Stored before the answer, so a key that is dispatched twice appears twice. The answer is
        // false for each key.
        keys.push_back(key);
        return false;
    }
    bool IsInTutorialWithKey(dungeon::TutorialKey) override { return false; }

    std::vector<dungeon::TutorialKey> keys;
};

}  // namespace dungeon_test
