#include "services/rewards/AddRewardParameter.h"

#include <utility>

namespace app {

AddRewardParameter::AddRewardParameter(const std::vector<std::shared_ptr<const userdata::ItemInfo>>& itemInfos,
                                       std::function<void()> finish, bool showPopup, std::string source,
                                       userdata::RewardReason rewardReason)
    : finish(std::move(finish)), showPopup(showPopup), source(std::move(source)), rewardReason(rewardReason) {
    for (const auto& item : itemInfos) {
        if (!item) continue;
        // A material, and a rune descriptor carrying its stack (whose quantity
        // is the stack's count), grant their whole amount at once.
        if (item->type == userdata::ItemType::CraftingMaterial || (item->type == userdata::ItemType::Rune && item->Rune)) {
            ItemInfos.push_back(std::make_shared<userdata::ItemInfo>(item->Clone()));
            continue;
        }
        for (int32_t copy = 0; copy < item->quantity; ++copy) {
            auto unit = std::make_shared<userdata::ItemInfo>(item->Clone());
            unit->quantity = 1;
            ItemInfos.push_back(std::move(unit));
        }
    }
}

}  // namespace app
