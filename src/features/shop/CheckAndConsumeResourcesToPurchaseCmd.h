#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "config/enums/ShopEnums.h"
#include "core/signals/Signal.h"
#include "helpers/Reason.h"
#include "platform/inject/Command.h"

namespace app {
struct ConsumeCrystalSignal;
struct ConsumeSoulSignal;
}  // namespace app
namespace dungeon {
class DailyQuestLogic;
class HeroInventory;
struct ShowTooltipPopupSignal;
}  // namespace dungeon
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}
namespace services {
class AppsFlyerController;
class Metric;
}  // namespace services

namespace features {

class AdController;

// A purchase paid in a currency: (currency, price, what runs once it is
// paid, the reason the spending is booked under).
struct CheckAndConsumeResourcesToPurchaseSignal
    : core::Signal<config::Currency, int32_t, std::function<void()>, helpers::Reason> {};

// Pays a purchase in the current hero's crystals, souls, event coins or
// video points, then runs it once; a purchase that cannot be paid shows a
// tooltip ("NOT_ENOUGH_CRYSTAL", "NOT_ENOUGH_SOUL", "NOT_ENOUGH_EVENT_COIN",
// "NOT_ENOUGH_VIDEO_POINT", "VIDEO_REWARD_UNAVAILABLE") and nothing runs. A
// price equal to the balance is paid. Video points need a rewarded video
// ready even when video tickets would pay: a ticket pays at once (its
// remaining count shown), else the video pays once watched to its reward.
// Cash is not paid here ("Not support currency: Cash" is logged); a negative
// price or no hero is logged and refused.
class CheckAndConsumeResourcesToPurchaseCmd final
    : public platform::inject::Command<config::Currency, int32_t, std::function<void()>, helpers::Reason> {
public:
    struct Services {
        dungeon::HeroInventory* inventory = nullptr;
        app::ConsumeCrystalSignal* consumeCrystal = nullptr;
        app::ConsumeSoulSignal* consumeSoul = nullptr;
        dungeon::ShowTooltipPopupSignal* showTooltip = nullptr;
        // The ones below may be missing: no video is then ever ready, and
        // nothing is told.
        std::shared_ptr<AdController> ads{};
        std::shared_ptr<services::AppsFlyerController> attribution{};
        std::shared_ptr<services::Metric> metric{};
        std::shared_ptr<dungeon::DailyQuestLogic> dailyQuests{};
        std::function<void()> save{};
    };

    // A missing service of the first four throws "{0} is null".
    explicit CheckAndConsumeResourcesToPurchaseCmd(Services services);
    explicit CheckAndConsumeResourcesToPurchaseCmd(const platform::inject::InjectionBinder& binder);
    static Services ServicesOf(const platform::inject::InjectionBinder& binder);

    void Execute(config::Currency currency, int32_t price, std::function<void()> onPaid,
                 helpers::Reason reason) override;

    // The whole video points plus the video tickets.
    static int32_t GetCurrentVideoPoint(userdata::MainCharacterData& hero);
    // The analytics source of a crystal or soul spending.
    static std::string GetSourceFromReason(helpers::Reason reason);

private:
    void PayInVideoPoints(int32_t price, std::function<void()> onPaid, helpers::Reason reason);

    Services services_;
};

}  // namespace features
