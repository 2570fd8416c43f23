/*
 * Decides when the flash sale is open, draws its items and times, and sends purchases to the
 * store. Refresh writes the drawn ids, the end and the next appearance into the hero's sale data,
 * which IsEnableEvent, GetFlashSaleItemInfos and the item command read back. The caller supplies
 * the clock as seconds, and the two buy commands look the hero up at the moment they run.
 */
#include "features/shop/packages/FlashSaleEventUtilities.h"

#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/FlashSaleEventConfig.h"
#include "config/shop/ShopProductRows.h"
#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "features/shop/bundles/BundlePurchase.h"
#include "helpers/FeatureName.h"
#include "helpers/FeatureUtils.h"
#include "helpers/utils/RandomUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

constexpr int64_t kFlashSaleHourSeconds = 3600;

}  // namespace

bool FlashSaleEventUtilities::IsEnableEvent(userdata::MainCharacterData& mainCharacterData, int64_t now) {
    if (!helpers::FeatureUtils::IsUnlockedForPlayer(helpers::FeatureName::FlashSaleEvent)) return false;
    const userdata::FlashSaleEventData& sale = mainCharacterData.GetFlashSaleEventData();
    // With an end of 1000 and a next appearance of 5000, the event is on up to and including 1000,
    // off from 1001 to 4999, and on again from 5000. It then stays on until a new sale is drawn.
    return sale.itemIds.empty() || now <= sale.endTime || now >= sale.nexTimeAppear;
}

std::vector<const config::FlashSaleItemInfo*> FlashSaleEventUtilities::GetFlashSaleItemInfos(
    userdata::MainCharacterData& mainCharacterData, const config::FlashSaleEventConfig& table) {
    std::vector<const config::FlashSaleItemInfo*> items;
    const std::vector<const config::FlashSaleItemInfo*> all = table.GetAllItemInfos();
    // The ids form the outer loop, which keeps the draw order whatever the table's order. An id
    // the table no longer holds is left out, so the result can be shorter than the sale.
    for (int32_t id : mainCharacterData.GetFlashSaleEventData().itemIds)
        for (const config::FlashSaleItemInfo* item : all)
            if (item->productId == id) items.push_back(item);
    return items;
}

void FlashSaleEventUtilities::Refresh(userdata::MainCharacterData& mainCharacterData, config::ConfigManager& tables,
                                      int64_t now, platform::engine::Random& generator) {
    const auto table = tables.GetConfig<config::FlashSaleEventConfig>();
    const config::FlashSaleTimeInfo* time = table ? table->GetFlashSaleTimeInfo() : nullptr;
    // Checked before anything is drawn, so a failed refresh leaves the stored sale as it was.
    if (time == nullptr) {
        core::DLog::LogError("The flash sale has no time row: no sale is drawn");
        return;
    }
    const FlashSaleHeroReadings readings(mainCharacterData, tables);
    std::vector<int32_t> ids =
        FlashSaleRateUps::DrawSaleItems(*table, FlashSaleRateUps::Build(*table, readings), generator);
    // The end and the next appearance are both counted from now, not from each other: with now at
    // 1000000 and timeEnd at 24, the sale ends at 1086400.
    const int64_t end = now + time->timeEnd * kFlashSaleHourSeconds;
    const int64_t nextTimeAppear =
        helpers::Utils::RandomRange(static_cast<int32_t>(now + time->minTimeAppear * kFlashSaleHourSeconds),
                                    static_cast<int32_t>(now + time->maxTimeAppear * kFlashSaleHourSeconds), generator);
    mainCharacterData.GetFlashSaleEventData().GenerateNewData(std::move(ids), static_cast<int32_t>(end),
                                                              static_cast<int32_t>(nextTimeAppear));
}

// The tooltip signal may be missing; Execute then refuses a sold item without a message.
BuyFlashSaleItemCmd::BuyFlashSaleItemCmd(const platform::inject::InjectionBinder& binder)
    : BuyFlashSaleItemCmd(PackagePurchaseServices::From(binder), binder.TryGet<dungeon::ShowTooltipPopupSignal>()) {}

void BuyFlashSaleItemCmd::Execute(const config::FlashSaleItemInfo* itemInfo) {
    // Asked for on every purchase and not stored, so a change of hero is followed.
    userdata::MainCharacterData* hero = services_.currentHero ? services_.currentHero() : nullptr;
    if (itemInfo == nullptr || hero == nullptr) return;
    // Comes before the checkout, so an item already bought in this sale never reaches the store.
    if (hero->GetFlashSaleEventData().HasBought(itemInfo->productId)) {
        if (tooltip_)
            tooltip_->Dispatch(
                dungeon::ShowTooltipParameter{av::LocalizationText::GetString("SHOP_VENDOR_ITEM_SOLD_OUT", true)});
        return;
    }
    CheckOutThroughStore(services_.payments.get(), services_.metric.get(), *hero, *itemInfo, {"flash_sale"});
}

BuyFlashSaleOreRuneBundleCmd::BuyFlashSaleOreRuneBundleCmd(const platform::inject::InjectionBinder& binder)
    : BuyFlashSaleOreRuneBundleCmd(PackagePurchaseServices::From(binder)) {}

void BuyFlashSaleOreRuneBundleCmd::Execute(const config::FlashSaleOreRuneBundleProductInfo* productInfo) {
    userdata::MainCharacterData* hero = services_.currentHero ? services_.currentHero() : nullptr;
    // Without a product or a current hero the command ends quietly: nothing is logged and the
    // store is not asked.
    if (productInfo == nullptr || hero == nullptr) return;
    CheckOutThroughStore(services_.payments.get(), services_.metric.get(), *hero, *productInfo,
                         {"flash_sale_ore_rune_bundle", "flash_sale_ore_rune_bundle", true});
}

}  // namespace features
