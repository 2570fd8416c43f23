#pragma once

#include <cstdint>
#include <functional>

#include "dungeon/ports/VideoPointPurchasesPort.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The battle's and the screens' video-point payments, paid by the in-game
// price check with what the binder holds at each payment. The binder must
// outlive the gate.
class VideoPointPurchaseGate final : public dungeon::VideoPointPurchases {
public:
    explicit VideoPointPurchaseGate(const platform::inject::InjectionBinder& binder) : binder(binder) {}

    int32_t GetCurrentVideoPoint() override;
    void PurchaseWithVideoPoints(int32_t price, helpers::Reason reason, std::function<void()> onPurchase) override;

private:
    const platform::inject::InjectionBinder& binder;
};

// Binds the gate as the game's video-point payments.
void BindInGamePayments(platform::inject::InjectionBinder& binder);

}  // namespace features
