#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/signals/Signal.h"
#include "userdata/RewardReason.h"
#include "userdata/records/ItemInfo.h"

namespace app {

// A request to grant rewards to the current hero. The list is expanded on
// construction: a crafting material, and a rune descriptor carrying its
// stack, stay one descriptor with their quantity (copies of a stack would
// each grant the whole stack again); any other descriptor becomes
// `quantity` copies of quantity 1, so amounts are only in `value`.
struct AddRewardParameter {
    AddRewardParameter(const std::vector<std::shared_ptr<const userdata::ItemInfo>>& itemInfos,
                       std::function<void()> finish, bool showPopup, std::string source,
                       userdata::RewardReason rewardReason);

    std::vector<std::shared_ptr<userdata::ItemInfo>> ItemInfos;
    // Runs once everything is granted, revealed and saved.
    std::function<void()> finish;
    bool showPopup = false;
    // The analytics text of the gain, e.g. "Reward.LevelUp".
    std::string source;
    userdata::RewardReason rewardReason = userdata::RewardReason::Undifined;
};

// The one way to grant a list of rewards.
struct AddRewardFromItemInfoSignal : core::Signal<std::shared_ptr<AddRewardParameter>> {};

}  // namespace app
