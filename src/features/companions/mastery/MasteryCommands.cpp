/*
 * Changes the training bench and turns the runes on it into mastery experience. The add and remove
 * commands edit the shared TrainMasteryDataManager and then dispatch a signal. Training has two
 * halves: Execute checks the request, snapshots the bench and asks for the souls, and Train runs
 * as the purchase's callback, where it takes the runes, adds the experience and reports the
 * result. Because the bench is shared and may change between the halves, Train compares it with
 * the snapshot before it touches the inventory.
 */
#include "features/companions/mastery/MasteryCommands.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "config/fighters/MasteryUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "features/achievement/AchievementListeners.h"
#include "features/companions/CompanionsPort.h"
#include "features/companions/mastery/MasterySignals.h"
#include "features/companions/mastery/MasteryTraining.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "userdata/MainCharacterData.h"
#include "userdata/MasteryDataRules.h"
#include "userdata/records/InventoryData.h"

namespace features {

namespace {

constexpr const char* kTrainingSource = "Core.TrainMastery";

// Gives null, after logging, when no bench is registered, so callers only have to return.
std::shared_ptr<TrainMasteryDataManager> TrainingBench() {
    const auto bench = core::Service::Get<TrainMasteryDataManager>();
    if (!bench) core::DLog::LogError("There is no mastery training bench");
    return bench;
}

// Takes every rune of the bench from the stacks of the mastery's type, or
// none when the hero no longer owns them all.
bool TakeBenchRunes(userdata::InventoryData& inventory, userdata::RuneType type,
                    const std::vector<TrainMasteryDataManager::MaterialData>& bench) {
    // Every entry is checked before any stack is touched, so a false result leaves the inventory
    // as it was.
    for (const auto& entry : bench)
        if (TrainMasteryDataManager::OwnedRunes(inventory, type, entry.runeRarity) < entry.count) return false;
    for (const auto& entry : bench) {
        // One entry may be spread over several stacks. With 5 runes wanted and stacks of 3 and 4,
        // the first gives 3, the second gives 2 and keeps 2.
        int32_t left = entry.count;
        for (userdata::Rune& rune : inventory.runes) {
            if (left == 0) break;
            if (rune.type != type || rune.rarity != entry.runeRarity) continue;
            const int32_t taken = std::min(left, rune.count());
            rune.DecreaseBy(taken, userdata::ConsumeRuneReason::TrainMastery);
            left -= taken;
        }
    }
    return true;
}

}  // namespace

AddMaterialToTrainMasteryCmd::AddMaterialToTrainMasteryCmd(const platform::inject::InjectionBinder& binder)
    : onAdd(binder.Get<OnAddMaterialToTrainMasterySignal>()) {}

void AddMaterialToTrainMasteryCmd::Execute(userdata::RuneType runeType, userdata::RuneRarity runeRarity) {
    const auto bench = TrainingBench();
    if (!bench) return;
    bench->AddMaterial(runeType, runeRarity);
    // Dispatched whatever AddMaterial did with the rune, so listeners should read the bench again
    // and not count dispatches.
    onAdd->Dispatch();
}

RemoveMaterialToTrainMasteryCmd::RemoveMaterialToTrainMasteryCmd(const platform::inject::InjectionBinder& binder)
    : onRemove(binder.Get<OnRemoveMaterialToTrainMasterySignal>()) {}

void RemoveMaterialToTrainMasteryCmd::Execute(userdata::RuneType runeType, userdata::RuneRarity runeRarity) {
    const auto bench = TrainingBench();
    if (!bench) return;
    bench->RemoveMaterial(runeType, runeRarity);
    onRemove->Dispatch();
}

// Companions and analytics are optional and may be null; the purchase and success signals are
// required.
TrainMasteryCmd::TrainMasteryCmd(const platform::inject::InjectionBinder& binder)
    : services(binder),
      purchase(binder.Get<CheckAndConsumeResourcesToPurchaseSignal>()),
      companions(binder.TryGet<CompanionsPort>()),
      analytics(binder.TryGet<::services::Metric>()),
      onSuccess(binder.Get<OnTrainMasterySuccessSignal>()) {}

void TrainMasteryCmd::Execute(std::shared_ptr<const config::MasteryInfo> masteryInfo) {
    userdata::MainCharacterData* hero = services.Hero("train a mastery");
    const auto bench = TrainingBench();
    const auto masteries = services.configManager ? services.configManager->GetConfig<config::MasteryConfig>() : nullptr;
    if (hero == nullptr || !bench || !masteryInfo) return;
    if (!masteries) {
        core::DLog::LogError("There is no mastery table to train with");
        return;
    }
    const auto& selected = bench->GetMasteryInfo();
    // A mismatch means the request and the bench disagree about what is trained. The log shows 0
    // when the bench holds no mastery.
    if (!selected || selected->id != masteryInfo->id) {
        core::DLog::LogError(fmt::format("Mastery {0} was asked to train while the bench holds mastery {1}: nothing trained",
                                         masteryInfo->id, selected ? selected->id : 0));
        return;
    }
    // Without an inventory nothing can be owned, so the bench is emptied and the request ends at
    // the message below.
    if (const userdata::InventoryData* inventory = hero->GetInventoryData())
        bench->ClampToOwned(*inventory);
    else
        bench->ClearMaterial();
    // A copy, not a reference: Train later compares it with the live bench.
    const Bench runes = bench->GetMaterialDatas();
    if (runes.empty()) {
        services.Tell("NEED_SELECT_AT_LEAST_1_MATERIAL");
        return;
    }
    // Asked after the clamp, so that the price and the snapshot describe the same bench.
    const std::optional<int32_t> price = bench->GetSoulRequire(hero->GetMasteryData(), *masteries);
    if (!price) {
        core::DLog::LogError(fmt::format("Mastery {0} has no price row for its next level: nothing trained", masteryInfo->id));
        return;
    }
    // The callback holds a shared pointer to the command, which keeps it alive if the purchase
    // answers after Execute has returned. It also copies the mastery's pointer, the runes and the
    // price, so later bench changes do not alter them.
    const auto self = std::static_pointer_cast<TrainMasteryCmd>(shared_from_this());
    purchase->Dispatch(
        config::Currency::Soul, *price, [self, hero, selected, runes, price] { self->Train(*hero, *selected, runes, *price); },
        helpers::Reason::TrainMastery);
}

void TrainMasteryCmd::Train(userdata::MainCharacterData& hero, const config::MasteryInfo& masteryInfo, const Bench& runes,
                            int32_t price) {
    const auto bench = TrainingBench();
    // Execute dispatches the purchase only after reading the table through configManager, hence no
    // null check here.
    const auto masteries = services.configManager->GetConfig<config::MasteryConfig>();
    userdata::InventoryData* inventory = hero.GetInventoryData();
    const bool benchKept = bench && bench->GetMaterialDatas() == runes;
    // TakeBenchRunes comes last in the condition because it changes the inventory: it runs only
    // when the table, the unchanged bench and the inventory are all there.
    if (!masteries || !benchKept || inventory == nullptr || !TakeBenchRunes(*inventory, masteryInfo.GetRuneType(), runes)) {
        core::DLog::LogError(fmt::format("The runes of mastery {0}'s training are gone: the {1} souls are given back",
                                         masteryInfo.id, price));
        // The souls were already taken when this runs, so the refund has to be saved as well.
        hero.AddSoul(price, kTrainingSource, userdata::RewardReason::Undifined);
        services.effects->RequestSave();
        return;
    }
    userdata::MasteryData& records = hero.GetMasteryData();
    // The old total and the old progress must both be read before AddExp, which changes the
    // records they are worked out from.
    const int32_t oldTotal = config::MasteryUtils::GetTotalMasteryLevel(records, *masteries);
    userdata::MasteryLevelData& entry = userdata::GetMasteryLevelData(records, masteryInfo.id);
    const float oldProgress = config::MasteryUtils::GetMasteryLvProgress(entry.exp, masteryInfo, *masteries);
    // The experience is computed from the bench, so the bench may be cleared only after this line.
    userdata::AddExp(entry, bench->GetMaterialsExpWithSoulLink(MasterySoulLinkBonus(companions.get(), services.configManager.get(), hero)));
    bench->ClearMaterial();

    int32_t runeCount = 0;
    // The daily quests count runes, the campaign counts trainings: 3 runes of one rarity and 2 of
    // another add 5 to the first and 1 to the second.
    for (const auto& material : runes) runeCount += material.count;
    if (services.dailyQuestLogic)
        services.dailyQuestLogic->UpdateMetric(dungeon::DailyQuestMetrics::ENHANCE_ANY_MASTERY, runeCount, {});
    const int32_t newTotal = config::MasteryUtils::GetTotalMasteryLevel(records, *masteries);
    if (services.achievementLogic) achievement::MasteryUpgradeListener(*services.achievementLogic).OnMasteryUpgrade(oldTotal, newTotal);
    if (services.campaignLogic) services.campaignLogic->UpdateMetric(TRAIN_ANY_MASTERY, 1, {});
    // The progress is cut to whole levels, so 3.7 is reported as 3.
    if (analytics)
        analytics->SendCoreLoopInvestMastery(hero, masteryInfo.name, static_cast<int32_t>(std::trunc(oldProgress)), newTotal);
    // Sent once the experience is stored and the bench cleared, because MasteryPopup::TrainSuccess
    // reads both again.
    onSuccess->Dispatch();
    services.FireTutorial(dungeon::TutorialKey::TRAIN_MASTERY_SUCCESS);
    services.effects->RequestSave();
}

}  // namespace features
