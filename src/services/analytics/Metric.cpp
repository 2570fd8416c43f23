#include "services/analytics/Metric.h"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/Service.h"
#include "helpers/EnumNames.h"
#include "platform/cloud/AnalyticsSink.h"
#include "services/analytics/EventData.h"
#include "services/analytics/GeneralEvents.h"
#include "services/analytics/HeroValues.h"
#include "services/analytics/MetricValues.h"
#include "services/analytics/Sender.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace services {

namespace {

// The hero the account plays now; an error without one.
userdata::MainCharacterData& CurrentHero() {
    const auto account = core::Service::Get<userdata::UserData>();
    userdata::MainCharacterData* hero = account ? account->GetCurrentCharacterData() : nullptr;
    if (!hero) throw std::logic_error("Analytics has no current hero to report");
    return *hero;
}

// Throws, as an absent tracker does, when the timing was never started.
template <typename Tracker>
Tracker& Started(const std::unique_ptr<Tracker>& tracker, std::string_view name) {
    if (!tracker) throw std::logic_error(fmt::format("{0} was never started", name));
    return *tracker;
}

}  // namespace

Metric::Metric(std::shared_ptr<platform::cloud::AnalyticsSink> events, std::shared_ptr<dungeon::Metric> standIn)
    : sender_(std::make_unique<Sender>()), standIn_(std::move(standIn)) {
    sender_->AddTarget(std::make_unique<CloudAnalyticsTarget>(events));
    sender_->AddTarget(std::make_unique<EngineAnalyticsTarget>(std::move(events)));
}

Metric::~Metric() = default;

void Metric::Try(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    } catch (...) {
        core::DLog::LogError("Analytics failed with an unknown error");
    }
}

void Metric::Guarded(std::string_view call, const std::function<void(dungeon::Metric&)>& send) const {
    if (!standIn_) return;
    try {
        send(*standIn_);
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("Analytics call {0} failed: {1}", call, error.what()));
    } catch (...) {
        core::DLog::LogError(fmt::format("Analytics call {0} failed", call));
    }
}

void Metric::SendStartGameMetric(const userdata::MainCharacterData& hero, dungeon::StartGameSources source) {
    Try([&] {
        const GeneralData generalData = GeneralDataOf(hero);
        SendStartGame(*sender_, &generalData, source, config::CharacterNameMethods::ParseFromIntValue(hero.groupId));
    });
}

void Metric::SendGeneralLoadingScene() {
    Try([&] {
        userdata::MainCharacterData& hero = CurrentHero();
        SendLoadingScene(*sender_, ScreenHeroDataOf(hero), DailyLoginCountOf(hero));
    });
}

void Metric::StartTrackGeneralScene(dungeon::SceneLocation location, double currentTime) {
    Try([&] {
        generalScene = std::make_unique<GeneralScene>(*sender_, ScreenHeroDataOf(CurrentHero()),
                                                      helpers::EnumToString(location));
        generalScene->StartTrack(currentTime);
    });
}

void Metric::SendGeneralScene(dungeon::SceneLocation location, double currentTime) {
    Try([&] {
        if (!generalScene || !generalScene->IsTracking()) return;
        generalScene->EndTrack(currentTime);
        generalScene->SetLocation(helpers::EnumToString(location));
        generalScene->Send();
    });
}

std::string Metric::GetCurrentSceneLocation() const {
    return generalScene ? generalScene->PreviousLocation() : helpers::EnumToString(dungeon::SceneLocation::title);
}

void Metric::SendGeneralInitData(const std::string& version) {
    Try([&] { SendInitData(*sender_, metric_values::Version(version).Value()); });
}

void Metric::EndTrack(std::unique_ptr<LoadingTimeMetric>& tracker, double currentTime) {
    Try([&] { Started(tracker, "The loading timing").EndTrack(currentTime); });
}

void Metric::SendTracked(std::unique_ptr<LoadingTimeMetric>& tracker) {
    Try([&] {
        LoadingTimeMetric& started = Started(tracker, "The loading timing");
        started.SetGeneralData(GeneralDataOf(CurrentHero()));
        started.Send();
    });
}

void Metric::StartTrackEnterMainScene(double currentTime) {
    Try([&] {
        enterMainScene = std::make_unique<LoadingTimeMetric>(LoadingTimeMetric::Kind::EnterMainScene, *sender_);
        enterMainScene->StartTrack(currentTime);
    });
}

void Metric::EndTrackEnterMainScene(double currentTime) { EndTrack(enterMainScene, currentTime); }

bool Metric::IsTrackingOfEnterMainScene() const { return enterMainScene && enterMainScene->IsTracking(); }

void Metric::SendEnterMainScene() { SendTracked(enterMainScene); }

void Metric::StartTrackEnterWorldMap(double currentTime) {
    Try([&] {
        enterWorldMap = std::make_unique<LoadingTimeMetric>(LoadingTimeMetric::Kind::EnterWorldMap, *sender_);
        enterWorldMap->StartTrack(currentTime);
    });
}

bool Metric::IsTrackingEnterWorldMap() { return enterWorldMap && enterWorldMap->IsTracking(); }

void Metric::EndTrackEnterWorldMap(double currentTime) { EndTrack(enterWorldMap, currentTime); }

void Metric::SendEnterWorldMap() { SendTracked(enterWorldMap); }

void Metric::StartTrackEnterDungeonMode(double currentTime) {
    Try([&] {
        enterDungeonMode = std::make_unique<LoadingTimeMetric>(LoadingTimeMetric::Kind::EnterDungeonMode, *sender_);
        enterDungeonMode->StartTrack(currentTime);
    });
}

bool Metric::IsTrackingEnterDungeonMode() { return enterDungeonMode && enterDungeonMode->IsTracking(); }

void Metric::EndTrackEnterDungeonMode(double currentTime) { EndTrack(enterDungeonMode, currentTime); }

void Metric::SendEnterDungeonMode() { SendTracked(enterDungeonMode); }

void Metric::StartTrackSetCharacterName(double currentTime) {
    Try([&] {
        setCharacterName = std::make_unique<SetCharacterName>(*sender_);
        setCharacterName->StartTrack(currentTime);
    });
}

void Metric::EndTrackSetCharacterName(double currentTime) {
    Try([&] { Started(setCharacterName, "The naming timing").EndTrack(currentTime); });
}

bool Metric::IsTrackingSetCharacterName() const { return setCharacterName && setCharacterName->IsTracking(); }

void Metric::SendGeneralSetCharacterName(const userdata::MainCharacterData& hero, const std::string& name) {
    Try([&] {
        SetCharacterName& tracker = Started(setCharacterName, "The naming timing");
        tracker.SetGeneralData(GeneralDataOf(hero));
        tracker.SetName(name);
        tracker.Send();
    });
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

void Metric::SendCoreLoopSellPet(const userdata::MainCharacterData& hero, const std::string& petName,
                                 const std::string& petRarity) {
    Guarded("SendCoreLoopSellPet", [&](dungeon::Metric& sink) { sink.SendCoreLoopSellPet(hero, petName, petRarity); });
}

}  // namespace services
