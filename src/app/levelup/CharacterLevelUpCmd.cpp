/*
 * Applies a level gain to the current hero and stores a changed display name. Both commands take
 * their ports from the binder when built but look the hero up at each execution, and stop early
 * without one. The level-up command hands the levels before and after to its skill, reward and
 * offer steps, and sends the rewards out through a signal instead of adding them to the hero
 * itself.
 */
#include "app/levelup/CharacterLevelUpCmd.h"

#include <exception>
#include <functional>
#include <vector>

#include "app/currency/CurrentAccount.h"
#include "app/ports/RaidPort.h"
#include "config/economy/progression/LevelUpRewardConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "features/tower/TowerPort.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/inject/InjectionBinder.h"
#include "services/rewards/AddRewardParameter.h"
#include "services/state/PlayState.h"
#include "ui/ports/AnalyticsPort.h"
#include "ui/ports/HeroRosterPort.h"
#include "ui/ports/LiveEventsPort.h"
#include "ui/ports/ShopPort.h"
#include "userdata/MainCharacterData.h"

namespace app {

CharacterLevelUpCmd::CharacterLevelUpCmd(const platform::inject::InjectionBinder& binder)
    : roster(binder.Get<ui::HeroRosterPort>()),
      tower(binder.Get<features::TowerPort>()),
      raid(binder.Get<RaidPort>()),
      events(binder.Get<ui::LiveEventsPort>()),
      analytics(binder.Get<ui::AnalyticsPort>()),
      shop(binder.Get<ui::ShopPort>()), addReward(binder.Get<AddRewardFromItemInfoSignal>()) {}

void CharacterLevelUpCmd::Execute(CharacterLevelUpParameter parameter) {
    // A drop in level stops here too, so the steps below can count on at least one level gained.
    if (parameter.levelAfter - parameter.levelBefore <= 0) return;
    userdata::MainCharacterData* hero = CurrentHero();
    if (hero == nullptr) {
        core::DLog::LogError("Level-up not applied: the account has no hero");
        return;
    }
    roster->AutoGenerateActiveSkillEquipped(*hero);
    std::vector<std::string> unlocked = roster->GetNewSkillUnlocked(*hero, parameter.levelBefore,
                                                                           parameter.levelAfter);
    if (!unlocked.empty()) roster->AddNewSkillNotice(std::move(unlocked));
    roster->RecordLevelUp(parameter.levelBefore, parameter.levelAfter);
    PlayState()->SetEnableCheckLevelUpPackage(true);
    GrantLevelRewards(parameter);
    // A hero who already has the tower skips this check; the raid check after it runs on each
    // level-up.
    if (!hero->GetBloodyTowerProgressData().hasUnlock) tower->CheckUnLockBloodyTower(*hero, parameter.levelAfter);
    raid->CheckUnlockRaid();
    CheckFirstTopUp(parameter);
    events->CampaignLevel(parameter.levelAfter);
    // The level-up is already applied by this point, so a standard exception from the marketing
    // event is logged and goes no further.
    try {
        if (parameter.levelAfter == analytics->GetMarketingLevelUpLevel())
            analytics->SendMarketingLevelUp(*hero);
    } catch (const std::exception& error) {
        core::DLog::LogError(error.what());
    }
}

// Collects the items of the levels gained and dispatches them as one reward. Going from 4 to 6
// reads the table for 5 and 6, leaving out 4 as the level already held, and adds a skill point
// item for the difference, 2.
void CharacterLevelUpCmd::GrantLevelRewards(const CharacterLevelUpParameter& parameter) {
    std::vector<std::shared_ptr<const userdata::ItemInfo>> rewards;
    const auto configs = PlayState()->GetConfigManager();
    const auto table = configs ? configs->GetConfig<config::LevelUpRewardConfig>() : nullptr;
    // Without a table the level items are left out, but the skill points are still granted.
    if (table)
        for (int32_t level = parameter.levelBefore + 1; level <= parameter.levelAfter; ++level)
            for (userdata::ItemInfo& item : table->GetLevelUpReward(level).Generate())
                rewards.push_back(std::make_shared<const userdata::ItemInfo>(std::move(item)));
    rewards.push_back(std::make_shared<const userdata::ItemInfo>(userdata::ItemType::SkillPoint,
                                                                 parameter.levelAfter - parameter.levelBefore, 1));
    static const std::function<void()> nothing = [] {};
    addReward->Dispatch(
        std::make_shared<AddRewardParameter>(rewards, nothing, false, "Reward.LevelUp", userdata::RewardReason::LevelUp));
}

// Compares the first offer level listed for the old and the new level, and marks the shop only
// when it rose: 10 then 20 marks it, 10 then 10 does not, nor does an empty list on either side.
void CharacterLevelUpCmd::CheckFirstTopUp(const CharacterLevelUpParameter& parameter) {
    const std::vector<int32_t> before = shop->FirstTimePurchaseOfferLevels(parameter.levelBefore);
    const std::vector<int32_t> after = shop->FirstTimePurchaseOfferLevels(parameter.levelAfter);
    if (!before.empty() && !after.empty() && after.front() > before.front()) shop->MarkFirstTopUpHasNewItem();
}

ChangeDisplayNameCmd::ChangeDisplayNameCmd(const platform::inject::InjectionBinder& binder)
    : analytics(binder.Get<ui::AnalyticsPort>()),
      onSuccess(binder.Get<OnChangeDisplayNameSuccessSignal>()),
      time(binder.TryGet<platform::engine::TimeSource>()) {}

void ChangeDisplayNameCmd::Execute(std::string displayName) {
    userdata::MainCharacterData* hero = CurrentHero();
    if (hero == nullptr) return;
    hero->SetDisplayName(displayName);
    if (analytics->IsTrackingSetCharacterName()) {
        // The time source is optional; without one the tracking still ends, at time 0.
        analytics->EndTrackSetCharacterName(time ? time->ScaledSeconds() : 0.0);
        analytics->SendGeneralSetCharacterName(*hero, displayName);
    }
    // Sent after the name is stored, so a listener that reads the hero finds the new name.
    onSuccess->Dispatch();
}

}  // namespace app
