#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "dungeon/ports/Metric.h"

namespace services {

// The game's analytics facade: every call goes to the analytics sink it was
// given, guarded: a sink that throws is logged and the call answers as if
// nothing were tracked, so analytics never stops the game. Without a sink
// every call does nothing. It serves the battle's Metric port.
class Metric final : public dungeon::Metric {
public:
    explicit Metric(std::shared_ptr<dungeon::Metric> sink = nullptr) : sink_(std::move(sink)) {}

    void StartTrackEnterDungeonMode(double currentTime) override;
    bool IsTrackingEnterDungeonMode() override;
    void EndTrackEnterDungeonMode(double currentTime) override;
    void SendEnterDungeonMode() override;
    void SendEventWarStartRound(const userdata::MainCharacterData& hero, config::ScenarioDifficulty difficulty,
                                int32_t stageOrder) override;
    void SendEventWarPassRound(const userdata::MainCharacterData& hero, config::ScenarioDifficulty difficulty,
                               int32_t stageOrder) override;
    void SendPlayerProgressionUseHpPotionInDungeonMode(const dungeon::DefaultPlayerProgressionData& data, float currentHp, float maxHp) override;
    bool IsTrackingPlayerProgressionDieInDungeonMode() override;
    void UseHpPotionOfPlayerProgressionInDungeonMode() override;
    bool IsTrackingPlayerProgressionDieInTowerMode() override;
    void UseHpPotionOfPlayerProgressionInTowerMode() override;
    void SendPlayerProgressionEndMatch(config::BattleMode battleMode, bool isLose, double currentTime) override;
    void SendPlayerProgressionLevelUp(const dungeon::DefaultPlayerProgressionData& data, int32_t exp) override;
    void SendWinPlayerProgressionWinInTowerMode(double currentTime, bool isFirstWin, int32_t star) override;
    void EndTrackPlayerProgressionDieInDungeonMode(double currentTime) override;
    void SendPlayerProgressionDieInDungeonMode(const std::string& lastAttacker) override;
    void SendPlayerProgressionDieInTowerMode(double currentTime, const std::string& lastAttacker) override;
    void SendPlayerProgressionRessurectInDungeonMode(const dungeon::DefaultPlayerProgressionData& data) override;
    void StartTrackPlayerProgressionDieInDungeonMode(double currentTime) override;
    void StartTrackPlayerProgressionLoseDungeonMode(double currentTime) override;
    bool IsTrackingPlayerProgressionLoseInDungeonMode() override;
    void SendPlayerProgressionLoseDungeonMode(double currentTime, const std::string& reason, int32_t tryCount) override;
    void SendPlayerProgressionLoseTowerMode(double currentTime, const std::string& reason, int32_t tryCount) override;
    void SendShopAndIapTestHero(const dungeon::DefaultPlayerProgressionData& shopData, const std::string& heroName) override;
    bool IsTrackingEnterWorldMap() override;
    void EndTrackEnterWorldMap(double currentTime) override;
    void SendEnterWorldMap() override;
    void SendGeneralScene(dungeon::SceneLocation location, double currentTime) override;
    void StartTrackGeneralScene(dungeon::SceneLocation location, double currentTime) override;
    void SendGeneralInitData(const std::string& version) override;
    void SendGeneralLoadingScene() override;
    void SendPlayerProgressionUnlockDungeonNode(const dungeon::DefaultPlayerProgressionData& data) override;
    void SendCoreLoopSoulIn(const userdata::MainCharacterData& hero, const std::string& source, int32_t quantity) override;
    void SendCoreLoopSoulOut(const userdata::MainCharacterData& hero, const std::string& source, int32_t quantity) override;
    void SendCoreLoopCrystalIn(const userdata::MainCharacterData& hero, const std::string& source, int32_t quantity) override;
    void SendCoreLoopCrystalOut(const userdata::MainCharacterData& hero, const std::string& source, int32_t quantity) override;
    void SendCoreloopUpgradeItem(const userdata::MainCharacterData& hero, const std::string& itemType,
                                 const std::string& rarity, int32_t currentEnhanceLevel, int32_t visualId,
                                 int32_t enhancePrice) override;
    void SendCoreLoopUpgradePet(const userdata::MainCharacterData& hero, const std::string& petName,
                                const std::string& petRarity, int32_t currentEnhanceLevel) override;
    void SendCoreLoopAwakenPet(const userdata::MainCharacterData& hero, const std::string& petName,
                               const std::string& petRarity) override;
    void SendCoreloopExpandInventoryCapacity(const userdata::MainCharacterData& hero, int32_t quantity, int32_t cost,
                                             const std::string& currency) override;
    void SendCoreloopSellItem(const userdata::MainCharacterData& hero, const std::string& itemType,
                              const std::string& rarity, int32_t price) override;
    void SendCoreLoopSellPet(const userdata::MainCharacterData& hero, const std::string& petName,
                             const std::string& petRarity) override;
    void SendCoreloopInvestSkillPoint(const userdata::MainCharacterData& hero, int32_t pointsNotBought,
                                      int32_t pointsBought, const std::string& skillId,
                                      const std::string& runeId) override;
    void SendCoreloopUninvestSkillPoint(const userdata::MainCharacterData& hero, int32_t pointsNotBought,
                                        int32_t pointsBought, const std::string& skillId,
                                        const std::string& runeId) override;
    void SendCoreloopPurchaseSkillPoint(const userdata::MainCharacterData& hero, int32_t pointsNotBought,
                                        int32_t pointsBought, int32_t pointsAsked) override;
    void SendStartGameMetric(const userdata::MainCharacterData& hero, dungeon::StartGameSources source) override;
    void StartTrackEnterMainScene(double currentTime) override;
    void StartTrackEnterWorldMap(double currentTime) override;

private:
    void Guarded(std::string_view call, const std::function<void(dungeon::Metric&)>& send) const;

    // The analytics sink the entry context made and binds.
    std::shared_ptr<dungeon::Metric> sink_;
};

}  // namespace services
