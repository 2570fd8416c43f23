#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/signals/Signal.h"
#include "platform/inject/Command.h"
#include "userdata/records/ItemInfo.h"

namespace app {
struct AddRewardFromItemInfoSignal;
}
namespace config {
class ArenaConfig;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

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
    void Execute(int32_t participate) override;

private:
    ArenaRewardServices services_;
    std::shared_ptr<OnClaimDuelArenaParticipateRewardSignal> claimed_;
};

}  // namespace features
