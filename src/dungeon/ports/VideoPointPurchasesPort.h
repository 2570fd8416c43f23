#pragma once

#include <cstdint>
#include <functional>

#include "helpers/Reason.h"

namespace dungeon {

// Payments in video points by the current hero: a rewarded video, or a video
// ticket, pays the price.
class VideoPointPurchases {
public:
    virtual ~VideoPointPurchases() = default;
    // The regenerating video points now (whole part) plus the video tickets;
    // 0 without a hero.
    virtual int32_t GetCurrentVideoPoint() = 0;
    // Pays the price and then runs onPurchase once; a payment that cannot be
    // made tells the player why and runs nothing.
    virtual void PurchaseWithVideoPoints(int32_t price, helpers::Reason reason, std::function<void()> onPurchase) = 0;
};

}  // namespace dungeon
