/*
 * Repacks the battle's reward request into the app's own AddRewardParameter and dispatches it,
 * leaving the granting itself to whatever listens to the signal.
 */
#include "app/rewards/RewardGrantsBySignal.h"

#include <utility>

#include "services/rewards/AddRewardParameter.h"

namespace app {

void RewardGrantsBySignal::AddRewardFromItemInfo(dungeon::AddRewardParameter parameter) {
    signal->Dispatch(std::make_shared<AddRewardParameter>(parameter.ItemInfos, std::move(parameter.finish),
                                                          parameter.showPopup, std::move(parameter.source),
                                                          parameter.rewardReason));
}

}  // namespace app
