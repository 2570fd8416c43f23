/*
 * Fills and sends the cross-promotion page's events; a received reward reuses Interact's sending
 * under another name.
 */
#include "services/analytics/crosspromotion/CrossPromotionEvents.h"

#include "services/analytics/EventData.h"
#include "services/analytics/Sender.h"

namespace services::CrossPromotion {

void Open::Send(Sender& sender) const { sender.Send(services::MetricName::CrossPromotionOpen, CustomEventData()); }

void Interact::Send(Sender& sender) const {
    CustomEventData bag;
    bag.AddCrossPromotionName(name).AddCrossPromotionRewardType(rewardType).AddCrossPromotionRewardValue(rewardValue);
    // Without a link the key is still added, holding an explicit empty value, so "url" is present
    // in both cases.
    if (url)
        bag.AddCrossPromotionUrl(*url);
    else
        bag.Add("url", std::monostate{});
    sender.Send(MetricName(), bag);
}

}  // namespace services::CrossPromotion
