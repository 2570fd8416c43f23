/*
 * Fills the event shop's column with token cards and turns a tap on a card into a purchase signal.
 * The container copies the products from the table when it awakes, and on each show deals them out
 * to its cards by index. A card keeps its own copy of the product, which its button sends on.
 * Registration links the named template fields to the card's handles, which the card resolves when
 * it awakes.
 */
#include "features/liveevents/shop/EventShopTokenViews.h"

#include "av/localization/LocalizedFormat.h"
#include "core/DLog.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/liveevents/shop/EventShopUtils.h"
#include "features/shop/ShopUtils.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "services/liveevents/EventSignals.h"

namespace features {

namespace parts = platform::ui::parts;

void EventShopTokenCardView::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    // The handler reads the product at the time of the tap, so a card shown again with another
    // product sells the new one. Before the first Show there is no product and a tap does nothing.
    parts::OnClick(btn_purchase, [this] {
        if (product) services.Dispatch<BuyEventTokenSignal>(*product);
    });
}

void EventShopTokenCardView::Show(int32_t, const config::EventShopTokenProductInfo& productInfo) {
    Owner().SetActive(true);
    product = productInfo;
    parts::SetText(lb_name, av::LocalizedFormat("SHOP_WAR_TOKEN_TITLE_FORMAT", helpers::Utils::NumberQuantityFormat(productInfo.token)));
    parts::SetText(lb_cost, ShopUtils::GetPriceLocalize(productInfo).priceSaleOff);
    if (auto* icon = parts::ComponentOf<platform::ui::Sprite>(sp_icon)) {
        icon->ChangeSprite(productInfo.icon);
        icon->MakePixelPerfect();
    }
    parts::SetText(lb_bonus, av::LocalizedFormat("SHOP_RESOURCES_BONUS_FORMAT", productInfo.bonus));
    parts::SetShown(lb_bonus, productInfo.bonus > 0);
    // Laid out last, once the texts are set and the bonus is shown or hidden.
    if (auto* table = parts::ComponentOf<platform::ui::Layout>(titleTable)) table->Reposition();
}

void EventShopTokenCardView::Hide() { Owner().SetActive(false); }

void EventShopTokenContainer::OnAwake() {
    const platform::inject::InjectionBinder* binder = Services().binder;
    const auto table = binder ? EventShopUtils::Of(*binder).GetConfig() : nullptr;
    if (!table) {
        core::DLog::LogError("The event shop's tab has no products: its table is missing");
        return;
    }
    // NumOfRowInstantiate returns the size of this list, so it reports 0 until the list is filled,
    // and stays at 0 without the table.
    products = table->GetListShopTokenProductInfos();
}

void EventShopTokenContainer::OnShow() {
    // Walks the cards, not the products: with 4 cards and 3 products, cards 0 to 2 are filled and
    // card 3 is hidden. The unchecked cast relies on CardViewPath naming the token card's
    // template.
    for (std::size_t i = 0; i < CardViews.size(); ++i) {
        auto& card = static_cast<EventShopTokenCardView&>(*CardViews[i]);
        if (i < products.size())
            card.Show(static_cast<int32_t>(i), products[i]);
        else
            card.Hide();
    }
}

void RegisterEventShopComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("EventShopTokenCardView", [](SceneObject& object, const ComponentFields& fields) {
        auto& card = object.AddComponent<EventShopTokenCardView>();
        dungeon::LinkAll(card.links, fields,
                         {{"lb_name", &card.lb_name}, {"lb_cost", &card.lb_cost}, {"sp_icon", &card.sp_icon},
                          {"lb_bonus", &card.lb_bonus}, {"titleTable", &card.titleTable}, {"btn_purchase", &card.btn_purchase}});
    });
    registry.Register("EventShopTokenContainer", [](SceneObject& object, const ComponentFields& fields) {
        AbsShopContainer::LinkParts(object.AddComponent<EventShopTokenContainer>(), fields);
    });
}

}  // namespace features
