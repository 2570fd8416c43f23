#pragma once

#include <cstdint>
#include <functional>

#include "config/enums/ShopEnums.h"
#include "core/signals/Signal.h"
#include "helpers/Reason.h"
#include "platform/inject/Command.h"

namespace app {
struct ConsumeCrystalSignal;
struct ConsumeSoulSignal;
}  // namespace app
namespace dungeon {
class HeroInventory;
struct ShowTooltipPopupSignal;
class VideoPointPurchases;
}  // namespace dungeon
namespace platform::inject {
class InjectionBinder;
}

namespace features {

// A purchase paid in a currency: (currency, price, what runs once it is
// paid, the reason the spending is booked under).
struct CheckAndConsumeResourcesToPurchaseSignal
    : core::Signal<config::Currency, int32_t, std::function<void()>, helpers::Reason> {};

// Pays a purchase with the current hero's crystals or souls: enough of them
// are consumed under the reason (its name as the source text) and then the
// purchase runs; too few show the localised "NOT_ENOUGH_CRYSTAL" or
// "NOT_ENOUGH_SOUL" tooltip and nothing runs. Video points are paid through
// the video payments, which run the purchase once paid. A negative price,
// another currency or no hero (no video payments, for video points) is
// logged and refused: nothing is taken, nothing runs.
class CheckAndConsumeResourcesToPurchaseCmd final
    : public platform::inject::Command<config::Currency, int32_t, std::function<void()>, helpers::Reason> {
public:
    struct Services {
        dungeon::HeroInventory* inventory = nullptr;
        app::ConsumeCrystalSignal* consumeCrystal = nullptr;
        app::ConsumeSoulSignal* consumeSoul = nullptr;
        dungeon::ShowTooltipPopupSignal* showTooltip = nullptr;
        // Optional: without it video points cannot be paid.
        dungeon::VideoPointPurchases* videoPoints = nullptr;
    };

    // A missing service throws "{0} is null".
    explicit CheckAndConsumeResourcesToPurchaseCmd(Services services);
    explicit CheckAndConsumeResourcesToPurchaseCmd(const platform::inject::InjectionBinder& binder);

    void Execute(config::Currency currency, int32_t price, std::function<void()> onPaid,
                 helpers::Reason reason) override;

private:
    Services services_;
};

}  // namespace features
