#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/standins/StandIns.h"
#include "dungeon/ports/LiveEventsPort.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "ui/ports/LiveEventsPort.h"

namespace platform::cloud {
class RemoteConfig;
}

namespace app {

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

// No live event runs yet: tokens have no invasion event to join and souls
// no open soul-event window; the crystal-spending total is the hero's
// record; the anniversary quests are off and the Christmas events over; the
// campaign's check-ins and levels and the notification switch are logged.
// The campaign is enabled with its feature unlock (FeatureUtils) and never
// ends; the remote windows come from the remote configuration. No war or
// invasion event runs; a new daily-login sheet starts at day 0, a past one
// keeps its claim counts and reward totals, and the daily login can be
// claimed once a new day began since the last claim.
class StandInLiveEvents : public ui::LiveEventsPort {
public:
    explicit StandInLiveEvents(std::shared_ptr<platform::cloud::RemoteConfig> remote) : remote(std::move(remote)) {}

    void AddEventDemonToken(int32_t value, userdata::RewardReason reason) override;
    void EarnSouls(userdata::MainCharacterData&, int32_t) override {}
    void AddCrystalSpent(userdata::MainCharacterData& hero, int32_t amount) override;
    bool StoreTodayAnniversaryQuests(userdata::MainCharacterData&) override { return false; }
    void ValidateXmasOnlineTime(userdata::MainCharacterData&) override {}
    void CampaignCheckIn() override;
    void CampaignLevel(int32_t level) override;
    void SetDisableNotification(bool isDisabled) override;

    bool IsFlashSaleEventOn(userdata::MainCharacterData&) override { return false; }
    bool IsDoublePackageValueEventOn() override { return false; }
    bool IsAnniversaryLoginEventOn() override { return false; }
    bool IsAnniversaryQuestEventOn() override { return false; }
    bool IsDemonInvasionAvailable() override { return false; }
    bool IsXmasOnlineOver() override { return true; }
    bool IsXmasLoginOver() override { return true; }
    bool IsXmasWarOver() override { return true; }
    bool IsCampaignFeatureEnabled() override;
    bool IsCampaignEventEnd() override { return false; }
    bool IsEventWarAvailable() override { return false; }
    bool IsEventLoginAvailable() override { return false; }
    bool IsEventWindowOpen(const std::string& remoteKey) override;
    std::optional<std::string> CurrentWarEventId() override { return std::nullopt; }
    std::optional<std::string> CurrentInvasionEventId() override { return std::nullopt; }
    void InitDailyLogin(userdata::DailyLoginData& sheet) override;
    void CompactDailyLogin(userdata::DailyLoginData& sheet) override;
    bool TodayCanClaimDailyLogin(userdata::MainCharacterData& hero) override;

private:
    std::shared_ptr<platform::cloud::RemoteConfig> remote;
};

// Binds the live events' stand-ins: the battle's seasonal events and node
// completion counters (after the quests' counters they feed), and the game
// layer's live events.
void BindStandInLiveEvents(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources);

}  // namespace app
