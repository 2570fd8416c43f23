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

using Services = CheckAndConsumeResourcesToPurchaseCmd::Services;

int32_t WholeVideoKeys(userdata::BaseKeyData& keys) { return static_cast<int32_t>(keys.CurrentKeyNow()); }

void ShowPurchaseTooltip(const Services& services, std::string text) {
    services.showTooltip->Dispatch(dungeon::ShowTooltipParameter{std::move(text)});
}

// The video-purchase events: a video started, or the purchase rewarded.
void ReportVideoPurchase(const Services& services, const userdata::MainCharacterData& payer, helpers::Reason reason,
                         bool rewarded) {
    if (!services.metric) return;
    const services::DefaultShopAndIapData data = services::DefaultShopAndIapData::OfRunningGame(payer);
    const std::string source(helpers::EnumToString(reason));
    if (rewarded)
        services.metric->SendShopAndIapRewardVod(data, source);
    else
        services.metric->SendShopAndIapWatchVod(data, source);
}

// Tickets first, the rest from the video points.
void ConsumeVideoPoint(userdata::MainCharacterData& hero, int32_t price) {
    userdata::BaseKeyData& tickets = hero.GetVideoTicketData();
    const int32_t fromTickets = std::min(price, WholeVideoKeys(tickets));
    tickets.ConsumeKey(static_cast<float>(fromTickets));
    hero.GetVideoPointData().ConsumeKey(static_cast<float>(price - fromTickets));
}

// A video payment that was watched to its end: paid when the hero (perhaps
// another one by now) still has the price, then the daily quests count the
// video.
void PayAfterVideo(const Services& services, int32_t price, const std::function<void()>& onPaid,
                   helpers::Reason reason) {
    userdata::MainCharacterData* hero = services.inventory->GetMainCharacterData();
    if (hero == nullptr || CheckAndConsumeResourcesToPurchaseCmd::GetCurrentVideoPoint(*hero) < price) {
        ShowPurchaseTooltip(services, av::LocalizationText::NOT_ENOUGH_VIDEO_POINT());
        return;
    }
    ConsumeVideoPoint(*hero, price);
    core::DLog::Log(fmt::format("Paid {0} video point(s) for {1}", price, helpers::EnumToString(reason)));
    ReportVideoPurchase(services, *hero, reason, true);
    if (services.dailyQuests) services.dailyQuests->UpdateMetric(dungeon::DailyQuestMetrics::WATCH_ANY_VIDEO, 1, {});
    if (services.save) services.save();
    if (onPaid) onPaid();
}

}  // namespace

CheckAndConsumeResourcesToPurchaseCmd::CheckAndConsumeResourcesToPurchaseCmd(Services services)
    : services_(std::move(services)) {
    core::NotNullReference::Check(services_.inventory, "HeroInventory");
    core::NotNullReference::Check(services_.consumeCrystal, "ConsumeCrystalSignal");
    core::NotNullReference::Check(services_.consumeSoul, "ConsumeSoulSignal");
    core::NotNullReference::Check(services_.showTooltip, "ShowTooltipPopupSignal");
}

CheckAndConsumeResourcesToPurchaseCmd::CheckAndConsumeResourcesToPurchaseCmd(
    const platform::inject::InjectionBinder& binder)
    : CheckAndConsumeResourcesToPurchaseCmd(ServicesOf(binder)) {}

Services CheckAndConsumeResourcesToPurchaseCmd::ServicesOf(const platform::inject::InjectionBinder& binder) {
    Services services;
    services.inventory = binder.TryGet<dungeon::HeroInventory>().get();
    services.consumeCrystal = binder.Get<app::ConsumeCrystalSignal>().get();
    services.consumeSoul = binder.Get<app::ConsumeSoulSignal>().get();
    services.showTooltip = binder.Get<dungeon::ShowTooltipPopupSignal>().get();
    services.ads = binder.TryGet<AdController>();
    services.attribution = binder.TryGet<services::AppsFlyerController>();
    services.metric = binder.TryGet<services::Metric>();
    services.dailyQuests = binder.TryGet<dungeon::DailyQuestLogic>();
    services.save = [] {
        if (const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>()) saves->Save();
    };
    return services;
}

int32_t CheckAndConsumeResourcesToPurchaseCmd::GetCurrentVideoPoint(userdata::MainCharacterData& hero) {
    return WholeVideoKeys(hero.GetVideoPointData()) + WholeVideoKeys(hero.GetVideoTicketData());
}

std::string CheckAndConsumeResourcesToPurchaseCmd::GetSourceFromReason(helpers::Reason reason) {
    using dungeon::SoulChangeSources;
    using helpers::Reason;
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

void CheckAndConsumeResourcesToPurchaseCmd::Execute(config::Currency currency, int32_t price,
                                                    std::function<void()> onPaid, helpers::Reason reason) {
    const std::string reasonName = helpers::EnumToString(reason);
    const bool payable = currency == config::Currency::Crystal || currency == config::Currency::Soul ||
                         currency == config::Currency::VideoPoint || currency == config::Currency::EventCoin;
    if (!payable) {
        core::DLog::LogError(fmt::format("Not support currency: {0}", helpers::EnumToString(currency)));
        return;
    }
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
            if ((inSouls ? hero->GetSoul() : hero->GetCrystal()) < price) {
                ShowPurchaseTooltip(services_, inSouls ? av::LocalizationText::NOT_ENOUGH_SOUL()
                                                       : av::LocalizationText::NOT_ENOUGH_CRYSTAL());
                return;
            }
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
            dailyquest::DoravRequestRecord::SpendEventCoin(request, price);
            if (services_.save) services_.save();
            break;
        }
        case config::Currency::VideoPoint: PayInVideoPoints(price, std::move(onPaid), reason); return;
        default: return;
    }
    if (onPaid) onPaid();
}

void CheckAndConsumeResourcesToPurchaseCmd::PayInVideoPoints(int32_t price, std::function<void()> onPaid,
                                                             helpers::Reason reason) {
    userdata::MainCharacterData& hero = *services_.inventory->GetMainCharacterData();
    if (GetCurrentVideoPoint(hero) < price) {
        ShowPurchaseTooltip(services_, av::LocalizationText::NOT_ENOUGH_VIDEO_POINT());
        return;
    }
    if (!services_.ads || !services_.ads->IsVideoRewardAlready()) {
        ShowPurchaseTooltip(services_, av::LocalizationText::VIDEO_REWARD_UNAVAILABLE());
        return;
    }
    userdata::BaseKeyData& tickets = hero.GetVideoTicketData();
    if (WholeVideoKeys(tickets) > 0) {
        PayAfterVideo(services_, price, onPaid, reason);
        const std::string remaining = av::LocalizationText::GetString("VIDEO_TICKET_REMAINING", true);
        try {
            ShowPurchaseTooltip(services_, fmt::format(fmt::runtime(remaining), WholeVideoKeys(tickets), tickets.maxKey));
        } catch (const fmt::format_error&) {
            ShowPurchaseTooltip(services_, remaining);
        }
        return;
    }
    ReportVideoPurchase(services_, hero, reason, false);
    // The purchase settles when the video reports; the command may be gone
    // by then, so the handler keeps its own copy of what it needs.
    services_.ads->ShowVideoReward([services = services_, price, onPaid = std::move(onPaid),
                                    reason](RewardVideoResult result) {
        if (services.attribution) services.attribution->TrackAds();
        if (result != RewardVideoResult::Success) {
            ShowPurchaseTooltip(services, av::LocalizationText::VIDEO_REWARD_UNAVAILABLE());
            return;
        }
        PayAfterVideo(services, price, onPaid, reason);
    });
}

}  // namespace features
