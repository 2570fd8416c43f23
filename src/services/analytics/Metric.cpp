#include "services/analytics/Metric.h"

#include <exception>

#include <fmt/format.h>

#include "core/DLog.h"

namespace services {

void Metric::Guarded(std::string_view call, const std::function<void(dungeon::Metric&)>& send) const {
    if (!sink_) return;
    try {
        send(*sink_);
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("Analytics call {0} failed: {1}", call, error.what()));
    } catch (...) {
        core::DLog::LogError(fmt::format("Analytics call {0} failed", call));
    }
}

void Metric::StartTrackEnterDungeonMode(double currentTime) {
    Guarded("StartTrackEnterDungeonMode", [&](dungeon::Metric& sink) { sink.StartTrackEnterDungeonMode(currentTime); });
}

bool Metric::IsTrackingEnterDungeonMode() {
    bool answer = false;
    Guarded("IsTrackingEnterDungeonMode", [&](dungeon::Metric& sink) { answer = sink.IsTrackingEnterDungeonMode(); });
    return answer;
}

void Metric::EndTrackEnterDungeonMode(double currentTime) {
    Guarded("EndTrackEnterDungeonMode", [&](dungeon::Metric& sink) { sink.EndTrackEnterDungeonMode(currentTime); });
}

void Metric::SendEnterDungeonMode() {
    Guarded("SendEnterDungeonMode", [&](dungeon::Metric& sink) { sink.SendEnterDungeonMode(); });
}

void Metric::SendEventWarStartRound(const userdata::MainCharacterData& hero, config::ScenarioDifficulty difficulty,
                                    int32_t stageOrder) {
    Guarded("SendEventWarStartRound",
            [&](dungeon::Metric& sink) { sink.SendEventWarStartRound(hero, difficulty, stageOrder); });
}

void Metric::SendEventWarPassRound(const userdata::MainCharacterData& hero, config::ScenarioDifficulty difficulty,
                                   int32_t stageOrder) {
    Guarded("SendEventWarPassRound",
            [&](dungeon::Metric& sink) { sink.SendEventWarPassRound(hero, difficulty, stageOrder); });
}

void Metric::SendPlayerProgressionUseHpPotionInDungeonMode(const dungeon::DefaultPlayerProgressionData& data, float currentHp, float maxHp) {
    Guarded("SendPlayerProgressionUseHpPotionInDungeonMode", [&](dungeon::Metric& sink) { sink.SendPlayerProgressionUseHpPotionInDungeonMode(data, currentHp, maxHp); });
}

bool Metric::IsTrackingPlayerProgressionDieInDungeonMode() {
    bool answer = false;
    Guarded("IsTrackingPlayerProgressionDieInDungeonMode", [&](dungeon::Metric& sink) { answer = sink.IsTrackingPlayerProgressionDieInDungeonMode(); });
    return answer;
}

void Metric::UseHpPotionOfPlayerProgressionInDungeonMode() {
    Guarded("UseHpPotionOfPlayerProgressionInDungeonMode", [&](dungeon::Metric& sink) { sink.UseHpPotionOfPlayerProgressionInDungeonMode(); });
}

bool Metric::IsTrackingPlayerProgressionDieInTowerMode() {
    bool answer = false;
    Guarded("IsTrackingPlayerProgressionDieInTowerMode", [&](dungeon::Metric& sink) { answer = sink.IsTrackingPlayerProgressionDieInTowerMode(); });
    return answer;
}

void Metric::UseHpPotionOfPlayerProgressionInTowerMode() {
    Guarded("UseHpPotionOfPlayerProgressionInTowerMode", [&](dungeon::Metric& sink) { sink.UseHpPotionOfPlayerProgressionInTowerMode(); });
}

void Metric::SendPlayerProgressionEndMatch(config::BattleMode battleMode, bool isLose, double currentTime) {
    Guarded("SendPlayerProgressionEndMatch", [&](dungeon::Metric& sink) { sink.SendPlayerProgressionEndMatch(battleMode, isLose, currentTime); });
}

void Metric::SendPlayerProgressionLevelUp(const dungeon::DefaultPlayerProgressionData& data, int32_t exp) {
    Guarded("SendPlayerProgressionLevelUp", [&](dungeon::Metric& sink) { sink.SendPlayerProgressionLevelUp(data, exp); });
}

void Metric::SendWinPlayerProgressionWinInTowerMode(double currentTime, bool isFirstWin, int32_t star) {
    Guarded("SendWinPlayerProgressionWinInTowerMode", [&](dungeon::Metric& sink) { sink.SendWinPlayerProgressionWinInTowerMode(currentTime, isFirstWin, star); });
}

void Metric::EndTrackPlayerProgressionDieInDungeonMode(double currentTime) {
    Guarded("EndTrackPlayerProgressionDieInDungeonMode", [&](dungeon::Metric& sink) { sink.EndTrackPlayerProgressionDieInDungeonMode(currentTime); });
}

void Metric::SendPlayerProgressionDieInDungeonMode(const std::string& lastAttacker) {
    Guarded("SendPlayerProgressionDieInDungeonMode", [&](dungeon::Metric& sink) { sink.SendPlayerProgressionDieInDungeonMode(lastAttacker); });
}

void Metric::SendPlayerProgressionDieInTowerMode(double currentTime, const std::string& lastAttacker) {
    Guarded("SendPlayerProgressionDieInTowerMode", [&](dungeon::Metric& sink) { sink.SendPlayerProgressionDieInTowerMode(currentTime, lastAttacker); });
}

void Metric::SendPlayerProgressionRessurectInDungeonMode(const dungeon::DefaultPlayerProgressionData& data) {
    Guarded("SendPlayerProgressionRessurectInDungeonMode", [&](dungeon::Metric& sink) { sink.SendPlayerProgressionRessurectInDungeonMode(data); });
}

void Metric::StartTrackPlayerProgressionDieInDungeonMode(double currentTime) {
    Guarded("StartTrackPlayerProgressionDieInDungeonMode", [&](dungeon::Metric& sink) { sink.StartTrackPlayerProgressionDieInDungeonMode(currentTime); });
}

void Metric::StartTrackPlayerProgressionLoseDungeonMode(double currentTime) {
    Guarded("StartTrackPlayerProgressionLoseDungeonMode", [&](dungeon::Metric& sink) { sink.StartTrackPlayerProgressionLoseDungeonMode(currentTime); });
}

bool Metric::IsTrackingPlayerProgressionLoseInDungeonMode() {
    bool answer = false;
    Guarded("IsTrackingPlayerProgressionLoseInDungeonMode", [&](dungeon::Metric& sink) { answer = sink.IsTrackingPlayerProgressionLoseInDungeonMode(); });
    return answer;
}

void Metric::SendPlayerProgressionLoseDungeonMode(double currentTime, const std::string& reason, int32_t tryCount) {
    Guarded("SendPlayerProgressionLoseDungeonMode", [&](dungeon::Metric& sink) { sink.SendPlayerProgressionLoseDungeonMode(currentTime, reason, tryCount); });
}

void Metric::SendPlayerProgressionLoseTowerMode(double currentTime, const std::string& reason, int32_t tryCount) {
    Guarded("SendPlayerProgressionLoseTowerMode", [&](dungeon::Metric& sink) { sink.SendPlayerProgressionLoseTowerMode(currentTime, reason, tryCount); });
}

void Metric::SendShopAndIapTestHero(const dungeon::DefaultPlayerProgressionData& shopData, const std::string& heroName) {
    Guarded("SendShopAndIapTestHero", [&](dungeon::Metric& sink) { sink.SendShopAndIapTestHero(shopData, heroName); });
}

bool Metric::IsTrackingEnterWorldMap() {
    bool answer = false;
    Guarded("IsTrackingEnterWorldMap", [&](dungeon::Metric& sink) { answer = sink.IsTrackingEnterWorldMap(); });
    return answer;
}

void Metric::EndTrackEnterWorldMap(double currentTime) {
    Guarded("EndTrackEnterWorldMap", [&](dungeon::Metric& sink) { sink.EndTrackEnterWorldMap(currentTime); });
}

void Metric::SendEnterWorldMap() {
    Guarded("SendEnterWorldMap", [&](dungeon::Metric& sink) { sink.SendEnterWorldMap(); });
}

void Metric::SendGeneralScene(dungeon::SceneLocation location, double currentTime) {
    Guarded("SendGeneralScene", [&](dungeon::Metric& sink) { sink.SendGeneralScene(location, currentTime); });
}

void Metric::StartTrackGeneralScene(dungeon::SceneLocation location, double currentTime) {
    Guarded("StartTrackGeneralScene", [&](dungeon::Metric& sink) { sink.StartTrackGeneralScene(location, currentTime); });
}

void Metric::SendGeneralInitData(const std::string& version) {
    Guarded("SendGeneralInitData", [&](dungeon::Metric& sink) { sink.SendGeneralInitData(version); });
}

void Metric::SendGeneralLoadingScene() {
    Guarded("SendGeneralLoadingScene", [](dungeon::Metric& sink) { sink.SendGeneralLoadingScene(); });
}

void Metric::SendPlayerProgressionUnlockDungeonNode(const dungeon::DefaultPlayerProgressionData& data) {
    Guarded("SendPlayerProgressionUnlockDungeonNode",
            [&](dungeon::Metric& sink) { sink.SendPlayerProgressionUnlockDungeonNode(data); });
}

void Metric::SendCoreLoopSoulIn(const userdata::MainCharacterData& hero, const std::string& source, int32_t quantity) {
    Guarded("SendCoreLoopSoulIn", [&](dungeon::Metric& sink) { sink.SendCoreLoopSoulIn(hero, source, quantity); });
}

void Metric::SendCoreLoopSoulOut(const userdata::MainCharacterData& hero, const std::string& source, int32_t quantity) {
    Guarded("SendCoreLoopSoulOut", [&](dungeon::Metric& sink) { sink.SendCoreLoopSoulOut(hero, source, quantity); });
}

void Metric::SendCoreLoopCrystalIn(const userdata::MainCharacterData& hero, const std::string& source, int32_t quantity) {
    Guarded("SendCoreLoopCrystalIn", [&](dungeon::Metric& sink) { sink.SendCoreLoopCrystalIn(hero, source, quantity); });
}

void Metric::SendCoreLoopCrystalOut(const userdata::MainCharacterData& hero, const std::string& source, int32_t quantity) {
    Guarded("SendCoreLoopCrystalOut", [&](dungeon::Metric& sink) { sink.SendCoreLoopCrystalOut(hero, source, quantity); });
}

void Metric::SendCoreloopUpgradeItem(const userdata::MainCharacterData& hero, const std::string& itemType,
                                     const std::string& rarity, int32_t currentEnhanceLevel, int32_t visualId,
                                     int32_t enhancePrice) {
    Guarded("SendCoreloopUpgradeItem", [&](dungeon::Metric& sink) {
        sink.SendCoreloopUpgradeItem(hero, itemType, rarity, currentEnhanceLevel, visualId, enhancePrice);
    });
}

void Metric::SendCoreLoopUpgradePet(const userdata::MainCharacterData& hero, const std::string& petName,
                                    const std::string& petRarity, int32_t currentEnhanceLevel) {
    Guarded("SendCoreLoopUpgradePet", [&](dungeon::Metric& sink) {
        sink.SendCoreLoopUpgradePet(hero, petName, petRarity, currentEnhanceLevel);
    });
}

void Metric::SendCoreLoopAwakenPet(const userdata::MainCharacterData& hero, const std::string& petName,
                                   const std::string& petRarity) {
    Guarded("SendCoreLoopAwakenPet", [&](dungeon::Metric& sink) { sink.SendCoreLoopAwakenPet(hero, petName, petRarity); });
}

void Metric::SendCoreloopExpandInventoryCapacity(const userdata::MainCharacterData& hero, int32_t quantity,
                                                 int32_t cost, const std::string& currency) {
    Guarded("SendCoreloopExpandInventoryCapacity", [&](dungeon::Metric& sink) {
        sink.SendCoreloopExpandInventoryCapacity(hero, quantity, cost, currency);
    });
}

void Metric::SendCoreloopSellItem(const userdata::MainCharacterData& hero, const std::string& itemType,
                                  const std::string& rarity, int32_t price) {
    Guarded("SendCoreloopSellItem", [&](dungeon::Metric& sink) { sink.SendCoreloopSellItem(hero, itemType, rarity, price); });
}

void Metric::SendCoreloopInvestSkillPoint(const userdata::MainCharacterData& hero, int32_t pointsNotBought,
                                          int32_t pointsBought, const std::string& skillId,
                                          const std::string& runeId) {
    Guarded("SendCoreloopInvestSkillPoint", [&](dungeon::Metric& sink) {
        sink.SendCoreloopInvestSkillPoint(hero, pointsNotBought, pointsBought, skillId, runeId);
    });
}

void Metric::SendCoreloopUninvestSkillPoint(const userdata::MainCharacterData& hero, int32_t pointsNotBought,
                                            int32_t pointsBought, const std::string& skillId,
                                            const std::string& runeId) {
    Guarded("SendCoreloopUninvestSkillPoint", [&](dungeon::Metric& sink) {
        sink.SendCoreloopUninvestSkillPoint(hero, pointsNotBought, pointsBought, skillId, runeId);
    });
}

void Metric::SendCoreloopPurchaseSkillPoint(const userdata::MainCharacterData& hero, int32_t pointsNotBought,
                                            int32_t pointsBought, int32_t pointsAsked) {
    Guarded("SendCoreloopPurchaseSkillPoint", [&](dungeon::Metric& sink) {
        sink.SendCoreloopPurchaseSkillPoint(hero, pointsNotBought, pointsBought, pointsAsked);
    });
}

void Metric::SendCoreLoopSellPet(const userdata::MainCharacterData& hero, const std::string& petName,
                                 const std::string& petRarity) {
    Guarded("SendCoreLoopSellPet", [&](dungeon::Metric& sink) { sink.SendCoreLoopSellPet(hero, petName, petRarity); });
}

void Metric::SendStartGameMetric(const userdata::MainCharacterData& hero, dungeon::StartGameSources source) {
    Guarded("SendStartGameMetric", [&](dungeon::Metric& sink) { sink.SendStartGameMetric(hero, source); });
}

void Metric::StartTrackEnterMainScene(double currentTime) {
    Guarded("StartTrackEnterMainScene", [&](dungeon::Metric& sink) { sink.StartTrackEnterMainScene(currentTime); });
}

void Metric::StartTrackEnterWorldMap(double currentTime) {
    Guarded("StartTrackEnterWorldMap", [&](dungeon::Metric& sink) { sink.StartTrackEnterWorldMap(currentTime); });
}

}  // namespace services
