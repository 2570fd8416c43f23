#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/VideoPointPurchasesPort.h"
#include "platform/inject/InjectionBinder.h"
#include "services/currency/CurrencySignals.h"
#include "userdata/MainCharacterData.h"

namespace features {

CheckAndConsumeResourcesToPurchaseCmd::CheckAndConsumeResourcesToPurchaseCmd(Services services)
    : services_(services) {
    core::NotNullReference::Check(services_.inventory, "HeroInventory");
    core::NotNullReference::Check(services_.consumeCrystal, "ConsumeCrystalSignal");
    core::NotNullReference::Check(services_.consumeSoul, "ConsumeSoulSignal");
    core::NotNullReference::Check(services_.showTooltip, "ShowTooltipPopupSignal");
}

CheckAndConsumeResourcesToPurchaseCmd::CheckAndConsumeResourcesToPurchaseCmd(
    const platform::inject::InjectionBinder& binder)
    : CheckAndConsumeResourcesToPurchaseCmd(Services{binder.TryGet<dungeon::HeroInventory>().get(),
                                                     binder.Get<app::ConsumeCrystalSignal>().get(),
                                                     binder.Get<app::ConsumeSoulSignal>().get(),
                                                     binder.Get<dungeon::ShowTooltipPopupSignal>().get(),
                                                     binder.TryGet<dungeon::VideoPointPurchases>().get()}) {}

void CheckAndConsumeResourcesToPurchaseCmd::Execute(config::Currency currency, int32_t price,
                                                    std::function<void()> onPaid, helpers::Reason reason) {
    const std::string reasonName = helpers::EnumToString(reason);
    const bool inVideos = currency == config::Currency::VideoPoint && services_.videoPoints != nullptr;
    if (currency != config::Currency::Crystal && currency != config::Currency::Soul && !inVideos) {
        core::DLog::LogError(
            fmt::format("A purchase for {0} in {1} cannot be paid yet", reasonName, helpers::EnumToString(currency)));
        return;
    }
    if (price < 0) {
        core::DLog::LogError(fmt::format("A purchase for {0} has a negative price {1}", reasonName, price));
        return;
    }
    if (inVideos) {
        services_.videoPoints->PurchaseWithVideoPoints(price, reason, std::move(onPaid));
        return;
    }
    const userdata::MainCharacterData* hero = services_.inventory->GetMainCharacterData();
    if (hero == nullptr) {
        core::DLog::LogError(fmt::format("No hero to pay the purchase for {0}", reasonName));
        return;
    }
    const bool inSouls = currency == config::Currency::Soul;
    if ((inSouls ? hero->GetSoul() : hero->GetCrystal()) < price) {
        services_.showTooltip->Dispatch(dungeon::ShowTooltipParameter{
            inSouls ? av::LocalizationText::NOT_ENOUGH_SOUL() : av::LocalizationText::NOT_ENOUGH_CRYSTAL()});
        return;
    }
    if (inSouls)
        services_.consumeSoul->Dispatch(price, reasonName, reason);
    else
        services_.consumeCrystal->Dispatch(price, reasonName, reason);
    if (onPaid) onPaid();
}

}  // namespace features
