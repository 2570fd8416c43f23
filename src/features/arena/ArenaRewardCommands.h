#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/signals/Signal.h"
#include "platform/inject/Command.h"
#include "userdata/records/ArenaAndRaidRecords.h"
#include "userdata/records/ItemInfo.h"

namespace app {
struct AddRewardFromItemInfoSignal;
}
namespace config {
class ArenaConfig;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

struct AddRewardFromClaimArenaEndSeasonSignal;
struct ArenaOnlineServices;
struct OnClaimEndSeasonRewardFailedSignal;
struct OnClaimEndSeasonRewardSuccessSignal;
struct UpdateArenaTimeLeftViewSignal;

// Pays the promotion rewards up to a rank id.
struct AddRewardFromArenaPromotionRewardSignal : core::Signal<int32_t> {};
struct OnClaimPromotionArenaRankRewardSuccessSignal : core::Signal<> {};
// Pays today's reward for a number of finished duels.
struct ClaimDuelArenaParticipateRewardSignal : core::Signal<int32_t> {};
struct OnClaimDuelArenaParticipateRewardSignal : core::Signal<> {};

// What the arena's reward commands work on: the arena table, the current
// hero, and the one way to grant rewards.
struct ArenaRewardServices {
    std::function<std::shared_ptr<const config::ArenaConfig>()> table;
    std::function<userdata::MainCharacterData*()> hero;
    std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward;
    // The current season's count.
    std::function<int32_t()> seasonalCode;
};

// The order a promotion reward shows its items in: random equipment, random
// pets, random runes, then the rest by item type.
int32_t PromotionPriority(userdata::ItemType type);
// Items of one type and value become one item holding their quantities, at
// the first one's place; items left with no quantity are dropped; then the
// list is sorted stably by PromotionPriority.
std::vector<userdata::ItemInfo> MergePromotionItems(std::vector<userdata::ItemInfo> items);

// Pays every rank id from 1 up to the payload that the hero has not been paid
// yet (a rank id without a table row pays nothing and still counts as paid),
// in one reward, even an empty one; then nothing is due any more.
class AddRewardFromArenaPromotionReward final : public platform::inject::Command<int32_t> {
public:
    AddRewardFromArenaPromotionReward(ArenaRewardServices services, std::shared_ptr<OnClaimPromotionArenaRankRewardSuccessSignal> success)
        : services_(std::move(services)), success_(std::move(success)) {}
    explicit AddRewardFromArenaPromotionReward(const platform::inject::InjectionBinder& binder);
    void Execute(int32_t rankId) override;

private:
    ArenaRewardServices services_;
    std::shared_ptr<OnClaimPromotionArenaRankRewardSuccessSignal> success_;
};

// Pays the daily reward row of the participation count and records the
// claim; a count without a row changes nothing. Whether the count is due is
// the caller's to know.
class ClaimDuelArenaParticipateRewardCmd final : public platform::inject::Command<int32_t> {
public:
    ClaimDuelArenaParticipateRewardCmd(ArenaRewardServices services, std::shared_ptr<OnClaimDuelArenaParticipateRewardSignal> claimed)
        : services_(std::move(services)), claimed_(std::move(claimed)) {}
    explicit ClaimDuelArenaParticipateRewardCmd(const platform::inject::InjectionBinder& binder);
    void Execute(int32_t participate) override;

private:
    ArenaRewardServices services_;
    std::shared_ptr<OnClaimDuelArenaParticipateRewardSignal> claimed_;
};

// Pays the season-end reward of a final standing from the rows of the
// season that ended (the one before the current season).
class AddRewardFromClaimArenaEndSeasonCmd final
    : public platform::inject::Command<userdata::ArenaTier, userdata::ArenaDivision, int32_t> {
public:
    explicit AddRewardFromClaimArenaEndSeasonCmd(ArenaRewardServices services) : services_(std::move(services)) {}
    explicit AddRewardFromClaimArenaEndSeasonCmd(const platform::inject::InjectionBinder& binder);
    void Execute(userdata::ArenaTier tier, userdata::ArenaDivision division, int32_t rank) override;

private:
    ArenaRewardServices services_;
};

// Claims the previous season's reward on the server, which stores the claim
// before it answers; only then is the reward paid. An answer of 108 (already
// claimed) marks it claimed too; any other failure leaves it due.
class ClaimEndSeasonRewardCmd final : public platform::inject::Command<userdata::RankData> {
public:
    struct Signals {
        std::shared_ptr<AddRewardFromClaimArenaEndSeasonSignal> addReward;
        std::shared_ptr<OnClaimEndSeasonRewardSuccessSignal> success;
        std::shared_ptr<UpdateArenaTimeLeftViewSignal> updateTimeLeft;
        std::shared_ptr<OnClaimEndSeasonRewardFailedSignal> failed;
    };
    ClaimEndSeasonRewardCmd(std::shared_ptr<const ArenaOnlineServices> services, Signals signals)
        : services_(std::move(services)), signals_(std::move(signals)) {}
    explicit ClaimEndSeasonRewardCmd(const platform::inject::InjectionBinder& binder);
    void Execute(userdata::RankData rank) override;

private:
    std::shared_ptr<const ArenaOnlineServices> services_;
    Signals signals_;
};

// Nothing asks the server for the end-season reward's state on its own: the
// entry reads it with the progress. The command is there for its signal.
class CheckEndSeasonRewardCmd final : public platform::inject::Command<> {
public:
    void Execute() override {}
};

}  // namespace features
