/*
 * Turns earned arena rewards into dispatched reward grants. The promotion and daily commands read
 * the arena table, mark the hero's arena data as paid and pass the items to Grant. The season end
 * is split in two: ClaimEndSeasonRewardCmd asks the server first and, on success, sends tier,
 * division and rank by signal, the same values AddRewardFromClaimArenaEndSeasonCmd takes to look
 * the items up. A command that lacks its hero, table or addresses logs that and stops before it
 * changes anything.
 */
#include "features/arena/ArenaRewardCommands.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "config/dungeon/arena/ArenaConfig.h"
#include "core/DLog.h"
#include "features/arena/ArenaCurrentSeasonDataManager.h"
#include "features/arena/ArenaSeasonEntry.h"
#include "features/arena/ArenaSignals.h"
#include "features/arena/ArenaUtilities.h"
#include "features/arena/api/ArenaRewardCalls.h"
#include "helpers/EnumNames.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/MetricNames.h"
#include "services/rewards/AddRewardParameter.h"
#include "userdata/MainCharacterData.h"

namespace features {
namespace {

// Grants the items as one reward with its popup.
void Grant(const ArenaRewardServices& services, std::vector<userdata::ItemInfo> items, userdata::RewardReason reason) {
    if (!services.addReward) return;
    // The parameter takes shared pointers to const items, so each item is moved into its own
    // shared object; the by-value list is spent afterwards.
    std::vector<std::shared_ptr<const userdata::ItemInfo>> shared;
    shared.reserve(items.size());
    for (userdata::ItemInfo& item : items) shared.push_back(std::make_shared<const userdata::ItemInfo>(std::move(item)));
    services.addReward->Dispatch(std::make_shared<app::AddRewardParameter>(shared, [] {}, true, std::string(), reason));
}

}  // namespace

// The three negative numbers come first as long as every other item type's number is above -97.
// The default uses the enum's own number, so renumbering ItemType changes the order players see.
int32_t PromotionPriority(userdata::ItemType type) {
    switch (type) {
        case userdata::ItemType::RandomEquipment:
            return -99;
        case userdata::ItemType::RandomPet:
            return -98;
        case userdata::ItemType::RandomRune:
            return -97;
        default:
            return static_cast<int32_t>(type);
    }
}

std::vector<userdata::ItemInfo> MergePromotionItems(std::vector<userdata::ItemInfo> items) {
    // The first item of a kind collects the later ones, which drop to 0. For example A x5, B x2, A
    // x3 becomes A x8, B x2, A x0. A zeroed item visited later as i adds nothing, because its
    // duplicates are already 0 as well.
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t later = i + 1; later < items.size(); ++later) {
            if (items[later].type != items[i].type || items[later].value != items[i].value) continue;
            items[i].quantity += items[later].quantity;
            items[later].quantity = 0;
        }
    }
    // Removal waits until both loops are done, so the indexes above stay valid while merging.
    std::erase_if(items, [](const userdata::ItemInfo& item) { return item.quantity <= 0; });
    // Stability matters for items of equal priority, such as two random pets with different
    // values: they keep the order in which they were first listed.
    std::stable_sort(items.begin(), items.end(), [](const userdata::ItemInfo& a, const userdata::ItemInfo& b) {
        return PromotionPriority(a.type) < PromotionPriority(b.type);
    });
    return items;
}

// Dereferences the bound services and copies them into the command, so ArenaRewardServices must be
// bound before this runs; the signal itself stays shared.
AddRewardFromArenaPromotionReward::AddRewardFromArenaPromotionReward(const platform::inject::InjectionBinder& binder)
    : AddRewardFromArenaPromotionReward(*binder.Get<ArenaRewardServices>(), binder.Get<OnClaimPromotionArenaRankRewardSuccessSignal>()) {}

ClaimDuelArenaParticipateRewardCmd::ClaimDuelArenaParticipateRewardCmd(const platform::inject::InjectionBinder& binder)
    : ClaimDuelArenaParticipateRewardCmd(*binder.Get<ArenaRewardServices>(), binder.Get<OnClaimDuelArenaParticipateRewardSignal>()) {}

AddRewardFromClaimArenaEndSeasonCmd::AddRewardFromClaimArenaEndSeasonCmd(const platform::inject::InjectionBinder& binder)
    : AddRewardFromClaimArenaEndSeasonCmd(*binder.Get<ArenaRewardServices>()) {}

// Unlike the other commands, this one keeps the shared services object instead of a copy, so its
// server answer can hold on to it.
ClaimEndSeasonRewardCmd::ClaimEndSeasonRewardCmd(const platform::inject::InjectionBinder& binder)
    : ClaimEndSeasonRewardCmd(binder.Get<ArenaOnlineServices>(),
                              Signals{binder.Get<AddRewardFromClaimArenaEndSeasonSignal>(), binder.Get<OnClaimEndSeasonRewardSuccessSignal>(),
                                      binder.Get<UpdateArenaTimeLeftViewSignal>(), binder.Get<OnClaimEndSeasonRewardFailedSignal>()}) {}

void AddRewardFromArenaPromotionReward::Execute(int32_t rankId) {
    userdata::MainCharacterData* hero = services_.hero ? services_.hero() : nullptr;
    const auto table = services_.table ? services_.table() : nullptr;
    if (hero == nullptr || !table) {
        core::DLog::LogError("The promotion rewards cannot be paid without a hero and the arena table");
        return;
    }
    userdata::DuelArenaData& arena = hero->GetDuelArenaData();
    std::vector<userdata::ItemInfo> items;
    // Walking up from 1 also pays ranks that were jumped over: with 1 and 2 paid and a payload of
    // 4, ids 3 and 4 are collected. A payload below 1 collects nothing.
    for (int32_t id = 1; id <= rankId; ++id) {
        if (arena.GetValueFromPromotionRewardDataDict(id)) continue;
        for (userdata::ItemInfo& item : table->GetItemInfos(table->GetArenaPromotionReward(id))) items.push_back(std::move(item));
        // Marked in the same pass that collects the items, so a repeated dispatch finds the id
        // paid and skips it.
        arena.AddToPromotionRewardDataDict(id, true);
    }
    Grant(services_, MergePromotionItems(std::move(items)), userdata::RewardReason::PromotionRankReward);
    arena.SetCanClaimPromotionReward(false);
    // Sent last, so listeners already find the ids marked and the due flag cleared.
    if (success_) success_->Dispatch();
}

void ClaimDuelArenaParticipateRewardCmd::Execute(int32_t participate) {
    userdata::MainCharacterData* hero = services_.hero ? services_.hero() : nullptr;
    const auto table = services_.table ? services_.table() : nullptr;
    if (hero == nullptr || !table) {
        core::DLog::LogError("The arena's daily reward cannot be paid without a hero and the arena table");
        return;
    }
    // The row belongs to the table, which the local shared pointer keeps alive until the grant
    // below has read it.
    const config::ArenaDailyRewardInfo* row = table->GetArenaDailyRewardInfo(participate);
    if (row == nullptr) return;
    // The claim is recorded before the signal, so listeners that read today's data see it as
    // claimed; the items are granted after both.
    hero->GetDuelArenaData().GetTodayData().ClaimedReward(participate);
    if (claimed_) claimed_->Dispatch();
    Grant(services_, row->GetItemInfos(), userdata::RewardReason::ArenaParticipate);
}

void AddRewardFromClaimArenaEndSeasonCmd::Execute(userdata::ArenaTier tier, userdata::ArenaDivision division, int32_t rank) {
    const auto table = services_.table ? services_.table() : nullptr;
    if (!table) {
        core::DLog::LogError("The arena's season-end reward cannot be paid without the arena table");
        return;
    }
    // The table is read for the season before the current one: code 5 pays the rows of season 4.
    // Without a source the code counts as 1, which gives 0.
    const int32_t endedSeason = (services_.seasonalCode ? services_.seasonalCode() : 1) - 1;
    Grant(services_, table->GetSeasonalRewardItemInfos(tier, rank, static_cast<int32_t>(division), endedSeason),
          userdata::RewardReason::ArenaEndSeason);
}

void ClaimEndSeasonRewardCmd::Execute(userdata::RankData rank) {
    // Services and signals are copied to locals because the answer may arrive after this command
    // is gone; the callback captures no this.
    const std::shared_ptr<const ArenaOnlineServices> services = services_;
    const auto hero = services->hero ? services->hero() : nullptr;
    const auto endPoints = services->endPoints ? services->endPoints() : nullptr;
    if (!hero || !endPoints) {
        core::DLog::LogError("The arena's season-end reward cannot be claimed without a hero and the cloud-function addresses");
        return;
    }
    if (services->wait) services->wait();
    const Signals signals = signals_;
    ClaimReward(endPoints, ArenaUtilities::GetCharacterId(*hero))
        .Claim([services, signals, hero, rank](bool success, StatusCode status, const std::string&, const ClaimRewardResult*) {
            // Ends the wait started before the request, for success and failure alike, before any
            // popup or signal.
            if (services->release) services->release();
            userdata::DuelArenaData& arena = hero->GetDuelArenaData();
            if (success) {
                // Set before the signals go out, so a view refreshed by them reads the reward as
                // claimed.
                arena.hasClaimEndSeasonReward = true;
                if (signals.addReward) signals.addReward->Dispatch(rank.ArenaTier, rank.Division, rank.rank);
                if (signals.success) signals.success->Dispatch();
                if (signals.updateTimeLeft) signals.updateTimeLeft->Dispatch();
                if (services->metric) {
                    // The season manager can be absent; the metrics then report season 1.
                    const int32_t code = services->season && services->season() ? services->season()->GetSeasonalCode() : 1;
                    services->metric->SendCoreLoopArena(*hero, services::MetricName::CoreloopClaimSeasonalReward, code);
                    services->metric->SendCoreLoopClaimRewardPvp(*hero, code);
                }
                return;
            }
            core::DLog::LogWarning(fmt::format("The arena's season-end claim failed: {0}", helpers::EnumToString(status)));
            if (services->showError) {
                // The failed signal travels inside the callback given to showError, so it is sent
                // when that callback runs, not here.
                const auto failed = signals.failed;
                services->showError(ArenaUtilities::GetArenaErrorMessage(status, ""), [failed] {
                    if (failed) failed->Dispatch();
                });
            }
            // The server has already stored this claim, so the flag is set and the time view
            // refreshed, but no reward is dispatched.
            if (status == StatusCode::ERROR_ALREADY_CLAIM_REWARD) {
                arena.hasClaimEndSeasonReward = true;
                if (signals.updateTimeLeft) signals.updateTimeLeft->Dispatch();
            }
        });
}

}  // namespace features
