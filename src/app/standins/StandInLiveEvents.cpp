#include "app/standins/StandInLiveEvents.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "app/standins/StandInBinding.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "features/liveevents/EventWindow.h"
#include "helpers/EnumNames.h"
#include "helpers/FeatureUtils.h"
#include "helpers/TimeUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EventRecords.h"
#include "userdata/records/WorldMapRecords.h"

namespace app {

namespace {

int32_t StarsOf(const userdata::WorldMapData& worldMap, int32_t nodeId) {
    const userdata::NodeProgress* progress = worldMap.nodeDict.Find(std::to_string(nodeId));
    return progress ? std::max(0, static_cast<int32_t>(progress->status)) : 0;
}

}  // namespace

void StandInDungeonCompleteListener::OnDungeonCompleted(int32_t dungeonId) {
    const auto configs = configManager ? configManager() : nullptr;
    userdata::WorldMapData* map = worldMap ? worldMap() : nullptr;
    if (!configs || !map || !achievements || !campaign) return;
    const auto dungeons = configs->GetConfig<config::DungeonConfig>();
    const config::Dungeon* node = dungeons->GetDungeonInfo(dungeonId);
    if (node == nullptr) {
        core::DLog::LogError(fmt::format("No dungeon {0} for the completion quests", dungeonId));
        return;
    }
    const config::ScenarioDifficulty difficulty = node->GetDifficulty();
    const std::string difficultyText(helpers::EnumToString(difficulty));
    const std::vector<std::string> mapCookies = {std::to_string(node->mapId), difficultyText};
    const std::vector<const config::Dungeon*> nodes = dungeons->GetListDungeons(node->mapId, difficulty);
    if (!nodes.empty() && nodes.front()->id == dungeonId)
        achievements->UpdateMetric(dungeon::AchievementMetrics::DISCOVER_A_MAP, 1, mapCookies);
    bool allThreeStars = !nodes.empty();
    for (const config::Dungeon* each : nodes) allThreeStars = allThreeStars && StarsOf(*map, each->id) >= 3;
    if (allThreeStars) achievements->UpdateMetric(dungeon::AchievementMetrics::COMPLETE_A_MAP_WITH_ALL_3_STAR, 1, mapCookies);
    campaign->UpdateMetric(dungeon::CampaignMetrics::PASS_A_DUNGEON, 1,
                           {std::to_string(node->mapId), std::to_string(node->nodeOrder), difficultyText});
    int32_t totalStars = 0;
    for (const auto& [key, progress] : map->nodeDict) totalStars += std::max(0, static_cast<int32_t>(progress.status));
    core::DLog::Log(fmt::format("Campaign stars collected: {0}", totalStars));
}

void StandInLiveEvents::AddEventDemonToken(int32_t value, userdata::RewardReason reason) {
    core::DLog::Log(fmt::format("{0} war token(s) for {1}: no invasion event runs", value,
                                helpers::EnumToString(reason)));
}

void StandInLiveEvents::AddCrystalSpent(userdata::MainCharacterData& hero, int32_t amount) {
    int32_t& spent = hero.GetMoreThanCrystalEventData().totalCrystalSpent;
    spent = static_cast<int32_t>(std::min<int64_t>(int64_t{spent} + amount, std::numeric_limits<int32_t>::max()));
}

void StandInLiveEvents::CampaignCheckIn() { core::DLog::Log("Seven-day campaign: check-in"); }

void StandInLiveEvents::CampaignLevel(int32_t level) {
    core::DLog::Log(fmt::format("Seven-day campaign: hero level {0}", level));
}

void StandInLiveEvents::SetDisableNotification(bool isDisabled) {
    core::DLog::Log(isDisabled ? "Local notifications: off" : "Local notifications: on");
}

bool StandInLiveEvents::IsCampaignFeatureEnabled() {
    return helpers::FeatureUtils::IsUnlockedForPlayer(helpers::FeatureName::SevenDaysCampaign);
}

bool StandInLiveEvents::IsEventWindowOpen(const std::string& remoteKey) {
    const std::string text = remote ? remote->GetValue(remoteKey).StringValue() : std::string();
    const std::optional<features::EventWindow> window = features::ParseEventWindow(text);
    return window && window->Contains(helpers::TimeUtils::CurrentTime());
}

void StandInLiveEvents::InitDailyLogin(userdata::DailyLoginData& sheet) { sheet.lastClaimDay = 0; }

void StandInLiveEvents::CompactDailyLogin(userdata::DailyLoginData& sheet) {
    auto compacted = std::make_unique<userdata::CompactedDailyLoginData>();
    compacted->claimCount = static_cast<int32_t>(sheet.dayClaimReward.size());
    compacted->claimBonusCount = static_cast<int32_t>(sheet.dayClaimBonusReward.size());
    for (const auto& gift : sheet.rewards) {
        const std::string key = std::to_string(gift.configId);
        const int32_t* held = compacted->rewards.Find(key);
        compacted->rewards.Set(key, (held ? *held : 0) + gift.quantity);
    }
    sheet.compactedData = std::move(compacted);
    sheet.dayClaimReward.clear();
    sheet.dayClaimBonusReward.clear();
    sheet.rewards.clear();
}

bool StandInLiveEvents::TodayCanClaimDailyLogin(userdata::MainCharacterData& hero) {
    const userdata::DailyLoginData* login = hero.GetDailyLoginData();
    return login != nullptr && helpers::TimeUtils::IsThroughNewDay(login->lastTimeClaim);
}

namespace {

// The current hero's world-map record, made empty on first use as a new
// hero's is; the sources' record without a current hero.
std::function<userdata::WorldMapData*()> WorldMapOfCurrentHero(const StandInSources& sources) {
    return [currentHero = sources.currentHero, worldMap = sources.worldMap]() -> userdata::WorldMapData* {
        userdata::MainCharacterData* hero = currentHero ? currentHero() : nullptr;
        if (hero == nullptr) return worldMap ? worldMap() : nullptr;
        if (hero->GetWorldMapData() == nullptr) hero->SetWorldMapData(std::make_unique<userdata::WorldMapData>());
        return hero->GetWorldMapData();
    };
}

}  // namespace

void BindStandInLiveEvents(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources) {
    BindIfUnbound<dungeon::SeasonalEvents>(binder, bound, std::make_shared<StandInSeasonalEvents>());
    BindIfUnbound<dungeon::DungeonCompleteListener>(
        binder, bound,
        std::make_shared<StandInDungeonCompleteListener>(binder.TryGet<dungeon::AchievementLogic>(),
                                                         binder.TryGet<dungeon::CampaignLogic>(),
                                                         WorldMapOfCurrentHero(sources), sources.configManager));
    BindIfAbsent<ui::LiveEventsPort>(binder, bound,
                                     std::make_shared<StandInLiveEvents>(binder.TryGet<platform::cloud::RemoteConfig>()));
}

}  // namespace app
