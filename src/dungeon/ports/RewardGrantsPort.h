#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "userdata/RewardReason.h"
#include "userdata/records/ItemInfo.h"

namespace dungeon {

// A reward request: the items, what runs once they are granted, whether the
// reward popup shows them, the analytics source and the reason.
struct AddRewardParameter {
    std::vector<std::shared_ptr<const userdata::ItemInfo>> ItemInfos;
    std::function<void()> finish;
    bool showPopup = false;
    std::string source;
    userdata::RewardReason rewardReason = userdata::RewardReason::Undifined;
};

// Grants items to the current hero.
class RewardGrants {
public:
    virtual ~RewardGrants() = default;
    // Grants every item, then calls finish.
    virtual void AddRewardFromItemInfo(AddRewardParameter parameter) = 0;
};

}  // namespace dungeon
