#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/ports/DailyChallengePoolCountsPort.h"
#include "dungeon/ports/DoubleExpBuffPort.h"
#include "dungeon/ports/HeroEquipmentDresserPort.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ports/HeroVisuals.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ports/TutorialManager.h"

namespace config {
class ConfigManager;
}

namespace app {

// Analytics until the analytics service lands: each event sent is recorded
// and written to the log. The loading time is measured from
// StartTrackEnterDungeonMode; the times to an adventure death and loss are
// measured from their Start calls (the world map's node entry starts them,
// and every resurrection again); the tower's death tracking starts with the
// tower.
class StandInMetric final : public dungeon::Metric {
public:
    void StartTrackEnterDungeonMode(double currentTime) override;
    bool IsTrackingEnterDungeonMode() override { return tracking; }
    void EndTrackEnterDungeonMode(double currentTime) override;
    void SendEnterDungeonMode() override;

    void SendShopAndIapTestHero(const dungeon::DefaultPlayerProgressionData& shopData,
                                const std::string& heroName) override;
    void SendPlayerProgressionUseHpPotionInDungeonMode(const dungeon::DefaultPlayerProgressionData& data,
                                                       float currentHp, float maxHp) override;
    bool IsTrackingPlayerProgressionDieInDungeonMode() override { return trackingDeath; }
    void UseHpPotionOfPlayerProgressionInDungeonMode() override {}
    bool IsTrackingPlayerProgressionDieInTowerMode() override { return false; }
    void UseHpPotionOfPlayerProgressionInTowerMode() override {}
    void SendPlayerProgressionEndMatch(config::BattleMode battleMode, bool isLose, double currentTime) override;
    void SendPlayerProgressionLevelUp(const dungeon::DefaultPlayerProgressionData& data, int32_t exp) override;
    void SendWinPlayerProgressionWinInTowerMode(double currentTime, bool isFirstWin, int32_t star) override;
    void EndTrackPlayerProgressionDieInDungeonMode(double currentTime) override;
    void SendPlayerProgressionDieInDungeonMode(const std::string& lastAttacker) override;
    void SendPlayerProgressionDieInTowerMode(double currentTime, const std::string& lastAttacker) override;
    void SendPlayerProgressionRessurectInDungeonMode(const dungeon::DefaultPlayerProgressionData& data) override;
    void StartTrackPlayerProgressionDieInDungeonMode(double currentTime) override;
    void StartTrackPlayerProgressionLoseDungeonMode(double currentTime) override;
    bool IsTrackingPlayerProgressionLoseInDungeonMode() override { return trackingLoss; }
    void SendPlayerProgressionLoseDungeonMode(double currentTime, const std::string& reason, int32_t tryCount) override;
    void SendPlayerProgressionLoseTowerMode(double currentTime, const std::string& reason, int32_t tryCount) override;
    void SendGeneralScene(dungeon::SceneLocation location, double currentTime) override;
    void StartTrackGeneralScene(dungeon::SceneLocation location, double currentTime) override;
    void SendGeneralInitData(const std::string& version) override;
    void SendGeneralLoadingScene() override;
    void SendPlayerProgressionUnlockDungeonNode(const dungeon::DefaultPlayerProgressionData& data) override;
    void SendCoreLoopSoulIn(const userdata::MainCharacterData& hero, const std::string& source, int32_t quantity) override;
    void SendCoreLoopSoulOut(const userdata::MainCharacterData& hero, const std::string& source, int32_t quantity) override;
    void SendCoreLoopCrystalIn(const userdata::MainCharacterData& hero, const std::string& source, int32_t quantity) override;
    void SendCoreLoopCrystalOut(const userdata::MainCharacterData& hero, const std::string& source, int32_t quantity) override;
    void SendStartGameMetric(const userdata::MainCharacterData& hero, dungeon::StartGameSources source) override;
    void StartTrackEnterMainScene(double currentTime) override;
    void StartTrackEnterWorldMap(double currentTime) override;

    // The events sent, oldest first: the event's name and its values.
    const std::vector<std::string>& Sent() const { return sent; }

private:
    void Send(std::string event);

    bool tracking = false;
    double startTime = 0.0;
    double endTime = 0.0;
    bool trackingDeath = false;
    double deathTrackStart = 0.0;
    double deathTrackEnd = 0.0;
    bool trackingLoss = false;
    double lossTrackStart = 0.0;
    std::vector<std::string> sent;
};

// The tutorial until its groups land: no group takes a key, and the first
// dungeon counts as completed, as the tutorial battle cannot be played
// before its own set-up lands: a login goes to the main scene.
class StandInTutorialManager final : public dungeon::TutorialManager {
public:
    bool Dispatch(dungeon::TutorialKey) override { return false; }
    bool IsInTutorialWithKey(dungeon::TutorialKey) override { return false; }
    bool IsCompleteFirstDungeon() override { return true; }
};

// The cosmetic weapon until the equipment visuals land: none is available,
// so the hero keeps its own combo effects.
class StandInCosmeticWeaponPrefabLoadingOperation final : public dungeon::CosmeticWeaponPrefabLoadingOperation {
public:
    void Act(OnLoadCompleted onLoadCompleted, int32_t groupId, int32_t subId,
             const dungeon::CharacterVisualInfo& cosmeticWeapon) override;
};

// Wings until the equipment visuals land: the joint is looked for as the
// equipment does, and no wing visual exists yet.
class StandInAddWingToCharacterModelAction final : public dungeon::AddWingToCharacterModelAction {
public:
    void Act(platform::engine::SceneObject& model, int32_t groupId, int32_t subId, int32_t visualId, int32_t rarity,
             std::function<void()> done, bool inBattle) override;
};

// The hero's level and fighter data until the roster lands: the level is the
// highest of the hero's level table whose experience the hero has reached;
// the fighter data carries no equipment, pet or mastery yet.
class StandInHeroProgress final : public dungeon::HeroProgress {
public:
    using ConfigSource = std::function<std::shared_ptr<config::ConfigManager>()>;

    explicit StandInHeroProgress(ConfigSource configManager) : configManager(std::move(configManager)) {}

    int32_t Level(const userdata::MainCharacterData& mainCharacterData) override;
    std::shared_ptr<config::HeroData> GenerateHeroData(const userdata::MainCharacterData& mainCharacterData,
                                                       int32_t level) override;

private:
    ConfigSource configManager;
};

// The equipment looks until the equipment visuals land: no look exists, so
// every shown slot is logged as not found and the model keeps its parts.
class StandInHeroEquipmentDresser final : public dungeon::HeroEquipmentDresser {
public:
    std::shared_ptr<const platform::engine::SceneTemplate> ReplaceChestArmor(
        platform::engine::SceneObject& model, const dungeon::CharacterVisualInfo& chestArmor,
        const dungeon::CharacterVisualInfo& cosmeticChestArmor) override;
    void ReplaceHelmet(platform::engine::SceneObject& model, const dungeon::CharacterVisualInfo& helmet,
                       const dungeon::CharacterVisualInfo& cosmeticHelmet) override;
    void ReplaceWeapon(platform::engine::SceneObject& model, const dungeon::CharacterVisualInfo& weapon,
                       const dungeon::CharacterVisualInfo& cosmeticWeapon) override;
};

// The daily challenge's pools until the challenge lands: no pool names a
// monster, so each starts with one copy.
class StandInDailyChallengePoolCounts final : public dungeon::DailyChallengePoolCounts {
public:
    int32_t GetInitCount(int32_t, int32_t) override { return 1; }
};

// The shop's double-experience buff until the shop lands: the time left of
// the buff the hero's record holds.
class StandInDoubleExpBuff final : public dungeon::DoubleExpBuff {
public:
    int64_t GetDoubleExpBuffTimeRemaining(const userdata::MainCharacterData& mainCharacterData) override;
};

}  // namespace app
