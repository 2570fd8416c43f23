#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "dungeon/ports/Metric.h"

namespace platform::cloud {
class AnalyticsSink;
}

namespace services {

class GeneralScene;
class LoadingTimeMetric;
class Sender;
class SetCharacterName;

// The game's analytics facade, one per process (registered in core::Service
// by the application context). Its events go through its Sender to the
// hosted-service target and then the engine-service target, both over the
// analytics sink it is given. Every operation runs its body guarded: an
// exception is logged with its stack trace and the call returns, so
// analytics never changes the game nor fails a caller. The families of
// events not built here still go to the stand-in it is given, whose
// failures are logged the same way. It serves the battle's Metric port.
class Metric final : public dungeon::Metric {
public:
    // The tutorial key of the equip-item lesson.
    static constexpr std::string_view EQUIP_ITEM_TUT = "equipItemTut";

    explicit Metric(std::shared_ptr<platform::cloud::AnalyticsSink> events = nullptr,
                    std::shared_ptr<dungeon::Metric> standIn = nullptr);
    ~Metric() override;
    Metric(const Metric&) = delete;
    Metric& operator=(const Metric&) = delete;

    // The fan-out; a test may clear its targets or add its own.
    Sender& GetSender() { return *sender_; }

    // "General.StartGame" of the hero, from that source.
    void SendStartGameMetric(const userdata::MainCharacterData& hero, dungeon::StartGameSources source) override;
    // "general_loading_screen" of the current hero.
    void SendGeneralLoadingScene() override;
    // Starts timing the screen now shown; a screen timed before is dropped.
    void StartTrackGeneralScene(dungeon::SceneLocation location, double currentTime) override;
    // Ends and sends the timing of the screen left for `location`; nothing
    // when no screen is timed.
    void SendGeneralScene(dungeon::SceneLocation location, double currentTime) override;
    // The screen being timed; "title" before any.
    std::string GetCurrentSceneLocation() const;
    // "General.InitData" with the version text of `version`.
    void SendGeneralInitData(const std::string& version) override;

    // The times from the game start to the first showing of the main scene
    // and of the world map, and from a dungeon's entry to the end of its
    // set-up. A start replaces a running timing; the queries answer false
    // before any start; a send goes out with the current hero's values.
    void StartTrackEnterMainScene(double currentTime) override;
    void EndTrackEnterMainScene(double currentTime);
    bool IsTrackingOfEnterMainScene() const;
    void SendEnterMainScene();
    void StartTrackEnterWorldMap(double currentTime) override;
    bool IsTrackingEnterWorldMap() override;
    void EndTrackEnterWorldMap(double currentTime) override;
    void SendEnterWorldMap() override;
    void StartTrackEnterDungeonMode(double currentTime) override;
    bool IsTrackingEnterDungeonMode() override;
    void EndTrackEnterDungeonMode(double currentTime) override;
    void SendEnterDungeonMode() override;

    // The time from showing the name popup to confirming a name.
    void StartTrackSetCharacterName(double currentTime);
    void EndTrackSetCharacterName(double currentTime);
    bool IsTrackingSetCharacterName() const;
    void SendGeneralSetCharacterName(const userdata::MainCharacterData& hero, const std::string& name);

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

private:
    // Runs one operation's body; an exception is logged with its stack trace.
    static void Try(const std::function<void()>& action);
    void Guarded(std::string_view call, const std::function<void(dungeon::Metric&)>& send) const;
    void EndTrack(std::unique_ptr<LoadingTimeMetric>& tracker, double currentTime);
    void SendTracked(std::unique_ptr<LoadingTimeMetric>& tracker);

    std::unique_ptr<Sender> sender_;
    // The stand-in of the event families not built here.
    std::shared_ptr<dungeon::Metric> standIn_;

    // Each absent until its first start.
    std::unique_ptr<GeneralScene> generalScene;
    std::unique_ptr<LoadingTimeMetric> enterMainScene;
    std::unique_ptr<LoadingTimeMetric> enterWorldMap;
    std::unique_ptr<LoadingTimeMetric> enterDungeonMode;
    std::unique_ptr<SetCharacterName> setCharacterName;
};

}  // namespace services
