/*
 * Fills one package row with a bundle's texts, icon and badge, and turns its buy click into a
 * purchase signal. The widgets belong to a BasePackView on the same object, found once on awake.
 * Show keeps a pointer to the product, not a copy, and both RewardDescription and Buy read it
 * later, so the record must outlive its use by the row.
 */
#include "features/shop/ui/BundlePackagePopupItemView.h"

#include <vector>

#include "config/liveops/DoublePackageValueEventConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/BundlePackageProductInfo.h"
#include "config/shop/ShopConfig.h"
#include "config/shop/ShopRewardRows.h"
#include "features/shop/DoublePackageValueEventUtilities.h"
#include "features/shop/bundles/BundlePurchase.h"
#include "features/shop/ShopUtils.h"
#include "features/shop/ui/BasePackView.h"
#include "features/shop/ui/ShopIconSize.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "userdata/records/ItemInfo.h"

namespace features {

namespace parts = platform::ui::parts;

// The BasePackView must already be on the object at this point: it is looked up only here, and
// without it no buy handler is attached.
void BundlePackagePopupItemView::OnViewAwake() {
    services = WorldMapScreenServices::Of(*this);
    pack = Owner().GetComponent<BasePackView>();
    if (pack != nullptr) parts::OnClick(pack->btn_buy, [this] { Buy(); });
}

// Depends on the product stored by Show; with no product or no shop config the text is empty.
std::string BundlePackagePopupItemView::RewardDescription() const {
    const auto configs = services.Configs();
    const auto shop = configs ? configs->GetConfig<config::ShopConfig>() : nullptr;
    if (!shop || productInfo == nullptr) return {};
    std::vector<userdata::ItemInfo> items;
    for (const config::BundlePackageRewardInfo* reward : shop->GetBundlePackageRewardInfos(productInfo->productId))
        items.push_back(reward->GetItemInfo());
    return ShopUtils::GetRewardLocalize(*configs, items);
}

void BundlePackagePopupItemView::Show(const config::BundlePackageProductInfo& product) {
    Owner().SetActive(true);
    // Stored before anything else is drawn, because RewardDescription below reads it.
    productInfo = &product;
    if (pack == nullptr) return;
    // Without a hero the count keeps its earlier text, while the rest of the row is still drawn.
    if (userdata::MainCharacterData* hero = services.Hero()) {
        const auto remote = services.binder ? services.binder->TryGet<platform::cloud::RemoteConfig>() : nullptr;
        parts::SetText(pack->lb_available, ShopUtils::GetTextAvailable(*hero, product, remote.get(), " "));
    }
    pack->DisplayView(product, RewardDescription());
    // Sized after DisplayView has filled the row, so the width applies to the icon as it stands
    // for this product.
    if (platform::ui::Widget* icon = parts::WidgetOf(pack->sp_icon)) ResizeIconToWidth(*icon, kIconWidth);
    const auto configs = services.Configs();
    const auto doubleValue = configs ? configs->GetConfig<config::DoublePackageValueEventConfig>() : nullptr;
    parts::SetShown(pack->wg_x2, DoublePackageValueEventUtilities::IsEnableEvent(doubleValue.get()));
}

void BundlePackagePopupItemView::Hide() { Owner().SetActive(false); }

// Checks the limit at click time and not from the count on display. The signal only asks for the
// purchase; once it succeeds, the popup's mediator has the rows drawn again through Show.
void BundlePackagePopupItemView::Buy() {
    userdata::MainCharacterData* hero = services.Hero();
    if (productInfo == nullptr || hero == nullptr) return;
    if (ShopUtils::IsReachLimit(*hero, *productInfo)) {
        services.Tooltip(kPurchaseLimitedKey);
        return;
    }
    services.Dispatch<BuyBundlePackageSignal>(productInfo);
}

}  // namespace features
