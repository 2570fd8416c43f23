/*
 * Registers the shop's components under the names templates use, and adds the content checks for
 * the shop's templates and texts. While a template is built, the callback registered for a
 * component's name adds that component to the object and links its fields. The tables serve the
 * checks instead: kShopScreens gives template and root component, kShopTemplates adds the widgets
 * to look for, kShopTexts the text keys. Nothing ties the two halves together but the spelling of
 * names, so a renamed widget or component has to change in the view, the template and here.
 */
#include "features/shop/ui/ShopScreenComponents.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "config/check/ScreenTemplateCheck.h"
#include "features/shop/badges/ShopOfferBadges.h"
#include "features/shop/packages/DoubleExpPackageCategoryPopup.h"
#include "features/shop/packages/FirstTimePurchasePopup.h"
#include "features/shop/packages/LevelUpPackagePopup.h"
#include "features/shop/packages/NewLevelUpPackageCategoryPopup.h"
#include "features/shop/packages/NewSubscribePackageCategoryPopup.h"
#include "features/shop/packages/PiggyBankPopup.h"
#include "features/shop/packages/SubscribePackagePopup.h"
#include "features/shop/packages/UnlockAllCharactersPackagePopup.h"
#include "features/shop/ui/BasePackView.h"
#include "features/shop/ui/ShopBoundWidgets.h"
#include "features/shop/ui/BundlePackageOneProductPopup.h"
#include "features/shop/ui/BundlePackagePopup.h"
#include "features/shop/ui/ShopConsumableCardViews.h"
#include "features/shop/ui/ShopPackCardView.h"
#include "features/shop/ui/ShopBlackFridaySalePopup.h"
#include "features/shop/ui/ShopPopup.h"
#include "features/shop/ui/ShopPurchaseConfirmPopup.h"
#include "features/shop/ui/ShopSaleScreenComponents.h"
#include "features/shop/ui/ShopTreasurePopup.h"
#include "features/shop/ui/ShopVendorPopup.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"

namespace features {

namespace {

// The seven names are those of ShopPackCardView's handles. A widget renamed in the card must be
// renamed here too, or the check goes on looking for the old name.
constexpr std::array<const char*, 7> kPackCardFields{"lb_title",     "lb_price", "lb_priceBase", "lb_available",
                                                      "lb_sale",      "sp_icon",  "go_discount"};

// One list for the soul, stamina, special and crystal cards, which are also linked by the same
// ShopConsumableCardView::Link. A name added here is required of four templates at once.
constexpr std::array<const char*, 5> kConsumableCardFields{"lb_name", "lb_cost", "lb_bonus", "sp_icon", "btn_purchase"};

// Every container of the shop's tabs is named, built or not, so that a tab
// shows nothing rather than a neighbour's cards.
constexpr std::array<const char*, 14> kShopPopupFields{
    "resourcesContainer",     "TabGrid",
    "ShopLimitedTimeContainer", "ShopBeginnerContainer", "ShopEquipmentContainer", "ShopRuneContainer",
    "ShopCostumeContainer",   "ShopPetContainer",       "ShopSubscriptionContainer", "ShopGrowthContainer",
    "ShopCrystalContainer",   "ShopSoulContainer",      "ShopStaminaContainer",   "ShopBoosterContainer"};

// The three sub-tab rows belong to the cosmetic, rune and free equipment categories, the same
// three that filter by sub-tab in kTreasureContainers. A further filtering category would need its
// row of sub-tabs named here.
constexpr std::array<const char*, 4> kTreasurePopupFields{"resourcesContainer", "CosmeticSubTabs", "RuneSubTabs",
                                                          "FreeEquipmentSubTabs"};

// These are the widgets of a single card. They are checked against the template at
// ShopTreasureContainer::kCardTemplatePath, as the container, not the card view, holds that path.
constexpr std::array<const char*, 9> kTreasureCardFields{"lb_time",      "lb_name", "lb_cost",    "lb_bonus",
                                                         "lb_rarity",    "lb_guaranteed", "sp_cost", "table_cost",
                                                         "btn_purchase"};

// The card shop's containers: the category each lists, and whether it
// filters by its sub-tab.
struct TreasureContainerKind {
    // The component name a template uses for this container. It points to a string literal, so
    // copies of the struct may outlive the table's loop.
    const char* name;
    config::ShopTreastureType category;
    bool filtersBySubTab;
};
// One class serves all eight names and the row makes the difference, so a further category takes a
// new row and a larger size rather than a new class. Names must differ from each other, since each
// is registered on its own.
constexpr std::array<TreasureContainerKind, 8> kTreasureContainers{{
    {"ShopTreasureWeaponContainer", config::ShopTreastureType::WEAPON, false},
    {"ShopTreasureArmorContainer", config::ShopTreastureType::ARMOR, false},
    {"ShopTreasureAccessoryContainer", config::ShopTreastureType::ACCESSORY, false},
    {"ShopTreasureCosmeticContainer", config::ShopTreastureType::COSMETIC, true},
    {"ShopTreasureRuneContainer", config::ShopTreastureType::RUNE, true},
    {"ShopTreasurePetContainer", config::ShopTreastureType::PET, false},
    {"ShopTreasureAncientContainer", config::ShopTreastureType::ANCIENT, false},
    {"ShopTreasureFreeEquipmentContainer", config::ShopTreastureType::FREE_EQUIPMENT, true},
}};

// Just the popup's own parts. The widgets of an item for sale live in another template and are
// listed in kVendorItemFields.
constexpr std::array<const char*, 3> kVendorPopupFields{"resourcesContainer", "vendorContainer", "flashSaleContainer"};
// Widgets of one item row. Its sold-out mark is go_soldOut, another prefix than the timed sales'
// rows use, so the lists are not interchangeable.
constexpr std::array<const char*, 10> kVendorItemFields{"btn_buy",  "btn_info",  "lb_price", "sp_currency", "table_price",
                                                        "go_soldOut", "sp_icon", "sp_rarity", "lb_name",    "lb_quantity"};
constexpr std::array<const char*, 4> kVendorRefreshFields{"btn_ok", "btn_cancel", "lb_desc", "lb_price"};
// The lower-case container names are fields of the popup that point to objects. The components on
// those objects are registered under capitalised names, such as BlackFridayItemsContainer.
constexpr std::array<const char*, 3> kSaleFields{"btn_close", "blackFridayItemsContainer", "blackFridayPackagesContainer"};
// The same five names as the ore and rune flash sale's list, but kept apart, so either popup can
// gain a widget without the other's template failing its check.
constexpr std::array<const char*, 5> kUnlockAllFields{"lb_price", "lb_priceBase", "lb_sale", "btn_close", "btn_purchase"};
// Shared by the double-experience, new level-up and first-time purchase popups. A widget that just
// one of them binds needs a list of its own, as kSubscribeCategoryFields has for
// videoTicketDescObj.
constexpr std::array<const char*, 2> kCategoryPopupFields{"btn_close", "table"};
constexpr std::array<const char*, 5> kLevelUpPopupFields{"btn_close", "lb_title", "lb_sale", "table", "wg_sale"};
// Used for two row templates, LevelUpPackageRowView and SubscribePackageRowView, so both must
// carry a tip, a claim button and a claimed mark under these names.
constexpr std::array<const char*, 3> kLevelUpRowFields{"lb_tip", "btn_claim", "wg_claimed"};
constexpr std::array<const char*, 4> kSubscribePopupFields{"btn_close", "lb_title", "lb_dayRemaining", "table"};
// The shared category list plus videoTicketDescObj; putting that name into kCategoryPopupFields
// would demand it of three popups that do not list it.
constexpr std::array<const char*, 3> kSubscribeCategoryFields{"btn_close", "table", "videoTicketDescObj"};
// Both currency sprites are listed, sp_soul and sp_crystal, because one template has to hold the
// widgets for either kind of bank.
constexpr std::array<const char*, 12> kPiggyBankFields{"lb_quantity", "lb_sellPrice", "btn_buy",   "btn_close",
                                                       "lb_title",    "lb_itemType",  "sp_soul",   "sp_crystal",
                                                       "sp_piggyBankType", "tableStar", "bgFxContainer", "topFxContainer"};

// The popup for a single product carries price, discount and end time itself, so they are looked
// for on its own template.
constexpr std::array<const char*, 15> kOneProductFields{
    "btn_close", "btn_purchase", "btn_next", "btn_previous", "lb_btnPurchase", "lb_title",       "lb_price",   "lb_priceBase",
    "lb_available", "lb_sale",   "go_sale",  "lb_endTime",   "sp_name",        "go_doubleValue", "rewardTable"};

// Here no price widgets are listed, unlike in kOneProductFields: the popup has a table instead,
// and BasePackView's template is checked for its own fields.
constexpr std::array<const char*, 7> kThreeProductFields{"btn_close", "btn_skip", "btn_next", "btn_previous",
                                                         "lb_title",  "table",    "go_skipMark"};

// The eleven names match those ShopPurchaseConfirmPopup::Link binds; a widget added there belongs
// here as well, or its absence from the template goes unnoticed by this check.
constexpr std::array<const char*, 11> kConfirmFields{"lb_title",    "lb_price",   "lb_desc",    "lb_btnConfirm",
                                                     "sp_currency", "icon_offset", "picture",   "tablePrice",
                                                     "tableDesc",   "btn_cancel", "btn_purchase"};

// The package tabs: their cards are the rows of their tab.
constexpr std::array<dungeon::ShopTabType, 8> kPackageTabs{
    dungeon::ShopTabType::LimitedTime, dungeon::ShopTabType::Beginner,     dungeon::ShopTabType::Equipment,
    dungeon::ShopTabType::Rune,        dungeon::ShopTabType::Costume,      dungeon::ShopTabType::Pet,
    dungeon::ShopTabType::Subscription, dungeon::ShopTabType::Growth};


// The order matters, because kShopTemplates picks these entries by number. A screen inserted in
// the middle would shift the later ones onto the wrong widget lists: with one more before it,
// index 12 would no longer be the crystal card. New screens go at the end of both tables, with
// both sizes raised.
constexpr std::array<config::ScreenTemplate, 26> kShopScreens{{
    {BasePackView::kTemplatePath, "BasePackView"},
    {ShopPackCardView::kTemplatePath, "ShopPackCardView"},
    {ShopSoulCardView::kTemplatePath, "ShopSoulCardView"},
    {ShopStaminaCardView::kTemplatePath, "ShopStaminaCardView"},
    {ShopSpecialCardView::kTemplatePath, "ShopSpecialCardView"},
    {ShopPopup::kTemplatePath, "ShopPopup"},
    {ShopPurchaseConfirmPopup::kTemplatePath, "ShopPurchaseConfirmPopup"},
    {ShopTreasurePopup::kTemplatePath, "ShopTreasurePopup"},
    {ShopTreasureContainer::kCardTemplatePath, "ShopTreasureCardView"},
    {ShopVendorPopup::kTemplatePath, "ShopVendorPopup"},
    {ShopVendorItemView::kTemplatePath, "ShopVendorItemView"},
    {ShopVendorRefreshConfirmPopup::kTemplatePath, "ShopVendorRefreshConfirmPopup"},
    {ShopCrystalCardView::kTemplatePath, "ShopCrystalCardView"},
    {BundlePackageOneProductPopup::kTemplatePath, "BundlePackageOneProductPopup"},
    {BundlePackagePopup::kTemplatePath, "BundlePackagePopup"},
    {ShopBlackFridaySalePopup::kTemplatePath, "ShopBlackFridaySalePopup"},
    {UnlockAllCharactersPackagePopup::kTemplatePath, "UnlockAllCharactersPackagePopup"},
    {PiggyBankPopup::kTemplatePath, "PiggyBankPopup"},
    {DoubleExpPackageCategoryPopup::kTemplatePath, "DoubleExpPackageCategoryPopup"},
    {LevelUpPackagePopup::kTemplatePath, "LevelUpPackagePopup"},
    {LevelUpPackageRowView::kTemplatePath, "LevelUpPackageRowView"},
    {NewLevelUpPackageCategoryPopup::kTemplatePath, "NewLevelUpPackageCategoryPopup"},
    {SubscribePackagePopup::kTemplatePath, "SubscribePackagePopup"},
    {SubscribePackageRowView::kTemplatePath, "SubscribePackageRowView"},
    {NewSubscribePackageCategoryPopup::kTemplatePath, "NewSubscribePackageCategoryPopup"},
    {FirstTimePurchasePopup::kTemplatePath, "FirstTimePurchasePopup"},
}};
// Each row joins a screen to the widget names its root component binds. Index 12, the crystal
// card, takes the consumable list; 18, 21 and 25 share the category list; 20 and 23 share the row
// list. The numbers have to run along with kShopScreens, as the compiler accepts any valid index.
const std::array<BoundTemplate, 26> kShopTemplates{{
    {kShopScreens[0], BasePackView::kFields},
    {kShopScreens[1], kPackCardFields},
    {kShopScreens[2], kConsumableCardFields},
    {kShopScreens[3], kConsumableCardFields},
    {kShopScreens[4], kConsumableCardFields},
    {kShopScreens[5], kShopPopupFields},
    {kShopScreens[6], kConfirmFields},
    {kShopScreens[7], kTreasurePopupFields},
    {kShopScreens[8], kTreasureCardFields},
    {kShopScreens[9], kVendorPopupFields},
    {kShopScreens[10], kVendorItemFields},
    {kShopScreens[11], kVendorRefreshFields},
    {kShopScreens[12], kConsumableCardFields},
    {kShopScreens[13], kOneProductFields},
    {kShopScreens[14], kThreeProductFields},
    {kShopScreens[15], kSaleFields},
    {kShopScreens[16], kUnlockAllFields},
    {kShopScreens[17], kPiggyBankFields},
    {kShopScreens[18], kCategoryPopupFields},
    {kShopScreens[19], kLevelUpPopupFields},
    {kShopScreens[20], kLevelUpRowFields},
    {kShopScreens[21], kCategoryPopupFields},
    {kShopScreens[22], kSubscribePopupFields},
    {kShopScreens[23], kLevelUpRowFields},
    {kShopScreens[24], kSubscribeCategoryFields},
    {kShopScreens[25], kCategoryPopupFields},
}};
// Text keys are repeated here as literals, such as SHOP_RESOURCES_TITLE, which ShopPopup holds as
// kTitleKey, so a key changed in a view must be changed here too. The size has to equal the number
// of keys: a missing one would leave a null pointer at the end.
constexpr std::array<const char*, 69> kShopTexts{
    "PACKAGE_PURCHASE_FULL", "PACKAGE_PURCHASE_COUNT", "PACKAGE_PURCHASE_RESET", "SATURDAY", "PURCHASE_LIMITED",
    "ITEM_TYPE_CRYSTAL",     "ITEM_TYPE_STAMINA",      "ITEM_TYPE_SOUL",         "ITEM_TYPE_HP_POTION",
    "ITEM_TYPE_EXP_TICKET",  "ITEM_TYPE_SOUL_TICKET",  "ITEM_TYPE_AUTO_TICKET",  "ITEM_TYPE_VIDEO_TICKET",
    "ITEM_TYPE_WAR_TOKEN",   "ITEM_TYPE_ARENA_KEY",    "SHOP_PACK_CARD_TITLE_FORMAT", "DOUBLE_EXP_PACKAGE_TITLE", "SHOP_SOUL_CARD_TITLE_FORMAT",
    "SHOP_STAMINA_CARD_TITLE_FORMAT", "SHOP_SPECIAL_HP_POTION_CARD_TITLE_FORMAT", "SHOP_SPECIAL_EXP_TICKET_CARD_TITLE_FORMAT",
    "SHOP_SPECIAL_SOUL_TICKET_TITLE_FORMAT", "SHOP_SPECIAL_AUTO_TICKET_TITLE_FORMAT", "SHOP_PURCHASE_CONFIRM_DESC", "BTN_PURCHASE", "SHOP_RESOURCES_TITLE",
    "SHOP_TREASURE_TITLE", "SHOP_TREASURE_BONUS_1_TIME", "SHOP_PURCHASE_VOD_CONFIRM_DESC", "BTN_WATCH", "UNLOCK_AT_LEVEL",
    "SHOP_VENDOR_TITLE", "SHOP_VENDOR_TAB_VENDOR", "SHOP_VENDOR_TAB_MERCHANT", "SHOP_VENDOR_TIME_LEFT",
    "SHOP_VENDOR_REFRESH_DESC", "SHOP_VENDOR_NOT_ENOUGHT_REFRESH_TIME", "SHOP_VENDOR_ITEM_SOLD_OUT", "BTN_REFRESH",
    "ITEM_TYPE_RANDOMRUNE", "BUNDLE_END_TIME_DESC", "PACKAGE_NOT_AVAIALBLE", "BUNDLE_PACKAGE_BUY_NOT_AVAILABLE_ITEM",
    "BUNDLE_SKIP_FOR_TODAY",
    "UNLOCK_ALL_CHARACTERS_PACKAGE_TITLE",
    "UNLOCK_ALL_CHARACTERS_PACKAGE_DESC", "UNLOCK_ALL_CHARACTERS_PACKAGE_HEROES", "PIGGY_BREAK_NOW_FOR",
    "PIGGY_TAP_TO_BREAK", "CRYSTAL_TAP_TO_BREAK", "LV", "DOUBLE_EXP_PACKAGE_CATEGORY_TITLE", "DAYS", "MONTH", "INSTANTLY", "REACH_LEVEL", "SALE_UPCASE",
    "LEVELUP_PACKAGE_REWARD_FORMAT", "YOU_HAVE_ALREADY_PURCHASED_THIS_ITEM", "SHOP_PACK_NEW_LEVEL_UP_PACKAGE_CARD_NAME",
    "NEW_LEVEL_UP_PACKAGE_CATEGORY_TITLE", "SUBSCRIPTION_DAILY", "SUBSCRIPTION_DAY_REMAINING",
    "SUBSCRIPTION_DAY_REMAINING_NEW", "FREE_PRICE", "SUBSCRIBE_PACKAGE_REWARD_FORMAT", "SUBSCRIBE_PACKAGE_REWARD_FORMAT_NEW",
    "NEW_SUBSCRIBE_PACKAGE_CATEGORY_TITLE", "FIRST_TIME_PURCHASE_POPUP_TITLE"};

// ScreenGroupCheck takes a function of the asset store and the report callback; this one supplies
// the table as the third piece. Findings go out through add.
void CheckShopBoundWidgets(platform::engine::AssetStore& assets, const std::function<void(std::string)>& add) {
    CheckBoundWidgets(assets, kShopTemplates, add);
}

}  // namespace

// Runs once through the component names and leaves a callback for each; no component is created
// until a callback is called with an object. The using lines keep the lambdas' signatures short. A
// component without a registration here or in the functions called further down would not be known
// to the registry through this call.
void RegisterShopScreenComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    // The pattern followed below: AddComponent creates the component on the object and returns a
    // reference to it, and the static Link connects its handles to the template's fields. Handles
    // are not usable right after Link; the views resolve them on awake.
    registry.Register("BasePackView", [](SceneObject& o, const ComponentFields& f) {
        BasePackView::Link(o.AddComponent<BasePackView>(), f);
    });
    registry.Register("ShopPackCardView", [](SceneObject& o, const ComponentFields& f) {
        ShopPackCardView::Link(o.AddComponent<ShopPackCardView>(), f);
    });
    // The four consumable cards differ in the type added but go through the base class's Link,
    // which accepts any of them by reference.
    registry.Register("ShopSoulCardView", [](SceneObject& o, const ComponentFields& f) {
        ShopConsumableCardView::Link(o.AddComponent<ShopSoulCardView>(), f);
    });
    registry.Register("ShopStaminaCardView", [](SceneObject& o, const ComponentFields& f) {
        ShopConsumableCardView::Link(o.AddComponent<ShopStaminaCardView>(), f);
    });
    registry.Register("ShopSpecialCardView", [](SceneObject& o, const ComponentFields& f) {
        ShopConsumableCardView::Link(o.AddComponent<ShopSpecialCardView>(), f);
    });
    registry.Register("ShopCrystalCardView", [](SceneObject& o, const ComponentFields& f) {
        ShopConsumableCardView::Link(o.AddComponent<ShopCrystalCardView>(), f);
    });
    // The consumable containers need no tab and link just the parts shared by shop containers.
    // With the eight package tabs further down they make up the twelve names of
    // ShopPopup::kContainerFields.
    registry.Register("ShopCrystalContainer", [](SceneObject& o, const ComponentFields& f) {
        AbsShopContainer::LinkParts(o.AddComponent<ShopCrystalContainer>(), f);
    });
    registry.Register("ShopSoulContainer", [](SceneObject& o, const ComponentFields& f) {
        AbsShopContainer::LinkParts(o.AddComponent<ShopSoulContainer>(), f);
    });
    registry.Register("ShopStaminaContainer", [](SceneObject& o, const ComponentFields& f) {
        AbsShopContainer::LinkParts(o.AddComponent<ShopStaminaContainer>(), f);
    });
    registry.Register("ShopBoosterContainer", [](SceneObject& o, const ComponentFields& f) {
        AbsShopContainer::LinkParts(o.AddComponent<ShopBoosterContainer>(), f);
    });
    // Uses the popup's own field name as the component name, so the two cannot drift apart: a tab
    // of value 4 registers ShopCostumeContainer. This holds as long as kContainerFields stays in
    // tab order.
    for (const dungeon::ShopTabType tab : kPackageTabs)
        registry.Register(ShopPopup::kContainerFields[static_cast<std::size_t>(tab)],
                          [tab](SceneObject& o, const ComponentFields& f) {
                              // The tab is captured by value, since the callback runs after the
                              // loop variable is gone. It reaches the container before OnAwake,
                              // which picks the rows by it.
                              ShopBundleTabContainer::Link(o.AddComponent<ShopBundleTabContainer>(), tab, f);
                          });
    registry.Register("ShopTabView", [](SceneObject& o, const ComponentFields& f) {
        ShopTabView::Link(o.AddComponent<ShopTabView>(), f);
    });
    // A group whose template gives no groupType is linked as the package group.
    registry.Register("ShopGroupView", [](SceneObject& o, const ComponentFields& f) {
        ShopGroupView::Link(o.AddComponent<ShopGroupView>(), f);
    });
    registry.Register("ShopPopup", [](SceneObject& o, const ComponentFields& f) {
        ShopPopup::Link(o.AddComponent<ShopPopup>(), f);
    });
    registry.Register("BundlePackageOneProductPopup", [](SceneObject& o, const ComponentFields& f) {
        BundlePackageOneProductPopup::Link(o.AddComponent<BundlePackageOneProductPopup>(), f);
    });
    registry.Register("BundlePackagePopup", [](SceneObject& o, const ComponentFields& f) {
        BundlePackagePopup::Link(o.AddComponent<BundlePackagePopup>(), f);
    });
    // The name also stands in kShopScreens beside the popup's template path, and the two spellings
    // have to stay equal.
    registry.Register("ShopPurchaseConfirmPopup", [](SceneObject& o, const ComponentFields& f) {
        ShopPurchaseConfirmPopup::Link(o.AddComponent<ShopPurchaseConfirmPopup>(), f);
    });
    registry.Register("ShopTreasurePopup", [](SceneObject& o, const ComponentFields& f) {
        ShopTreasurePopup::Link(o.AddComponent<ShopTreasurePopup>(), f);
    });
    // The card shop has two kinds of tab, each a component of its own: this one and the sub-tab
    // view registered next.
    registry.Register("ShopTreasureTabView", [](SceneObject& o, const ComponentFields& f) {
        ShopTreasureTabView::Link(o.AddComponent<ShopTreasureTabView>(), f);
    });
    registry.Register("ShopTreasureSubTabView", [](SceneObject& o, const ComponentFields& f) {
        ShopTreasureSubTabView::Link(o.AddComponent<ShopTreasureSubTabView>(), f);
    });
    registry.Register("ShopTreasureCardView", [](SceneObject& o, const ComponentFields& f) {
        ShopTreasureCardView::Link(o.AddComponent<ShopTreasureCardView>(), f);
    });
    registry.Register("ShopVendorPopup", [](SceneObject& o, const ComponentFields& f) {
        ShopVendorPopup::Link(o.AddComponent<ShopVendorPopup>(), f);
    });
    registry.Register("ShopBlackFridaySalePopup", [](SceneObject& o, const ComponentFields& f) {
        ShopBlackFridaySalePopup::Link(o.AddComponent<ShopBlackFridaySalePopup>(), f);
    });
    registry.Register("UnlockAllCharactersPackagePopup", [](SceneObject& o, const ComponentFields& f) {
        UnlockAllCharactersPackagePopup::Link(o.AddComponent<UnlockAllCharactersPackagePopup>(), f);
    });
    registry.Register("PiggyBankPopup", [](SceneObject& o, const ComponentFields& f) {
        PiggyBankPopup::Link(o.AddComponent<PiggyBankPopup>(), f);
    });
    registry.Register("DoubleExpPackageCategoryPopup", [](SceneObject& o, const ComponentFields& f) {
        DoubleExpPackageCategoryPopup::Link(o.AddComponent<DoubleExpPackageCategoryPopup>(), f);
    });
    registry.Register("NewLevelUpPackageCategoryPopup", [](SceneObject& o, const ComponentFields& f) {
        NewLevelUpPackageCategoryPopup::Link(o.AddComponent<NewLevelUpPackageCategoryPopup>(), f);
    });
    registry.Register("NewSubscribePackageCategoryPopup", [](SceneObject& o, const ComponentFields& f) {
        NewSubscribePackageCategoryPopup::Link(o.AddComponent<NewSubscribePackageCategoryPopup>(), f);
    });
    registry.Register("FirstTimePurchasePopup", [](SceneObject& o, const ComponentFields& f) {
        FirstTimePurchasePopup::Link(o.AddComponent<FirstTimePurchasePopup>(), f);
    });
    // These pass the same registry on, so whatever they add lands beside the names registered here
    // and needs names of its own.
    RegisterLevelUpPackageComponents(registry);
    RegisterSubscribePackageComponents(registry);
    RegisterShopOfferBadgeComponents(registry);
    registry.Register("ShopBlackFridaySaleTabView", [](SceneObject& o, const ComponentFields& f) {
        ShopBlackFridaySaleTabView::Link(o.AddComponent<ShopBlackFridaySaleTabView>(), f);
    });
    registry.Register("ShopVendorTabView", [](SceneObject& o, const ComponentFields& f) {
        ShopVendorTabView::Link(o.AddComponent<ShopVendorTabView>(), f);
    });
    // The component on the object that ShopVendorPopup reaches through its vendorContainer field;
    // the two names differ in their first letter.
    registry.Register("VendorContainer", [](SceneObject& o, const ComponentFields& f) {
        VendorContainer::Link(o.AddComponent<VendorContainer>(), f);
    });
    registry.Register("ShopVendorItemView", [](SceneObject& o, const ComponentFields& f) {
        ShopVendorItemView::Link(o.AddComponent<ShopVendorItemView>(), f);
    });
    registry.Register("ShopVendorRefreshConfirmPopup", [](SceneObject& o, const ComponentFields& f) {
        ShopVendorRefreshConfirmPopup::Link(o.AddComponent<ShopVendorRefreshConfirmPopup>(), f);
    });
    // Eight names lead to the same class. The whole row is captured by value, so the callback
    // keeps its category and filter flag after the loop has ended.
    for (const TreasureContainerKind& kind : kTreasureContainers)
        registry.Register(kind.name, [kind](SceneObject& o, const ComponentFields& f) {
            // Category and flag come from the table, not from the template's fields, so the name a
            // template uses decides what the container lists: ShopTreasureRuneContainer gives RUNE
            // with filtering by sub-tab.
            ShopTreasureContainer::Link(o.AddComponent<ShopTreasureContainer>(), kind.category, kind.filtersBySubTab, f);
        });
    // The timed sales are registered through this call, so whoever calls
    // RegisterShopScreenComponents need not call theirs as well.
    RegisterShopSaleScreenComponents(registry);
}

// Appends two checks, the shop's screens first and then the timed sales', and leaves earlier
// entries in place. Both read from the same data folder.
void AddShopScreenContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder) {
    // kShopScreens is passed next to the widget function, which works from kShopTemplates; since
    // that table is built from kShopScreens entries, both look at the same templates.
    checks.push_back(config::ScreenGroupCheck("shop screens", dataFolder, kShopScreens, kShopTexts, CheckShopBoundWidgets));
    AddShopSaleScreenContentChecks(checks, dataFolder);
}

}  // namespace features
