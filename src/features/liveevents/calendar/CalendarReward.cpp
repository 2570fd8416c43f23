/*
 * Turns one calendar row into an item and dispatches it, as a list of one, in the reward signal.
 */
#include "features/liveevents/calendar/CalendarReward.h"

#include <memory>
#include <vector>

#include "services/rewards/AddRewardParameter.h"
#include "userdata/records/ItemInfo.h"

namespace features {

void GrantCalendarDay(app::AddRewardFromItemInfoSignal* addReward, const config::LoginRewardInfo& row,
                      const std::string& source, userdata::RewardReason reason) {
    if (addReward == nullptr) return;
    auto item = std::make_shared<userdata::ItemInfo>(row.ParseToItemInfo());
    // Must precede the dispatch, which shares this item. Only the freshly parsed item is retyped;
    // the config row is const and keeps its own type.
    if (item->type == userdata::ItemType::Equipment) item->type = userdata::ItemType::RandomEquipment;
    addReward->Dispatch(std::make_shared<app::AddRewardParameter>(std::vector<std::shared_ptr<const userdata::ItemInfo>>{item},
                                                                  [] {}, true, source, reason));
}

}  // namespace features
