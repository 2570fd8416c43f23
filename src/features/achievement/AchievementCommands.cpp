/*
 * Turns a claim into a granted reward. The constructor takes the command's parts from the binder;
 * Execute refuses a claim it cannot or need not serve, reports the rest to analytics, marks it
 * claimed, dispatches the reward and last asks for the redraw. The claimed mark in the hero's
 * record is what stops a second grant.
 */
#include "features/achievement/AchievementCommands.h"

#include <fmt/format.h>

#include <exception>
#include <vector>

#include "core/DLog.h"
#include "core/Errors.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/SoulChangeSources.h"
#include "features/achievement/AchievementLogic.h"
#include "features/achievement/AchievementTools.h"
#include "features/achievement/InitAchievementLogicCmd.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "services/rewards/AddRewardParameter.h"
#include "userdata/MainCharacterData.h"
#include "userdata/RewardReason.h"
#include "userdata/records/QuestRecords.h"

namespace achievement {

// TryGet may leave any of these null. Execute gives up without the hero, but merely skips the step
// of a missing signal or metric service.
ClaimAchievementCmd::ClaimAchievementCmd(const platform::inject::InjectionBinder& binder)
    : heroes(binder.TryGet<dungeon::HeroInventory>()),
      addReward(binder.TryGet<app::AddRewardFromItemInfoSignal>()),
      updateUi(binder.TryGet<UpdateAchievementPopupSignal>()),
      metric(binder.TryGet<services::Metric>()) {}

void ClaimAchievementCmd::Execute(const config::AchievementItem* item) {
    const auto logic = CurrentAchievements();
    userdata::MainCharacterData* hero = heroes ? heroes->GetMainCharacterData() : nullptr;
    if (item == nullptr || !logic || hero == nullptr) {
        core::DLog::LogError("No achievement to claim");
        return;
    }
    userdata::AchievementData& record = hero->GetAchievementData();
    // This is a reference into the hero's record, so setting isClaimed further down changes the
    // record itself and not a copy.
    userdata::AchievementItemData& flags = GetAchievementItemData(record, item->id);
    if (flags.isClaimed) return;
    // The screen offers the claim only once the goal is reached; a claim
    // that reaches here otherwise grants nothing.
    if (!AchievementTools::IsUnlockAchievement(*item, logic->Config(), record)) {
        core::DLog::LogError(fmt::format("Achievement {0} is not reached yet", item->id));
        return;
    }
    // The report is sent inside its own try, so an exception from analytics cannot keep the hero
    // from the reward.
    if (metric) {
        try {
            metric->SendCoreloopReceivedAchievement(*hero, item->id, item->name, item->rewardValue, "achievement");
        } catch (const std::exception& failure) {
            core::DLog::LogError(core::DescribeException(failure));
        }
    }
    // Marked before the reward is dispatched, so a second claim raised while the reward is being
    // handled finds the mark and returns.
    flags.isClaimed = true;
    if (addReward) {
        const std::vector<std::shared_ptr<const userdata::ItemInfo>> items{
            std::make_shared<userdata::ItemInfo>(item->GetReward())};
        addReward->Dispatch(std::make_shared<app::AddRewardParameter>(
            items, [] {}, true, dungeon::SoulChangeSourcesMethods::Value(dungeon::SoulChangeSources::Achievement),
            userdata::RewardReason::ClaimAchievement));
    }
    if (updateUi) updateUi->Dispatch();
}

}  // namespace achievement
