/*
 * Raises the enhance level of one owned item and handles what follows from it. Execute looks the
 * item up again by its collect id, so the request's item only tells the kind and the id, and
 * writes the new level straight into the hero's record. Report sends analytics and quest counts
 * before that write; CountMaxLevel and the highest stats come last and also run when the cap
 * refused the request. Both helpers log the standard exceptions they meet instead of passing them
 * on, so a failing report does not stop the enhancement half way.
 */
#include "features/equipment/commands/EnhanceEquipmentCmd.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "av/localization/LocalizationText.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/enums/QuestType.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "dungeon/signals/WinSignals.h"
#include "features/achievement/AchievementListeners.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/commands/HighestHeroStats.h"
#include "helpers/EnumNames.h"
#include "platform/inject/InjectionBinder.h"
#include "services/currency/CurrencySignals.h"
#include "userdata/MainCharacterData.h"

namespace features {

// The success and soul signals are dispatched without a null check, while the anniversary signal
// comes from TryGet and is tested before use, so a context without it still enhances.
EnhanceEquipmentCmd::EnhanceEquipmentCmd(const platform::inject::InjectionBinder& binder)
    : services(binder),
      onSuccess(binder.Get<OnEnhanceEquipmentSuccessSignal>()),
      consumeSoul(binder.Get<app::ConsumeSoulSignal>()),
      anniversaryQuests(binder.TryGet<dungeon::UpdateFirstAnniversaryQuestProgressSignal>()) {}

void EnhanceEquipmentCmd::Execute(std::shared_ptr<const IItem> item) {
    userdata::MainCharacterData* hero = services.Hero("enhance an item");
    // A null item or a missing hero leaves the logic null as well, so the single test below covers
    // both of them and a kind without logic.
    IItemLogic* logic = item && hero ? services.LogicOf(*item) : nullptr;
    if (logic == nullptr) return;
    const std::shared_ptr<const IItem> owned = logic->GetItem(*hero, item->collectID());
    // Points into the hero's own record, so the assignment further down changes the account
    // itself. It is null both when the logic no longer finds the item and when the inventory has
    // no record of it.
    int32_t* ownedLevel = owned ? OwnedEnhanceLevel(*hero, *owned) : nullptr;
    if (ownedLevel == nullptr) {
        core::DLog::Log(fmt::format("Item {0} is no longer owned: not enhanced", item->collectID()));
        return;
    }
    // A copy that keeps the old level after the raise. From level 4 the price is asked for level
    // 5, the report says 4, and 5 is both written and passed to CountMaxLevel.
    const int32_t level = owned->enhanceLevel();
    const int32_t price = logic->GetEnhanceEquipmentPrice(*owned, level + 1);
    // Souls equal to the price are enough. Returning here also skips the achievement and the
    // highest stats, unlike a refusal at the cap.
    if (hero->GetSoul() < price) {
        services.ShowTooltip(av::LocalizationText::NOT_ENOUGH_SOUL());
        return;
    }
    if (level < logic->GetMaxEnhanceLevel(*owned)) {
        Report(*hero, *logic, *owned, level, price);
        *ownedLevel = level + 1;
        // The item is fetched after the write so that listeners see the new level. They are told
        // before the souls are booked, so they must not count on the price having been taken yet.
        onSuccess->Dispatch(logic->GetItem(*hero, owned->collectID()));
        consumeSoul->Dispatch(price, helpers::EnumToString(helpers::Reason::UpgradePet), helpers::Reason::UpgradePet);
        services.effects->PlaySfx(av::UISfx::EQUIPMENT_ENHANCE);
        if (anniversaryQuests) anniversaryQuests->Dispatch(config::QuestType::UPGRADE_EQUIPMENT, 1);
        services.FireTutorial(dungeon::TutorialKey::UPGRADE_EQUIPMENT_SUCCESS);
    } else {
        services.ShowTooltip(av::LocalizationText::EQUIPMENT_REACHED_MAX_ENHANCE_LEVEL());
    }
    // Reached from both branches. With a cap of 10, the raise from 9 passes 10, and a request
    // refused at 10 passes 11.
    CountMaxLevel(*owned, level + 1);
    UpdateHighestHeroStats(*hero, services.heroProgress.get(), services.achievementLogic.get());
}

void EnhanceEquipmentCmd::Report(userdata::MainCharacterData& hero, IItemLogic& logic, const IItem& item,
                                 int32_t level, int32_t price) {
    // One try spans all reports: when the analytics throw, the quest updates behind them are
    // skipped too, but Execute goes on to raise the level and book the souls.
    try {
        // A null record means the item is not a piece, so pets take the other branch, which has
        // its own analytics call and daily metric and no campaign metric.
        if (const userdata::EquipmentCollectData* piece = EquipmentOf(item)) {
            if (services.metric)
                services.metric->SendCoreloopUpgradeItem(hero, helpers::EnumToString(piece->configId.EquipmentType),
                                                         helpers::EnumToString(piece->configId.Rarity), level,
                                                         piece->configId.visualId, price);
            if (services.dailyQuestLogic)
                services.dailyQuestLogic->UpdateMetric(dungeon::DailyQuestMetrics::ENHANCE_ANY_EQUIPMENT, 1, {});
            if (services.campaignLogic)
                services.campaignLogic->UpdateMetric(dungeon::CampaignMetrics::ENHANCE_ANY_EQUIPMENT, 1, {});
        } else {
            if (services.metric)
                services.metric->SendCoreLoopUpgradePet(hero, logic.GetName(hero, item),
                                                        helpers::EnumToString(item.Rarity()), level);
            if (services.dailyQuestLogic)
                services.dailyQuestLogic->UpdateMetric(dungeon::DailyQuestMetrics::ENHANCE_ANY_PET, 1, {});
        }
    } catch (const std::exception& failure) {
        core::DLog::LogError(core::DescribeException(failure));
    }
}

void EnhanceEquipmentCmd::CountMaxLevel(const IItem& item, int32_t nextLevel) {
    const userdata::EquipmentCollectData* piece = EquipmentOf(item);
    // Pets end here, because the achievement is counted by a piece's rarity and type.
    if (piece == nullptr || !services.achievementLogic || !services.configManager) return;
    const auto table = services.configManager->GetConfig<config::EquipmentConfig>();
    if (!table) return;
    // A failure in the cap check or in the achievement listener is logged here, so Execute still
    // reaches the update of the highest stats.
    try {
        const userdata::EquipmentConfigId& id = piece->configId;
        if (!config::EquipmentTools::IsMaxEnhanceLevel(nextLevel, id.EquipmentType, id.Tier, id.Rarity, *table)) return;
        achievement::EquipmentUpgradeToMaxLevelListener(*services.achievementLogic)
            .OnEquipmentUpgradeToMaxLevel(id.Rarity, id.EquipmentType);
    } catch (const std::exception& failure) {
        core::DLog::LogError(core::DescribeException(failure));
    }
}

}  // namespace features
