/*
 * Turns a claim into a marked record, a dispatched reward, a redraw and analytics, in that order.
 * Both commands take their services from one bundle and ask the hero's saved record whether the
 * claim is allowed. The mark is set before the reward goes out, so a repeated claim finds the
 * quest already taken. Analytics come last and behind a catch, so a failure there leaves the claim
 * standing.
 */
#include "features/dailyquest/DailyQuestCommands.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <vector>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/SoulChangeSources.h"
#include "features/dailyquest/DailyQuestRecord.h"
#include "features/dailyquest/DailyQuestSignals.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "services/analytics/features/FeatureEvents.h"
#include "services/analytics/shop/ShopEvents.h"
#include "services/rewards/AddRewardParameter.h"
#include "userdata/MainCharacterData.h"
#include "userdata/RewardReason.h"
#include "userdata/records/QuestRecords.h"

namespace dailyquest {

namespace {

void GrantDailyQuestReward(const ClaimServices& services, const userdata::ItemInfo& reward,
                           userdata::RewardReason reason) {
    // The list shares ownership of its items, so it gets a clone of its own instead of the
    // caller's reference.
    const std::vector<std::shared_ptr<const userdata::ItemInfo>> items{std::make_shared<userdata::ItemInfo>(reward.Clone())};
    services.addReward->Dispatch(std::make_shared<app::AddRewardParameter>(
        items, [] {}, true, dungeon::SoulChangeSourcesMethods::Value(dungeon::SoulChangeSources::DailyQuest), reason));
    if (services.updateUi) services.updateUi->Dispatch();
}

// Analytics never stop a claim.
template <class Send>
void SendClaimAnalytics(const char* what, Send&& send) {
    // Building the arguments, such as the hero's description or the localized name, happens inside
    // send and so falls under the same guard.
    try {
        send();
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The {0} analytics failed: {1}", what, core::DescribeException(failure)));
    }
}

userdata::MainCharacterData* ClaimingHero(const ClaimServices& services) {
    userdata::MainCharacterData* hero = services.heroes ? services.heroes->GetMainCharacterData() : nullptr;
    if (hero == nullptr) core::DLog::LogError("No hero to claim the daily quest for");
    return hero;
}

}  // namespace

// The values must follow the member order of ClaimServices. The reward signal is fetched with Get
// because granting uses it without a null test; the other three are tested before use.
ClaimServices ClaimServices::Of(const platform::inject::InjectionBinder& binder) {
    return {binder.TryGet<dungeon::HeroInventory>(), binder.Get<app::AddRewardFromItemInfoSignal>(),
            binder.TryGet<UpdateDailyQuestUISignal>(), binder.TryGet<services::Metric>()};
}

services::FeatureData FeatureDataOf(const userdata::MainCharacterData& hero) {
    const services::DefaultShopAndIapData data = services::DefaultShopAndIapData::OfRunningGame(hero);
    services::FeatureData feature;
    feature.characterName = data.CharacterName();
    feature.level = data.LevelString();
    feature.highestNodeId = data.HighestNodeId();
    feature.currentGold = data.CurrentGold();
    feature.currentCrystal = data.CurrentCrystal();
    feature.playingTime = static_cast<float>(data.PlayingTime());
    return feature;
}

// Services are looked up when the command is built, not when it runs; the other constructor takes
// a ready bundle instead.
ClaimDailyQuestCmd::ClaimDailyQuestCmd(const platform::inject::InjectionBinder& binder)
    : ClaimDailyQuestCmd(ClaimServices::Of(binder)) {}

void ClaimDailyQuestCmd::Execute(config::QuestItem quest) {
    core::DLog::Log("ClaimDailyQuestCmd");
    userdata::MainCharacterData* hero = ClaimingHero(services);
    if (hero == nullptr) return;
    userdata::DailyQuestData& record = hero->GetDailyQuestData();
    // A quest from an earlier draw is turned away here, unless today's list holds the same id
    // again.
    const bool ofToday = std::find(record.questIds.begin(), record.questIds.end(), quest.id) != record.questIds.end();
    if (!ofToday || !IsCanClaim(record, quest.id) || IsClaimed(record, quest.id)) {
        core::DLog::LogError(fmt::format("Daily quest {0} cannot be claimed now", quest.id));
        return;
    }
    ClaimDailyQuest(record, quest.id);
    GrantDailyQuestReward(services, quest.GetReward(), userdata::RewardReason::ClaimDailyQuest);
    if (!services.metric) return;
    // The two events are guarded separately, so a failure of the first still lets the second go
    // out.
    SendClaimAnalytics("minor quest", [&] { services.metric->SendFeatureDailyMissionMinorQuestCompleted(FeatureDataOf(*hero)); });
    SendClaimAnalytics("quest reward", [&] {
        services.metric->SendCoreloopReceivedAchievement(
            *hero, quest.id, av::LocalizationText::GetString(quest.localizationName, false), quest.rewardValue, "questItem");
    });
}

ClaimMasterQuestCmd::ClaimMasterQuestCmd(const platform::inject::InjectionBinder& binder)
    : ClaimMasterQuestCmd(ClaimServices::Of(binder)) {}

void ClaimMasterQuestCmd::Execute(config::MasterQuestItem masterQuest) {
    userdata::MainCharacterData* hero = ClaimingHero(services);
    if (hero == nullptr) return;
    userdata::DailyQuestData& record = hero->GetDailyQuestData();
    // A repeated claim ends quietly, while a locked quest or a wrong id is logged below.
    if (IsClaimedMasterQuest(record)) return;
    // The id must match as well: if the record holds master quest 7, a claim for 5 is refused even
    // when 7 is unlocked.
    if (!IsUnlockMasterQuest(record) || record.masterQuestId != masterQuest.id) {
        core::DLog::LogError(fmt::format("Master quest {0} cannot be claimed now", masterQuest.id));
        return;
    }
    dailyquest::ClaimMasterQuest(record);
    GrantDailyQuestReward(services, masterQuest.GetReward(), userdata::RewardReason::ClaimMasterQuest);
    if (services.metric)
        SendClaimAnalytics("master quest",
                           [&] { services.metric->SendFeatureDailyMissionMasterQuestCompleted(FeatureDataOf(*hero)); });
}

}  // namespace dailyquest
