#include "services/analytics/coreloop/ArenaEvents.h"

#include "services/analytics/EventData.h"
#include "services/analytics/Sender.h"
#include "services/analytics/coreloop/CoreloopData.h"

namespace services {

void Arena::Send(Sender& sender) const {
    CustomEventData bag = CoreloopCustomEventData(*coreloopData).CustomEventData();
    bag.AddArenaSeasonalCode(seasonalCode);
    sender.Send(metricName, bag);
}

void NewClaimRewardPvp::Send(Sender& sender) const {
    NewCustomEventData bag = CoreloopCustomEventData(*coreloopData).NewCustomEventData();
    bag.AddArenaSeasonalCode(seasonalCode);
    sender.Send(NewMetricName::core_claim_pvpseason_reward, bag);
}

}  // namespace services
