/*
 * Drives the popup that offers one bundle at a time. A request names the product and, optionally,
 * the list to page through; the constructor fills in a missing list from the shop table by SKU and
 * tab. OnShow finds the product's place in that list, stamps the category's preferences and sends
 * the view analytics. Paging and buying both leave through signals: ChangeInfo dispatches a fresh
 * request for the neighbouring product, and ClickBuy either dispatches the purchase or explains
 * the limit. The hero is looked up anew at each call, so the methods that need one have an answer
 * for when there is none.
 */
#include "features/shop/bundles/BundlePackageOffer.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/shop/BundlePackageProductInfo.h"
#include "config/shop/ShopConfig.h"
#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "features/shop/ShopUtils.h"
#include "features/shop/ShopViewEvents.h"
#include "features/shop/bundles/BundlePurchase.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "services/analytics/shop/ShopEvents.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ItemInfo.h"

namespace features {

namespace {

// A case-sensitive match anywhere in the text, so the part may stand in the middle of a SKU.
bool SkuHas(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

std::string KeyOf(std::string_view pattern, const std::string& category) {
    return fmt::format(fmt::runtime(pattern), category);
}

template <class S, class... Args>
void DispatchOfferSignal(const platform::inject::InjectionBinder* binder, Args&&... args) {
    // Without a binder, or with the signal unbound, the dispatch is dropped silently.
    if (binder == nullptr) return;
    if (const auto signal = binder->TryGet<S>()) signal->Dispatch(std::forward<Args>(args)...);
}

}  // namespace

// The base is initialised first and copies the two queue callbacks before the request is moved
// into the member. The parameters shadow the members of the same name and are empty after the
// moves, hence `this->` in the body.
BundlePackageOffer::BundlePackageOffer(ShowBundlePackageInfoParameter request,
                                       std::shared_ptr<const config::ShopConfig> shop, ShopCardServices services)
    : AbsShowPackageInfoParameter(request.onContinueQueue, request.onBreakQueue),
      request(std::move(request)),
      services(std::move(services)),
      shop(std::move(shop)) {
    // A list that came with the request is kept, so paging stays within the caller's choice. With
    // neither a list nor a shop table it stays empty, and ChangeInfo then does nothing.
    if (this->request.allPack.empty() && this->shop)
        this->request.allPack = BrowseList(*this->shop, *this->request.product, this->request.shopTabType);
}

std::vector<const config::BundlePackageProductInfo*> BundlePackageOffer::BrowseList(
    const config::ShopConfig& shop, const config::BundlePackageProductInfo& product, dungeon::ShopTabType tab) {
    using T = dungeon::ShopTabType;
    // The SKU outranks the tab: a product with "ancient" in its SKU pages through the ancient
    // packages even when it was opened from the Pet tab. "ancient" is tested first, so it also
    // wins over the seasonal sale.
    if (SkuHas(product.sku, ANCIENT)) return shop.GetAncientPackageProductInfos();
    if (SkuHas(product.sku, SHOP_BLACK_FRIDAY)) return shop.GetShopBlackFridayPackageProductInfos();
    switch (tab) {
        case T::LimitedTime: return shop.ShopLimitedTime();
        case T::Beginner: return shop.ShopBeginner();
        case T::Equipment: return shop.ShopEquipment();
        case T::Rune: return shop.ShopRune();
        case T::Costume: return shop.ShopCostume();
        case T::Pet: return shop.ShopPet();
        case T::Subscription: return shop.ShopSubscription();
        case T::Growth: return shop.ShopGrowth();
        default: return shop.GetListBundlePackageProductShowOne();
    }
}

void BundlePackageOffer::OnShow() {
    const auto& list = request.allPack;
    // Entries are compared by address, not by product id, so the list must hold pointers to the
    // same objects as the request. A product that is not in the list counts as index 0, and
    // ClickNext then goes to index 1.
    const auto at = std::find(list.begin(), list.end(), request.product);
    curIndex = at == list.end() ? 0 : static_cast<int32_t>(at - list.begin());
    // The stamps are written before the analytics can return early, so they are stored even
    // without a hero or a metric service. The time stored here is what the INTERVAL trigger of
    // one-product categories measures from.
    if (helpers::PlayerPrefsX::HasStore()) {
        helpers::PlayerPrefsX::SetInt(
            KeyOf(helpers::PlayerPrefsX::LAST_TIME_SHOW_BUNDLE_PACKAGE_ONE_PRODUCT, request.category),
            static_cast<int>(helpers::TimeUtils::CurrentTimeInSecond()));
        helpers::PlayerPrefsX::SetBool(
            KeyOf(helpers::PlayerPrefsX::BUNDLE_PACKAGE_ONE_PRODUCT_SKiP_FOR_TODAY, request.category), true);
    }
    userdata::MainCharacterData* hero = services.currentHero ? services.currentHero() : nullptr;
    const auto metric = services.signals ? services.signals->TryGet<services::Metric>() : nullptr;
    if (hero == nullptr || !metric) return;
    metric->SendShopAndIapShowPackageBundle(services::DefaultShopAndIapData::OfRunningGame(*hero),
                                            request.product->goodName, request.product->GetFinalSku());
    // An exception from these two events is logged and goes no further, so the popup still opens.
    // The package event above is sent outside this guard.
    try {
        ShopViewEvents::SendViewItem(*metric, request.category, request.shownFrom);
        std::string categories;
        // Each name is followed by a space, the last one included: "a" and "b" give "a b ".
        for (const std::string& category : request.product->category) categories += category + " ";
        ShopViewEvents::SendShopViewItem(*metric, *hero, categories, *request.product, ViewLanguage::Name);
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The bundle offer's view events stopped: {0}", error.what()));
    }
}

std::vector<userdata::ItemInfo> BundlePackageOffer::ItemInfos() const {
    return shop ? BundleRewardItems(*shop, request.product->productId) : std::vector<userdata::ItemInfo>{};
}

const config::IProductInfo& BundlePackageOffer::ProductInfo() const { return *request.product; }

// Without a hero the count is 0, so a product with a positive limit then reads as not reached.
int32_t BundlePackageOffer::PurchasedCount() const {
    userdata::MainCharacterData* hero = services.currentHero ? services.currentHero() : nullptr;
    return hero != nullptr ? hero->GetBundlePackageBoughtData().GetPurchasedCount(request.product->productId) : 0;
}

int32_t BundlePackageOffer::BuyLimitCount() const { return request.product->buyCount; }

// The limit is the number of purchases allowed: with a buyCount of 2, counts 0 and 1 may still buy
// and 2 may not. A buyCount of 0 is reached from the start.
bool BundlePackageOffer::IsReachedLimit() const { return PurchasedCount() >= BuyLimitCount(); }

std::string BundlePackageOffer::TextAvailable() const {
    userdata::MainCharacterData* hero = services.currentHero ? services.currentHero() : nullptr;
    if (hero == nullptr) return {};
    const auto remote = services.signals ? services.signals->TryGet<platform::cloud::RemoteConfig>() : nullptr;
    // The local shared pointer keeps the remote config alive during the call; the raw pointer
    // passed on is null when none is bound.
    return ShopUtils::GetTextAvailable(*hero, *request.product, remote.get(), " ");
}

// BuyBundlePackageCmd tests the same limit again before it goes to the store; this check answers
// the player with a tooltip and keeps the buy signal from going out.
void BundlePackageOffer::ClickBuy() {
    if (IsReachedLimit()) {
        DispatchOfferSignal<dungeon::ShowTooltipPopupSignal>(
            services.signals, dungeon::ShowTooltipParameter{av::LocalizationText::GetString("PURCHASE_LIMITED", true)});
        return;
    }
    DispatchOfferSignal<BuyBundlePackageSignal>(services.signals, request.product);
}

std::string BundlePackageOffer::Title() const { return av::LocalizationText::GetString(request.product->name, true); }
bool BundlePackageOffer::EnableShowIcon() const { return request.product->showIconInDetailPopup; }
int32_t BundlePackageOffer::IconHeight() const { return request.product->heightDetail; }
int32_t BundlePackageOffer::IconPositionY() const { return request.product->positionYDetail; }
std::string BundlePackageOffer::IconName() const { return av::LocalizationText::GetString(request.product->icon, true); }
bool BundlePackageOffer::EnableBuy() const { return request.product->enableBuy; }
bool BundlePackageOffer::IsLimitedByTime() const { return ShopUtils::IsLimitedByTime(*request.product); }
helpers::DateTime BundlePackageOffer::GetStartTime() const { return request.product->GetStartTime(); }
helpers::DateTime BundlePackageOffer::GetEndTime() const { return request.product->GetEndTime(); }

const config::BundlePackageProductInfo* BundlePackageOffer::GetBundlePackageProductInfo(int32_t index) const {
    const auto& list = request.allPack;
    if (list.empty()) return nullptr;
    // Out-of-range indexes go to the ends rather than being taken modulo the size. With three
    // entries, -1 gives entry 2 and 3 gives entry 0, which is all that single steps from curIndex
    // need.
    if (index < 0) return list.back();
    if (index >= static_cast<int32_t>(list.size())) return list.front();
    return list[static_cast<std::size_t>(index)];
}

// curIndex is not touched here; it is set in OnShow, from the product of the request shown. The
// callbacks, tab and list are copied into the new request, so paging on keeps the same list and
// order.
void BundlePackageOffer::ChangeInfo(int32_t newIndex) {
    const config::BundlePackageProductInfo* next = GetBundlePackageProductInfo(newIndex);
    if (next == nullptr) return;
    ShowBundlePackageInfoParameter shown{next,
                                         next->category.empty() ? std::string() : next->category.front(),
                                         request.shownFrom,
                                         request.onContinueQueue,
                                         request.onBreakQueue,
                                         request.shopTabType,
                                         request.allPack};
    DispatchOfferSignal<ShowBundlePackageOneProductPopupSignal>(services.signals, std::move(shown));
}

}  // namespace features
