/*
 * Charges a price in crystals, souls, event coins or video points and runs the caller's onPaid
 * once the price is taken. Execute checks the currency, the price and the hero first, then the
 * balance, and any refusal ends with a log line or a tooltip and no callback. The first three
 * currencies settle within the call. Video points go through PayInVideoPoints, which pays at once
 * when the hero holds a ticket and otherwise shows a video and settles in its callback, where the
 * hero and the balance are read afresh.
 */
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"

#include <fmt/format.h>

#include <algorithm>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "dungeon/ports/SoulChangeSources.h"
#include "features/dailyquest/DoravRequestLogic.h"
#include "features/online/AdController.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/AppsFlyerController.h"
#include "services/analytics/Metric.h"
#include "services/analytics/shop/ShopEvents.h"
#include "services/currency/CurrencySignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SaveAndLoadDataController.h"

namespace features {

namespace {

using PaymentServices = CheckAndConsumeResourcesToPurchaseCmd::Services;

// The cast drops any fraction, so a key that is still refilling does not count: 2.9 counts as 2.
int32_t WholeVideoKeys(userdata::BaseKeyData& keys) { return static_cast<int32_t>(keys.CurrentKeyNow()); }

// Uses showTooltip without a null test, relying on the constructor's check.
void ShowPurchaseTooltip(const PaymentServices& gate, std::string text) {
    gate.showTooltip->Dispatch(dungeon::ShowTooltipParameter{std::move(text)});
}

// The video-purchase events: a video started, or the purchase rewarded.
void ReportVideoPurchase(const PaymentServices& gate, const userdata::MainCharacterData& payer, helpers::Reason reason,
                         bool rewarded) {
    // Reporting is optional; without a metric the payment goes on unreported.
    if (!gate.metric) return;
    const services::DefaultShopAndIapData data = services::DefaultShopAndIapData::OfRunningGame(payer);
    const std::string source(helpers::EnumToString(reason));
    if (rewarded)
        gate.metric->SendShopAndIapRewardVod(data, source);
    else
        gate.metric->SendShopAndIapWatchVod(data, source);
}

// Tickets first, the rest from the video points.
void ConsumeVideoPoint(userdata::MainCharacterData& hero, int32_t price) {
    // The caller must have checked that both balances together cover the price. With a price of 5
    // and 2 tickets, the tickets give 2 and the video points 3; with 8 tickets, they give all 5
    // and the points give 0.
    userdata::BaseKeyData& tickets = hero.GetVideoTicketData();
    const int32_t fromTickets = std::min(price, WholeVideoKeys(tickets));
    tickets.ConsumeKey(static_cast<float>(fromTickets));
    hero.GetVideoPointData().ConsumeKey(static_cast<float>(price - fromTickets));
}

// A video payment that was watched to its end: paid when the hero (perhaps
// another one by now) still has the price, then the daily quests count the
// video.
void PayAfterVideo(const PaymentServices& gate, int32_t price, const std::function<void()>& onPaid,
                   helpers::Reason reason) {
    // Reads the hero again instead of taking one from the caller, because a video may have run
    // since the first check.
    userdata::MainCharacterData* hero = gate.inventory->GetMainCharacterData();
    // A missing hero and a short balance end alike, with the tooltip and nothing taken.
    if (hero == nullptr || CheckAndConsumeResourcesToPurchaseCmd::GetCurrentVideoPoint(*hero) < price) {
        ShowPurchaseTooltip(gate, av::LocalizationText::NOT_ENOUGH_VIDEO_POINT());
        return;
    }
    // The price is taken before anything is reported, counted or saved, so the later steps only
    // see a completed payment.
    ConsumeVideoPoint(*hero, price);
    core::DLog::Log(fmt::format("Paid {0} video point(s) for {1}", price, helpers::EnumToString(reason)));
    ReportVideoPurchase(gate, *hero, reason, true);
    if (gate.dailyQuests) gate.dailyQuests->UpdateMetric(dungeon::DailyQuestMetrics::WATCH_ANY_VIDEO, 1, {});
    // This save covers the payment only. It runs before onPaid, so whatever onPaid grants needs a
    // save of its own.
    if (gate.save) gate.save();
    if (onPaid) onPaid();
}

}  // namespace

// The four services checked here are used afterwards without a null test. The others are optional,
// and each use of them tests first.
CheckAndConsumeResourcesToPurchaseCmd::CheckAndConsumeResourcesToPurchaseCmd(PaymentServices gate)
    : services_(std::move(gate)) {
    core::NotNullReference::Check(services_.inventory, "HeroInventory");
    core::NotNullReference::Check(services_.consumeCrystal, "ConsumeCrystalSignal");
    core::NotNullReference::Check(services_.consumeSoul, "ConsumeSoulSignal");
    core::NotNullReference::Check(services_.showTooltip, "ShowTooltipPopupSignal");
}

CheckAndConsumeResourcesToPurchaseCmd::CheckAndConsumeResourcesToPurchaseCmd(
    const platform::inject::InjectionBinder& binder)
    : CheckAndConsumeResourcesToPurchaseCmd(ServicesOf(binder)) {}

PaymentServices CheckAndConsumeResourcesToPurchaseCmd::ServicesOf(const platform::inject::InjectionBinder& binder) {
    PaymentServices gate;
    // The inventory and the three signals are kept as plain pointers, so neither this command nor
    // a pending video callback keeps them alive; their owner must outlast both.
    gate.inventory = binder.TryGet<dungeon::HeroInventory>().get();
    gate.consumeCrystal = binder.Get<app::ConsumeCrystalSignal>().get();
    gate.consumeSoul = binder.Get<app::ConsumeSoulSignal>().get();
    gate.showTooltip = binder.Get<dungeon::ShowTooltipPopupSignal>().get();
    gate.ads = binder.TryGet<AdController>();
    gate.attribution = binder.TryGet<services::AppsFlyerController>();
    gate.metric = binder.TryGet<services::Metric>();
    gate.dailyQuests = binder.TryGet<dungeon::DailyQuestLogic>();
    // Looks the save controller up at each call, so the closure holds no reference to it.
    gate.save = [] {
        if (const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>()) saves->Save();
    };
    return gate;
}

int32_t CheckAndConsumeResourcesToPurchaseCmd::GetCurrentVideoPoint(userdata::MainCharacterData& hero) {
    // Each balance is cut to whole keys before adding, so 1.6 points and 1.6 tickets make 2, not
    // 3. ConsumeVideoPoint takes whole keys from each side, and this sum matches what it can take.
    return WholeVideoKeys(hero.GetVideoPointData()) + WholeVideoKeys(hero.GetVideoTicketData());
}

std::string CheckAndConsumeResourcesToPurchaseCmd::GetSourceFromReason(helpers::Reason reason) {
    using dungeon::SoulChangeSources;
    using helpers::Reason;
    // A reason with no case below keeps this value; BuyShopStamina, for instance, is reported as
    // BuyFromShop. Only crystal and soul payments use the result.
    SoulChangeSources source = SoulChangeSources::BuyFromShop;
    switch (reason) {
        case Reason::Vendor: source = SoulChangeSources::Vendor; break;
        case Reason::RefreshShopvendor: source = SoulChangeSources::RefreshShopVendor; break;
        case Reason::ExpandInventory: source = SoulChangeSources::ExpandInventory; break;
        case Reason::BuySkillPoint: source = SoulChangeSources::BuySkillPoint; break;
        case Reason::AwakenEquipment: source = SoulChangeSources::AwakenEquipment; break;
        case Reason::TrainMastery: source = SoulChangeSources::TrainMastery; break;
        case Reason::CraftItem: source = SoulChangeSources::CraftItem; break;
        case Reason::ReforgeEquipment: source = SoulChangeSources::ReforgeEquipment; break;
        case Reason::EnhanceAncient: source = SoulChangeSources::EnhanceAncient; break;
        case Reason::EnterChallenge: source = SoulChangeSources::EnterChallenge; break;
        case Reason::ShopBlackFriday: source = SoulChangeSources::ShopBlackFriday; break;
        default: break;
    }
    return dungeon::SoulChangeSourcesMethods::Value(source);
}

// The caller learns of success through onPaid alone; no failure is reported back to it. An empty
// onPaid is allowed.
void CheckAndConsumeResourcesToPurchaseCmd::Execute(config::Currency currency, int32_t price,
                                                    std::function<void()> onPaid, helpers::Reason reason) {
    const std::string reasonName = helpers::EnumToString(reason);
    // Decided before the price and the hero are looked at, so an unsupported currency is logged as
    // such whatever else is wrong. A new currency must be added both here and to the switch below.
    const bool payable = currency == config::Currency::Crystal || currency == config::Currency::Soul ||
                         currency == config::Currency::VideoPoint || currency == config::Currency::EventCoin;
    if (!payable) {
        core::DLog::LogError(fmt::format("Not support currency: {0}", helpers::EnumToString(currency)));
        return;
    }
    // A negative price would pass every balance check below, as no balance of 0 or more is less
    // than -5, and would then be consumed as a negative amount. A price of 0 is let through.
    if (price < 0) {
        core::DLog::LogError(fmt::format("A purchase for {0} has a negative price {1}", reasonName, price));
        return;
    }
    userdata::MainCharacterData* hero = services_.inventory->GetMainCharacterData();
    if (hero == nullptr) {
        core::DLog::LogError(fmt::format("No hero to pay the purchase for {0}", reasonName));
        return;
    }
    switch (currency) {
        case config::Currency::Crystal:
        case config::Currency::Soul: {
            const bool inSouls = currency == config::Currency::Soul;
            // A balance equal to the price is enough: 100 pays 100, while 99 gets the tooltip.
            if ((inSouls ? hero->GetSoul() : hero->GetCrystal()) < price) {
                ShowPurchaseTooltip(services_, inSouls ? av::LocalizationText::NOT_ENOUGH_SOUL()
                                                       : av::LocalizationText::NOT_ENOUGH_CRYSTAL());
                return;
            }
            // The deduction is left to the signal's listeners; this command does not change the
            // crystal or soul balance itself.
            if (inSouls)
                services_.consumeSoul->Dispatch(price, GetSourceFromReason(reason), reason);
            else
                services_.consumeCrystal->Dispatch(price, GetSourceFromReason(reason), reason);
            break;
        }
        case config::Currency::EventCoin: {
            userdata::DoravRequestEventData& request = hero->GetDoravRequestEventData();
            if (request.eventCoin < price) {
                ShowPurchaseTooltip(services_, av::LocalizationText::NOT_ENOUGH_EVENT_COIN());
                return;
            }
            // Event coins have no consume signal here: they are spent directly on the hero's event
            // record, which is why this branch saves by itself.
            dailyquest::DoravRequestRecord::SpendEventCoin(request, price);
            if (services_.save) services_.save();
            break;
        }
        // Returns instead of breaking, because onPaid has been moved away and the payment may
        // still be waiting for a video; the shared call below must not run for it.
        case config::Currency::VideoPoint: PayInVideoPoints(price, std::move(onPaid), reason); return;
        default: return;
    }
    if (onPaid) onPaid();
}

void CheckAndConsumeResourcesToPurchaseCmd::PayInVideoPoints(int32_t price, std::function<void()> onPaid,
                                                             helpers::Reason reason) {
    // Dereferenced without a test: Execute has already found a hero, and this must only be called
    // after that check.
    userdata::MainCharacterData& hero = *services_.inventory->GetMainCharacterData();
    // Checked before any video is shown, so the hero does not watch one for a price the balance
    // cannot meet. The video itself adds no points; the price is still taken afterwards.
    if (GetCurrentVideoPoint(hero) < price) {
        ShowPurchaseTooltip(services_, av::LocalizationText::NOT_ENOUGH_VIDEO_POINT());
        return;
    }
    // Stands before the ticket branch, so it applies to both ways of paying.
    if (!services_.ads || !services_.ads->IsVideoRewardAlready()) {
        ShowPurchaseTooltip(services_, av::LocalizationText::VIDEO_REWARD_UNAVAILABLE());
        return;
    }
    userdata::BaseKeyData& tickets = hero.GetVideoTicketData();
    // One whole ticket is enough to skip the video, even if it covers only part of the price: 1
    // ticket and 4 points pay a price of 5 at once.
    if (WholeVideoKeys(tickets) > 0) {
        PayAfterVideo(services_, price, onPaid, reason);
        // Read after the payment, through the same ticket data, so the tooltip shows what is left
        // and not what was held before.
        const std::string remaining = av::LocalizationText::GetString("VIDEO_TICKET_REMAINING", true);
        try {
            // The pattern is localized text known only at run time, so fmt cannot check it when
            // compiling. A malformed one throws, and the text is then shown unformatted.
            ShowPurchaseTooltip(services_, fmt::format(fmt::runtime(remaining), WholeVideoKeys(tickets), tickets.maxKey));
        } catch (const fmt::format_error&) {
            ShowPurchaseTooltip(services_, remaining);
        }
        return;
    }
    // Reports the start of the video; PayAfterVideo reports the reward separately once the price
    // is taken, so an abandoned video leaves only the first event.
    ReportVideoPurchase(services_, hero, reason, false);
    // The purchase settles when the video reports; the command may be gone
    // by then, so the handler keeps its own copy of what it needs.
    services_.ads->ShowVideoReward([gate = services_, price, onPaid = std::move(onPaid),
                                    reason](RewardVideoResult result) {
        // Runs for every result, since it stands before the success test.
        if (gate.attribution) gate.attribution->TrackAds();
        // Any other result takes nothing from the hero and never calls onPaid.
        if (result != RewardVideoResult::Success) {
            ShowPurchaseTooltip(gate, av::LocalizationText::VIDEO_REWARD_UNAVAILABLE());
            return;
        }
        PayAfterVideo(gate, price, onPaid, reason);
    });
}

}  // namespace features
