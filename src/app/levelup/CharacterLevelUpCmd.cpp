#include "app/levelup/CharacterLevelUpCmd.h"

#include <exception>
#include <functional>
#include <vector>

#include "app/currency/CurrentAccount.h"
#include "app/ports/ShellPorts.h"
#include "config/economy/progression/LevelUpRewardConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/inject/InjectionBinder.h"
#include "services/rewards/AddRewardParameter.h"
#include "services/state/PlayState.h"
#include "userdata/MainCharacterData.h"

namespace app {

CharacterLevelUpCmd::CharacterLevelUpCmd(const platform::inject::InjectionBinder& binder)
    : ports(binder.Get<ShellPorts>()), addReward(binder.Get<AddRewardFromItemInfoSignal>()) {}

void CharacterLevelUpCmd::Execute(CharacterLevelUpParameter parameter) {
    if (parameter.levelAfter - parameter.levelBefore <= 0) return;
    userdata::MainCharacterData* hero = CurrentHero();
    if (hero == nullptr) {
        core::DLog::LogError("Level-up not applied: the account has no hero");
        return;
    }
    ports->roster->AutoGenerateActiveSkillEquipped(*hero);
    std::vector<std::string> unlocked = ports->roster->GetNewSkillUnlocked(*hero, parameter.levelBefore,
                                                                           parameter.levelAfter);
    if (!unlocked.empty()) ports->roster->AddNewSkillNotice(std::move(unlocked));
    ports->roster->RecordLevelUp(parameter.levelBefore, parameter.levelAfter);
    PlayState()->SetEnableCheckLevelUpPackage(true);
    GrantLevelRewards(parameter);
    if (!hero->GetBloodyTowerProgressData().hasUnlock) ports->tower->CheckUnLockBloodyTower(*hero, parameter.levelAfter);
    ports->raid->CheckUnlockRaid();
    CheckFirstTopUp(parameter);
    ports->events->CampaignLevel(parameter.levelAfter);
    try {
        if (parameter.levelAfter == ports->analytics->GetMarketingLevelUpLevel())
            ports->analytics->SendMarketingLevelUp(*hero);
    } catch (const std::exception& error) {
        core::DLog::LogError(error.what());
    }
}

void CharacterLevelUpCmd::GrantLevelRewards(const CharacterLevelUpParameter& parameter) {
    std::vector<std::shared_ptr<const userdata::ItemInfo>> rewards;
    const auto configs = PlayState()->GetConfigManager();
    const auto table = configs ? configs->GetConfig<config::LevelUpRewardConfig>() : nullptr;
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

void CharacterLevelUpCmd::CheckFirstTopUp(const CharacterLevelUpParameter& parameter) {
    const std::vector<int32_t> before = ports->shop->FirstTimePurchaseOfferLevels(parameter.levelBefore);
    const std::vector<int32_t> after = ports->shop->FirstTimePurchaseOfferLevels(parameter.levelAfter);
    if (!before.empty() && !after.empty() && after.front() > before.front()) ports->shop->MarkFirstTopUpHasNewItem();
}

ChangeDisplayNameCmd::ChangeDisplayNameCmd(const platform::inject::InjectionBinder& binder)
    : ports(binder.Get<ShellPorts>()),
      onSuccess(binder.Get<OnChangeDisplayNameSuccessSignal>()),
      time(binder.TryGet<platform::engine::TimeSource>()) {}

void ChangeDisplayNameCmd::Execute(std::string displayName) {
    userdata::MainCharacterData* hero = CurrentHero();
    if (hero == nullptr) return;
    hero->SetDisplayName(displayName);
    if (ports->analytics->IsTrackingSetCharacterName()) {
        ports->analytics->EndTrackSetCharacterName(time ? time->ScaledSeconds() : 0.0);
        ports->analytics->SendGeneralSetCharacterName(*hero, displayName);
    }
    onSuccess->Dispatch();
}

}  // namespace app
