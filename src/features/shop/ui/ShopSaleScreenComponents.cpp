/*
 * Makes the timed sales' views known to the engine by name and adds a content check for their
 * templates and texts. When a template names a component, the registry's callback adds it to the
 * object and its Link takes the template's fields. The tables give the check its side: each row
 * template, its root component and the widgets that component binds. Registration and check share
 * no state, but their component names have to agree.
 */
#include "features/shop/ui/ShopSaleScreenComponents.h"

#include <array>
#include <functional>
#include <string>

#include "config/check/ScreenTemplateCheck.h"
#include "features/shop/ui/BlackFridaySaleContainers.h"
#include "features/shop/ui/FlashSaleScreens.h"
#include "features/shop/ui/ShopBlackFridaySaleViews.h"
#include "features/shop/ui/ShopBoundWidgets.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace features {

namespace {

// Spelling differs between the lists, wg_soldout here and wg_soldOut for the packs, so names
// cannot simply be copied across.
constexpr std::array<const char*, 14> kSaleItemFields{
    "lb_price", "sp_currency", "icon_offset", "table_price", "btn_buy", "wg_icon",  "wg_soldout",
    "btn_info", "sp_icon",     "sp_quality",  "lb_name",     "lb_quantity", "lb_tier", "wg_tier"};
// Serves two templates, ShopBlackFridayPackView and FlashSaleEventEquipmentView; a name added here
// is looked for in both.
constexpr std::array<const char*, 9> kSalePackFields{"lb_priceBase", "lb_priceSaleOff", "lb_sale",  "btn_purchase",
                                                     "wg_soldOut",   "sp_icon",         "sp_quality", "lb_name",
                                                     "lb_quantity"};

// The flash sale's offer binds the pack row's widgets.
constexpr std::array<const char*, 5> kOreRuneFields{"lb_price", "lb_priceBase", "lb_sale", "btn_close", "btn_purchase"};

// kSaleTemplates refers to these by position, so a new screen goes at the end of both tables, with
// both sizes raised.
constexpr std::array<config::ScreenTemplate, 4> kSaleScreens{{
    {ShopBlackFridayItemView::kTemplatePath, "ShopBlackFridayItemView"},
    {ShopBlackFridayPackView::kTemplatePath, "ShopBlackFridayPackView"},
    {FlashSaleEventEquipmentView::kTemplatePath, "FlashSaleEventEquipmentView"},
    {FlashSaleOreRuneBundlePopup::kTemplatePath, "FlashSaleOreRuneBundlePopup"},
}};
const std::array<BoundTemplate, 4> kSaleTemplates{{
    {kSaleScreens[0], kSaleItemFields},
    {kSaleScreens[1], kSalePackFields},
    {kSaleScreens[2], kSalePackFields},
    {kSaleScreens[3], kOreRuneFields},
}};
// The size must match the entries: too many do not compile, too few leave null pointers at the
// end.
constexpr std::array<const char*, 8> kSaleTexts{
    "SHOP_BLACK_FRIDAY_ITEM_REFRESH",      "FLASH_SALE_TIME_REMAIN_SHORT", "FLASH_SALE_TIME_REMAIN_LONG",
    "FLASH_SALE_TIME_REMAIN_END",          "SHOP_BLACK_FRIDAY_SALE_TAB_ITEMS", "SHOP_BLACK_FRIDAY_SALE_TAB_PACKAGES",
    "FLASH_SALE_ORE_RUNE_BUNDLE_DESC",     "SHOP_VENDOR_MERCHANT_EMPTY"};

// Fixes the table, which leaves the two arguments the screen group check supplies.
void CheckSaleBoundWidgets(platform::engine::AssetStore& assets, const std::function<void(std::string)>& add) {
    CheckBoundWidgets(assets, kSaleTemplates, add);
}

}  // namespace

// For the four templates in kSaleScreens, the name registered here must equal the component name
// given there.
void RegisterShopSaleScreenComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("ShopBlackFridayItemView", [](SceneObject& o, const ComponentFields& f) {
        ShopBlackFridayItemView::Link(o.AddComponent<ShopBlackFridayItemView>(), f);
    });
    registry.Register("ShopBlackFridayPackView", [](SceneObject& o, const ComponentFields& f) {
        ShopBlackFridayPackView::Link(o.AddComponent<ShopBlackFridayPackView>(), f);
    });
    registry.Register("FlashSaleEventEquipmentView", [](SceneObject& o, const ComponentFields& f) {
        FlashSaleEventEquipmentView::Link(o.AddComponent<FlashSaleEventEquipmentView>(), f);
    });
    // This popup and the two containers further down have no row in kSaleScreens, so the tables
    // above do not cover their widgets.
    registry.Register("FlashSaleEventPopup", [](SceneObject& o, const ComponentFields& f) {
        FlashSaleEventPopup::Link(o.AddComponent<FlashSaleEventPopup>(), f);
    });
    registry.Register("FlashSaleOreRuneBundlePopup", [](SceneObject& o, const ComponentFields& f) {
        FlashSaleOreRuneBundlePopup::Link(o.AddComponent<FlashSaleOreRuneBundlePopup>(), f);
    });
    registry.Register("BlackFridayItemsContainer", [](SceneObject& o, const ComponentFields& f) {
        BlackFridayItemsContainer::Link(o.AddComponent<BlackFridayItemsContainer>(), f);
    });
    registry.Register("BlackFridayPackagesContainer", [](SceneObject& o, const ComponentFields& f) {
        BlackFridayPackagesContainer::Link(o.AddComponent<BlackFridayPackagesContainer>(), f);
    });
}

// Appends one check and leaves those already in the list.
void AddShopSaleScreenContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder) {
    checks.push_back(config::ScreenGroupCheck("timed sale screens", dataFolder, kSaleScreens, kSaleTexts, CheckSaleBoundWidgets));
}

}  // namespace features
