/*
 * Runs the card shop, from the level check that opens it to the signal that buys a draw. The
 * command shows the popup on a tab and starts the visit's metrics, which the popup ends and sends
 * when it is disabled. A tab leads either straight to a sub-tab or to a row of them, and the
 * chosen sub-tab decides which container is shown. A container gathers its category's config rows
 * once, filters them at each show and hands them to its cards in order. A card's tap passes
 * through a confirm popup before the purchase is dispatched.
 */
#include "features/shop/ui/ShopTreasurePopup.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "config/shop/ShopConfig.h"
#include "config/shop/ShopProductRows.h"
#include "core/DLog.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/shop/ShopPurchaseConfirm.h"
#include "features/shop/ShopTreasureDraws.h"
#include "features/shop/ShopVendor.h"
#include "helpers/EnumNames.h"
#include "helpers/FeatureName.h"
#include "helpers/FeatureUtils.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/RandomUtils.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "features/shop/ui/ShopScreenParts.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "services/analytics/Metric.h"
#include "services/analytics/shop/ShopEvents.h"
#include "ui/notices/PopupNotifyManager.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;
using config::ShopTreastureType;
using config::ShopTreasureSubTabType;

constexpr const char* kCardShopNotices = "shopCard";
constexpr int64_t kCountdownHour = 3600;

// The lambda takes an unsigned char because std::toupper is undefined for negative values other
// than EOF, which a plain char can hold for a non-ASCII byte.
std::string UpperCaseName(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

void MoveLocally(const platform::engine::ObjectHandle& part, platform::engine::Vector3 position) {
    if (platform::engine::SceneObject* object = part.Get()) object->GetTransform().SetLocalPosition(position);
}

}  // namespace

// Reaching the level is enough: with 10 required, a hero of level 9 is refused and one of level 10
// gets in.
bool IsCardShopUnlocked(int32_t heroLevel, int32_t requiredLevel) { return heroLevel >= requiredLevel; }

// The text key is built from the enumeration value's name in capitals, so a name of "cosmetic_set"
// looks up "SHOP_CARD_SUBTAB_COSMETIC_SET". Renaming a value therefore needs a matching text key.
std::string ShopTreasureSubTabView::GetTabName(ShopTreasureSubTabType type) {
    return av::LocalizationText::GetString("SHOP_CARD_SUBTAB_" + UpperCaseName(helpers::EnumToString(type)), true);
}

// OnAwake compares rows with the category set here, so Link has to run before the container
// awakes.
void ShopTreasureContainer::Link(ShopTreasureContainer& container, ShopTreastureType category, bool filtersBySubTab,
                                 const platform::engine::ComponentFields& fields) {
    container.category = category;
    container.filtersBySubTab = filtersBySubTab;
    LinkParts(container, fields);
}

// A row whose sub-category cannot be read throws, and is left out instead of breaking the whole
// show. Containers that do not filter never read the sub-category, so such a row still appears
// there.
bool ShopTreasureContainer::ValidateProduct(const config::ShopTreasureProductInfo& row) const {
    if (!filtersBySubTab) return true;
    try {
        return row.GetSubCategory() == subTab;
    } catch (const std::exception&) {
        return false;
    }
}

// Keeps pointers to the config's own rows, not copies, so those rows must stay in place while the
// container lives. Without a config the list stays empty and OnShow hides each card.
void ShopTreasureContainer::OnAwake() {
    const auto shop = GetShopConfig();
    if (!shop) return;
    for (const config::ShopTreasureProductInfo* row : shop->GetListShopTreasureProductInfos()) {
        // The try sits inside the loop so that one row with an unreadable category is logged and
        // skipped while the rest are still gathered.
        try {
            if (row->GetCategory() == category) validated.push_back(row);
        } catch (const std::exception& failure) {
            core::DLog::LogError(fmt::format("Card draw {0} is in no category: {1}", row->productId, failure.what()));
        }
    }
}

// Rows and cards are paired by index. With five cards and three matching rows, the first three
// cards are filled and the last two hidden; rows beyond the number of cards get none.
void ShopTreasureContainer::OnShow() {
    std::vector<const config::ShopTreasureProductInfo*> shown;
    std::copy_if(validated.begin(), validated.end(), std::back_inserter(shown),
                 [this](const config::ShopTreasureProductInfo* row) { return ValidateProduct(*row); });
    for (std::size_t i = 0; i < CardViews.size(); ++i) {
        // The cast is unchecked, so CardViews may hold nothing but ShopTreasureCardView objects.
        auto& card = static_cast<ShopTreasureCardView&>(*CardViews[i]);
        // The cards after the first are named by their place, so a path
        // finds each ("ShopTreasureCardView2" is the second).
        if (i > 0) card.Owner().SetName(fmt::format("ShopTreasureCardView{0}", i + 1));
        if (i < shown.size())
            card.Show(static_cast<int32_t>(i), *shown[i]);
        else
            card.Hide();
    }
    // Laid out last, once it is settled which cards are shown and which are hidden.
    parts::Relayout(table);
}

void ShopTreasureCardView::Link(ShopTreasureCardView& card, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(card.links, fields,
                     {{"lb_time", &card.lb_time}, {"lb_name", &card.lb_name}, {"lb_cost", &card.lb_cost},
                      {"lb_bonus", &card.lb_bonus}, {"lb_rarity", &card.lb_rarity},
                      {"lb_guaranteed", &card.lb_guaranteed}, {"sp_cost", &card.sp_cost},
                      {"table_cost", &card.table_cost}, {"btn_purchase", &card.btn_purchase}});
    dungeon::LinkList(card.links, fields, "sp_icon", card.sp_icon);
}

void ShopTreasureCardView::OnViewAwake() {
    // Resolving comes first because btn_purchase is one of the linked handles and is needed for
    // its click handler below.
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    parts::OnClick(Owner().Handle(), [this] { Buy(); });
    parts::OnClick(btn_purchase, [this] { Buy(); });
}

// Fills the card for one row and keeps a pointer to it for Buy, so the row must outlive its time
// on the card. Cards are reused, so each part is set for both cases and nothing of the previous
// row's layout remains.
void ShopTreasureCardView::Show(int32_t, const config::ShopTreasureProductInfo& row) {
    Owner().SetActive(true);
    productInfo = &row;
    parts::SetText(lb_cost, "[b]" + helpers::Utils::NumberQuantityFormat(static_cast<int32_t>(row.price)));
    parts::SetText(lb_name, av::LocalizationText::GetString(row.title, true));
    parts::SetText(lb_bonus, av::LocalizationText::GetString("SHOP_TREASURE_BONUS_1_TIME", true));
    parts::SetShown(lb_bonus, row.bonusId > 0);
    parts::SetText(lb_rarity, av::LocalizationText::GetString(row.rarityDescription, true));
    parts::SetText(lb_guaranteed, av::LocalizationText::GetString(row.description, true));
    // A draw of more than one shows all the icons; a single draw shows just the one at index 1,
    // which is also the picture Buy hands to the confirm popup. With three icons and a quantity of
    // 1, the first and third are hidden.
    const bool several = row.quantity > 1;
    for (std::size_t i = 0; i < sp_icon.size(); ++i) {
        parts::SetSprite(sp_icon[i], row.icon);
        parts::SetShown(sp_icon[i], several || i == 1);
    }
    if (sp_icon.size() > 1)
        if (platform::engine::SceneObject* first = sp_icon.front().Get(); first && first->Parent())
            first->Parent()->GetTransform().SetLocalPosition(several ? platform::engine::Vector3{-24.0f, 3.5f, 0.0f}
                                                                     : platform::engine::Vector3{-9.0f, 3.5f, 0.0f});
    MoveLocally(lb_name, several ? platform::engine::Vector3{-0.5f, 251.0f, 0.0f} : platform::engine::Vector3{-0.5f, 236.0f, 0.0f});
    UpdatePrice(row);
    UpdateVideo(row);
}

// Only the video point icon is resized, after its sprite is set, and the cost table is laid out
// again at the end so that it follows the final icon.
void ShopTreasureCardView::UpdatePrice(const config::ShopTreasureProductInfo& row) {
    const char* sprite = "";
    switch (row.GetCurrency()) {
        case config::Currency::VideoPoint: sprite = "icon_videoPoint"; break;
        case config::Currency::Soul: sprite = "icon_resources_soul"; break;
        case config::Currency::Crystal: sprite = "icon_resources_crystal"; break;
        default: break;
    }
    parts::SetSprite(sp_cost, sprite);
    if (row.GetCurrency() == config::Currency::VideoPoint)
        if (auto* icon = parts::ComponentOf<platform::ui::Sprite>(sp_cost)) icon->ResizeToHeight(60.0f);
    parts::Relayout(table_cost);
}

// Decides whether the card can be bought now. Rows outside FREE_EQUIPMENT always can; a free row
// depends on its last claim, and when it is taken the countdown stands in place of the cost.
void ShopTreasureCardView::UpdateVideo(const config::ShopTreasureProductInfo& row) {
    canBuy = true;
    if (row.GetCategory() == ShopTreastureType::FREE_EQUIPMENT) {
        // A sub-category without a claim of its own counts as taken now.
        userdata::MainCharacterData* hero = services.Hero();
        const int64_t now = helpers::TimeUtils::CurrentTimeInSecond();
        // A missing hero also gives no claim, so it takes the same fallback as a sub-category
        // without one.
        const std::optional<int64_t> last =
            hero ? LastFreeEquipmentClaim(hero->GetFreeEquipmentData(), row.GetSubCategory()) : std::nullopt;
        canBuy = IsFreeEquipmentAvailable(last.value_or(now), now);
    }
    countingDown = !canBuy;
    parts::SetShown(lb_time, !canBuy);
    parts::SetShown(table_cost, canBuy);
    // Called at once so that the label has its countdown text straight away, without waiting for
    // the next update.
    if (countingDown) Update(0.0f);
}

// While time is left only the text changes. When it reaches zero the cost returns and buying
// opens, without reading the claim again; that happens at the next Show.
void ShopTreasureCardView::Update(float) {
    if (!countingDown) return;
    const int64_t left = helpers::TimeUtils::TimeToNextDayInSecond();
    if (left > 0) {
        parts::SetText(lb_time, CountdownText(left));
        return;
    }
    countingDown = false;
    canBuy = true;
    parts::SetShown(lb_time, false);
    parts::SetShown(table_cost, true);
}

// 3725 seconds give "01:02:05": 3725 / 3600 is 1, the remaining 125 seconds hold 2 full minutes,
// and 5 are left. Hours do not wrap at a day, so 90000 gives "25:00:00".
std::string ShopTreasureCardView::CountdownText(int64_t seconds) {
    return fmt::format("{0:02}:{1:02}:{2:02}", seconds / kCountdownHour, seconds % kCountdownHour / 60, seconds % 60);
}

// Ends the countdown too, so that Update does nothing for a hidden card; the next Show works it
// out afresh.
void ShopTreasureCardView::Hide() {
    countingDown = false;
    Owner().SetActive(false);
}

// Does nothing during a countdown or before the first Show has given the card a row. A row paid in
// video points is confirmed as a cost of 1 with the watch texts, whatever its price says.
void ShopTreasureCardView::Buy() {
    if (!canBuy || productInfo == nullptr) return;
    const config::ShopTreasureProductInfo* row = productInfo;
    const bool video = row->GetCurrency() == config::Currency::VideoPoint;
    const platform::engine::ObjectHandle picture = sp_icon.size() > 1 ? sp_icon[1] : platform::engine::ObjectHandle{};
    ShowShopPurchaseConfirmPopupParameter parameter(
        av::LocalizationText::GetString(row->title, true), video ? 1 : static_cast<int32_t>(row->price),
        row->GetCurrency(), picture,
        av::LocalizationText::GetString(video ? "SHOP_PURCHASE_VOD_CONFIRM_DESC" : "SHOP_PURCHASE_CONFIRM_DESC", true),
        av::LocalizationText::GetString(video ? "BTN_WATCH" : "BTN_PURCHASE", true));
    if (const auto* name = parts::ComponentOf<platform::ui::Label>(lb_name)) parameter.SetTitleColor(name->color);
    // The callback captures copies of the services and the row pointer, not the card. By the time
    // the player confirms, the card may show another row or be gone, and the purchase must still
    // be for the row that was tapped.
    const WorldMapScreenServices screen = services;
    services.Dispatch<ShowShopPurchaseConfirmPopupSignal>(std::move(parameter),
                                                          [screen, row] { screen.Dispatch<BuyTreasureSignal>(row); });
}

void ShopTreasurePopup::Link(ShopTreasurePopup& popup, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(popup.links, fields,
                     {{"resourcesContainer", &popup.resourcesContainer}, {"CosmeticSubTabs", &popup.CosmeticSubTabs},
                      {"RuneSubTabs", &popup.RuneSubTabs}, {"FreeEquipmentSubTabs", &popup.FreeEquipmentSubTabs}});
    dungeon::LinkList(popup.links, fields, "TabViews", popup.TabViews);
    dungeon::LinkList(popup.links, fields, "CosmeticSubTabViews", popup.CosmeticSubTabViews);
    dungeon::LinkList(popup.links, fields, "RuneSubTabViews", popup.RuneSubTabViews);
    dungeon::LinkList(popup.links, fields, "FreeEquipmentSubTabViews", popup.FreeEquipmentSubTabViews);
    dungeon::LinkList(popup.links, fields, "containers", popup.containers);
}

void ShopTreasurePopup::OnPopupAwake() {
    // The handles used by the rest of this method are filled in here, so this has to come first;
    // the resource bar likewise needs the services taken on the next line.
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    ShowShopResourceBar(*this, services.binder, resourcesContainer, kTitleKey);
    for (const auto& handle : TabViews)
        if (auto* tab = parts::ComponentOf<ShopTreasureTabView>(handle))
            tab->onClick = [this](ShopTreastureType chosen) { OnSelectTab(chosen); };
    // Pairs views with sub-tabs by position, so the template's list order must match the values
    // below. It stops at the shorter of the two, and a handle without the view still uses up its
    // value, which keeps the later ones in step.
    const auto init = [this](const std::vector<platform::engine::ObjectHandle>& views,
                             std::initializer_list<ShopTreasureSubTabType> values) {
        auto value = values.begin();
        for (std::size_t i = 0; i < views.size() && value != values.end(); ++i, ++value)
            if (auto* view = parts::ComponentOf<ShopTreasureSubTabView>(views[i]))
                view->Init(*value, [this](ShopTreasureSubTabType sub) { OnSelectSubTap(sub); });
    };
    init(CosmeticSubTabViews, {ShopTreasureSubTabType::COSMETIC_SET, ShopTreasureSubTabType::COSMETIC_WEAPON,
                               ShopTreasureSubTabType::COSMETIC_WING});
    init(RuneSubTabViews, {ShopTreasureSubTabType::RUNE, ShopTreasureSubTabType::ORE_RUNE});
    init(FreeEquipmentSubTabViews,
         {ShopTreasureSubTabType::FREE_EQUIPMENT_WEAPON, ShopTreasureSubTabType::FREE_EQUIPMENT_ARMOR,
          ShopTreasureSubTabType::FREE_EQUIPMENT_ACCESSORY});
}

// The first container of the category wins; null when there is none, which the callers check.
ShopTreasureContainer* ShopTreasurePopup::Container(ShopTreastureType category) const {
    for (const auto& handle : containers)
        if (auto* container = parts::ComponentOf<ShopTreasureContainer>(handle); container && container->category == category)
            return container;
    return nullptr;
}

void ShopTreasurePopup::Show(ShopTreastureType tab) {
    Owner().SetActive(true);
    OnSelectTab(tab);
    if (const auto notices = services.binder ? services.binder->TryGet<ui::PopupNotifyManager>() : nullptr)
        notices->Check(kCardShopNotices, [] {});
}

// Five of the tabs have a single sub-tab and go straight to it. The other three show their own
// row, after all rows have been hidden so that no two are open together.
void ShopTreasurePopup::OnSelectTab(ShopTreastureType tab) {
    for (const auto& handle : TabViews)
        if (auto* view = parts::ComponentOf<ShopTreasureTabView>(handle)) view->TabType == tab ? view->Select() : view->UnSelect();
    parts::SetShown(CosmeticSubTabs, false);
    parts::SetShown(RuneSubTabs, false);
    parts::SetShown(FreeEquipmentSubTabs, false);
    // Shows no container itself: that is the work of OnSelectSubTap, which the views hold as the
    // callback given to them in OnPopupAwake.
    const auto changeRow = [](const platform::engine::ObjectHandle& row,
                              const std::vector<platform::engine::ObjectHandle>& views, ShopTreasureSubTabType value) {
        parts::SetShown(row, true);
        for (const auto& handle : views)
            if (auto* view = parts::ComponentOf<ShopTreasureSubTabView>(handle)) view->OnChangeTab(value);
    };
    switch (tab) {
        case ShopTreastureType::WEAPON: OnSelectSubTap(ShopTreasureSubTabType::WEAPON); break;
        case ShopTreastureType::ARMOR: OnSelectSubTap(ShopTreasureSubTabType::ARMOR); break;
        case ShopTreastureType::ACCESSORY: OnSelectSubTap(ShopTreasureSubTabType::ACCESSORY); break;
        case ShopTreastureType::PET: OnSelectSubTap(ShopTreasureSubTabType::PET); break;
        case ShopTreastureType::ANCIENT: OnSelectSubTap(ShopTreasureSubTabType::ANCIENT); break;
        case ShopTreastureType::COSMETIC:
            changeRow(CosmeticSubTabs, CosmeticSubTabViews, ShopTreasureSubTabType::COSMETIC_SET);
            break;
        case ShopTreastureType::RUNE: changeRow(RuneSubTabs, RuneSubTabViews, ShopTreasureSubTabType::RUNE); break;
        case ShopTreastureType::FREE_EQUIPMENT:
            // Unlike the cosmetic and rune rows, which start from a fixed value, this one returns
            // to the last choice. After picking armor and visiting another tab, the row opens on
            // armor again.
            changeRow(FreeEquipmentSubTabs, FreeEquipmentSubTabViews, currentFreeEquipmentSubTabType);
            break;
        default: break;
    }
}

void ShopTreasurePopup::ShowContainer(ShopTreastureType category) {
    if (ShopTreasureContainer* container = Container(category)) container->Show();
}

// Hides every container before showing one, so two categories are never on screen together.
void ShopTreasurePopup::OnSelectSubTap(ShopTreasureSubTabType sub) {
    for (const auto& handle : containers)
        if (auto* container = parts::ComponentOf<ShopTreasureContainer>(handle)) container->Hide();
    switch (sub) {
        case ShopTreasureSubTabType::WEAPON: ShowContainer(ShopTreastureType::WEAPON); break;
        case ShopTreasureSubTabType::ARMOR: ShowContainer(ShopTreastureType::ARMOR); break;
        case ShopTreasureSubTabType::ACCESSORY: ShowContainer(ShopTreastureType::ACCESSORY); break;
        case ShopTreasureSubTabType::ANCIENT: ShowContainer(ShopTreastureType::ANCIENT); break;
        case ShopTreasureSubTabType::PET: ShowContainer(ShopTreastureType::PET); break;
        case ShopTreasureSubTabType::RUNE:
        case ShopTreasureSubTabType::ORE_RUNE:
            if (ShopTreasureContainer* runes = Container(ShopTreastureType::RUNE)) {
                // The sub-tab is chosen before Show because OnShow filters the rows by it. Both
                // rune sub-tabs share this one container and differ only in that filter.
                runes->SelectSubTab(sub);
                runes->Show();
            }
            break;
        case ShopTreasureSubTabType::COSMETIC_SET:
        case ShopTreasureSubTabType::COSMETIC_WEAPON:
        case ShopTreasureSubTabType::COSMETIC_WING:
            if (ShopTreasureContainer* cosmetics = Container(ShopTreastureType::COSMETIC)) {
                cosmetics->SelectSubTab(sub);
                cosmetics->Show();
            }
            break;
        case ShopTreasureSubTabType::FREE_EQUIPMENT_WEAPON:
        case ShopTreasureSubTabType::FREE_EQUIPMENT_ARMOR:
        case ShopTreasureSubTabType::FREE_EQUIPMENT_ACCESSORY:
            // Remembered before the container is looked up, for OnSelectTab to use when the free
            // equipment tab is opened again.
            currentFreeEquipmentSubTabType = sub;
            if (ShopTreasureContainer* free = Container(ShopTreastureType::FREE_EQUIPMENT)) {
                free->SelectSubTab(sub);
                free->Show();
            }
            break;
    }
}

// Closes the visit that the command started, reading the same clock so that the two times can be
// compared. The binder can be dereferenced here because a metric is only found through one.
void ShopTreasurePopup::OnPopupDisable() {
    const auto metric = services.binder ? services.binder->TryGet<services::Metric>() : nullptr;
    if (!metric) return;
    metric->EndTrackShopAndIapPlayCardShop(ShopEngineTime(*services.binder));
    metric->SendShopAndIapPlayCardShop();
}

// Without a hero, or below the required level, the player gets a tooltip with that level and the
// popup is not opened. The metrics come last and are optional: without them the shop still opens.
void ShowShopTreasurePopupCmd::Execute(ShopTreastureType tab) {
    const WorldMapScreenServices screen = WorldMapScreenServices::Of(binder);
    const userdata::MainCharacterData* hero = screen.Hero();
    const int32_t required = helpers::FeatureUtils::GetLevelUnlock(helpers::FeatureName::CardShop);
    if (hero == nullptr || !IsCardShopUnlocked(ShopHeroLevel(screen, *hero), required)) {
        screen.TooltipText(av::LocalizedFormat("UNLOCK_AT_LEVEL", required));
        return;
    }
    // Seeds the random numbers before the popup is shown. The seed is in whole seconds, so two
    // openings within the same second use the same one.
    helpers::Utils::InitRandomSeed(helpers::TimeUtils::CurrentTimeInSecond());
    GetInstance<ShopTreasurePopup>().Show(tab);
    const auto metric = binder.TryGet<services::Metric>();
    if (!metric || hero == nullptr) return;
    // Read once so that the visit and scene events below all carry the same time.
    const double now = ShopEngineTime(binder);
    metric->StartTrackShopAndIapPlayCardShop(services::DefaultShopAndIapData::OfRunningGame(*hero), now);
    metric->SendGeneralScene(dungeon::SceneLocation::card, now);
    metric->StartTrackGeneralScene(dungeon::SceneLocation::card, now);
}

}  // namespace features
