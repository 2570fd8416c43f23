/*
 * Draws and grants the rewards of a won raid battle, then shows the result either at once or
 * through the raid service's report. OnExcute runs it all in one pass with services fetched as
 * locals; the helpers read the battle data, number the contributors and rewrite the rewards for
 * display. The reward list has two lives: it is first granted as drawn, then changed in place into
 * what the popup shows, and that order must not be swapped. Analytics, event and campaign counters
 * and a forced save follow without waiting for the popup.
 */
#include "dungeon/win/OnRaidBossWinLogic.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "config/economy/crafting/CraftConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "dungeon/ports/LiveEventsPort.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "dungeon/ports/RaidBattleRewardsPort.h"
#include "dungeon/ports/RaidBattleResultsPort.h"
#include "dungeon/ports/RaidSessionPort.h"
#include "dungeon/modes/raid/RaidBossModeLogic.h"
#include "dungeon/raid/RaidBattleData.h"
#include "dungeon/raid/RaidResultReport.h"
#include "dungeon/raid/RaidWinParameter.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/run/DungeonWinCinematicData.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/RaidAndChallengeSignals.h"
#include "dungeon/win/WinBookings.h"
#include "platform/engine/loop/TimeSource.h"

namespace dungeon {

namespace {

// The entry is checked before it is dereferenced, so callers get a reference and need no null
// check. The data stays owned elsewhere.
const RaidBattleData& BattleData(const DungeonService& board) {
    const auto* data = board.GetEntry<RaidBattleData*>(DungeonService::Keys::RAID_BATTLE_DATA);
    core::NotNullReference::Check(data, "RaidBattleData");
    return *data;
}

std::vector<RaidWinRankInfo> GetRankInfos(const RaidBattleData& battleData) {
    std::vector<RaidWinRankInfo> infos;
    for (const RaidContributorRecord& record : battleData.GetSortedContributorRecords()) {
        // The rank is the position in the sorted list, counted from 1: the size is read before the
        // push, so the first record gets 0 + 1. Contributors with equal damage still get
        // successive ranks.
        infos.push_back({static_cast<int32_t>(infos.size()) + 1, record.level, record.name, record.totalDamage});
    }
    return infos;
}

}  // namespace

OnRaidBossWinLogic::OnRaidBossWinLogic(config::RaidBossConfig::Room roomInfo,
                                       platform::inject::InjectionBinder& injectionBinder)
    : roomInfo(std::move(roomInfo)), injectionBinder(injectionBinder) {}

void OnRaidBossWinLogic::OnExcute() {
    const WinBookings bookings = WinBookings::Of(injectionBinder);
    const auto session = RequiredPart<RaidSession>(injectionBinder, "RaidSession");
    const auto rewardDraws = RequiredPart<RaidBattleRewards>(injectionBinder, "RaidBattleRewards");
    const auto field = RequiredPart<BattleField>(injectionBinder, "BattleField");
    const auto metric = RequiredPart<Metric>(injectionBinder, "Metric");
    const auto campaign = RequiredPart<CampaignLogic>(injectionBinder, "CampaignLogic");
    const auto time = RequiredPart<platform::engine::TimeSource>(injectionBinder, "TimeSource");
    auto showRaidWin = RequiredPart<ShowRaidWinSignal>(injectionBinder, "ShowRaidWinSignal");
    const std::shared_ptr<config::ConfigManager> configs = bookings.Configs();
    // The typed difficulty serves the reward draw, the report and the event counter; the room's
    // own difficulty field goes to the session and the campaign counter.
    const config::ScenarioDifficulty difficulty = roomInfo.GetDifficulty();

    const RaidBattleData& battleData = BattleData(*bookings.board);
    const auto raidTable = configs->GetConfig<config::RaidBossConfig>();
    core::NotNullReference::Check(raidTable.get(), "RaidBossConfig");
    const auto pool = raidTable->FindBattleRewards(difficulty, 1, -1);
    std::vector<userdata::ItemInfo> rewards;
    // The draw uses the battle field's random source and the hero's rank among the contributors.
    for (const auto& drop : rewardDraws->DropRewards(difficulty, battleData.GetMainCharacterRank(), pool, field->random)) {
        // A drop that converts to no item is left out, so the list can be shorter than the draw.
        if (auto item = rewardDraws->ConvertBattleRewardToItemInfo(drop)) rewards.push_back(std::move(*item));
    }
    DungeonDataManager& record = bookings.Record();
    parameter = std::make_shared<RaidWinParameter>(
        record.GenerateRaidWinParameter(roomInfo, GetRankInfos(battleData), std::move(rewards)));
    // Must come before ValidateRewardForDisplay, which replaces a material's value, its key in the
    // crafting table, with an amount.
    bookings.AddRewards(*parameter->rewards, SoulChangeSources::RaidBoss, userdata::RewardReason::RaidBossEnd);

    // Granted above; from here on the list is only what the popup shows.
    if (const auto crafting = configs->GetConfig<config::CraftConfig>()) {
        ValidateRewardForDisplay(*parameter->rewards, *crafting);
    }
    // Made after the rewrite, from the same parameter that the popup receives.
    auto cinematic = std::make_shared<const DungeonWinCinematicData>(record, *parameter);
    // Holds only what it shows with: the raid service may answer after the
    // battle has gone.
    auto displayResult = [mask = bookings.setEnableWarningMaskSignal, showRaidWin = std::move(showRaidWin),
                          won = std::shared_ptr<DungeonWinParameter>(parameter), cinematic = std::move(cinematic)] {
        // The warning mask is switched off just before the popup is asked for, on both paths
        // below.
        mask->Dispatch(false);
        showRaidWin->Dispatch(won, cinematic);
    };
    // A reported result hands the display over to the report, which then decides when the popup
    // appears. An unreported one is shown right here and needs neither the results service nor the
    // tooltip signal, which is why those are looked up only in this branch.
    if (session->IsResultReported()) {
        session->AddLocalBattleTime(roomInfo.difficulty, parameter->battleTime);
        ReportRaidBattleResult(RequiredPart<RaidBattleResults>(injectionBinder, "RaidBattleResults"),
                               RequiredPart<ShowTooltipPopupSignal>(injectionBinder, "ShowTooltipPopupSignal"),
                               difficulty, true, std::move(displayResult));
    } else {
        displayResult();
    }
    // The cast gives null both when no mode is bound and when the bound one is not a raid boss
    // mode; the battle end is then not sent.
    if (const auto mode = std::dynamic_pointer_cast<const RaidBossModeLogic>(injectionBinder.TryGet<IBattleModeLogic>()))
        session->SendBattleEnd(*mode, true, 0, parameter->battleTime / 60);
    metric->SendPlayerProgressionEndMatch(config::BattleMode::RaidBoss, false, time->ScaledSeconds());
    bookings.seasonalEvents->UpdateWarKillQuest(config::BattleMode::RaidBoss, difficulty, 0);
    campaign->UpdateMetric(CampaignMetrics::PASS_A_RAID, 1, {roomInfo.difficulty});
    // Last, so that the save includes the granted rewards and the counters updated above. It does
    // not depend on the report's answer.
    WinBookings::ForceSave();
}

void OnRaidBossWinLogic::ValidateRewardForDisplay(std::vector<userdata::ItemInfo>& rewards,
                                                  const config::CraftConfig& crafting) {
    for (userdata::ItemInfo& item : rewards) {
        // A rune reward shows the count held by the rune itself, whatever quantity the item
        // carried. One without a rune object is left as it is.
        if (item.type == userdata::ItemType::Rune && item.Rune) {
            item.quantity = item.Rune->count();
        } else if (item.type == userdata::ItemType::CraftingMaterial) {
            const config::CraftingMaterialInfo* material = crafting.GetMaterialInfo(item.value);
            if (material == nullptr) {
                core::DLog::LogError(fmt::format("Raid reward shown as drawn: no crafting material {0}", item.value));
                // Only this item keeps its drawn form; the rest of the list is still converted.
                continue;
            }
            // The amount moves from the item into the material and the value, and the quantity
            // becomes 1. A drop with value 7 and quantity 5 is looked up as material 7 and ends
            // with a material quantity of 5, value 5 and quantity 1. Running this twice on a list
            // would therefore look up the amount as a material.
            userdata::ItemInfo shown;
            shown.type = userdata::ItemType::CraftingMaterial;
            shown.Material = std::make_unique<userdata::CraftingMaterial>();
            shown.Material->type = material->Type();
            shown.Material->rarity = material->Rarity();
            shown.Material->collectID = 0;
            shown.Material->SetQuantity(item.quantity);
            shown.value = item.quantity;
            shown.quantity = 1;
            // Replaces the element in place only after everything needed has been read from it.
            item = std::move(shown);
        }
    }
}

}  // namespace dungeon
