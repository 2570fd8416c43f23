/*
 * Fills the two tabs of the seasonal sale from records kept in the hero's data. The items tab
 * replaces its list when a new day has begun and deals the records to its rows by position. The
 * packages tab first gives each bundle a record, then finds it by product id to decide whether the
 * card shows. Both ask for a save after changing records, and both refresh their countdown in
 * Update.
 */
#include "features/shop/ui/BlackFridaySaleContainers.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "av/localization/LocalizedFormat.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/ShopBlackFridayConfig.h"
#include "config/shop/ShopConfig.h"
#include "core/DLog.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/shop/BasicShopPurchases.h"
#include "features/shop/ShopBlackFridaySale.h"
#include "features/shop/ui/BlackFridayPackCardViewParameter.h"
#include "features/shop/ui/SaleTimeRemain.h"
#include "features/shop/ui/ShopBlackFridaySaleViews.h"
#include "features/shop/ui/ShopPackCardView.h"
#include "features/worldmap/InstantiateView.h"
#include "helpers/TimeUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ShopRecords.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;

// Does nothing when there is no binder or the purchase services carry no save function.
void RequestSave(const WorldMapScreenServices& services) {
    if (services.binder == nullptr) return;
    if (const ShopPurchaseServices purchase = ShopPurchaseServices::From(*services.binder); purchase.save) purchase.save();
}

// Sets the label only when its text changes.
void SetChangedText(const platform::engine::ObjectHandle& label, const std::string& text) {
    // Both tabs call this from Update, so comparing first avoids setting the label again on frames
    // where the text is the same.
    if (parts::TextOf(label) != text) parts::SetText(label, text);
}

}  // namespace

void BlackFridayItemsContainer::Link(BlackFridayItemsContainer& container, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(container.links, fields, {{"lb_timeRefresh", &container.lb_timeRefresh}, {"table", &container.table}});
}

void BlackFridayItemsContainer::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    platform::engine::SceneObject* rows = table.Get();
    if (rows == nullptr || services.binder == nullptr) return;
    // Item rows come before pack rows, the order in which UpdateData deals out records. A throw
    // keeps the rows made so far, and UpdateData goes by the sizes of the two lists, so a partial
    // set still works.
    try {
        for (int32_t i = 0; i < kItemRowCount; ++i)
            itemViews.push_back(&InstantiateViewUnder<ShopBlackFridayItemView>(*services.binder, ShopBlackFridayItemView::kTemplatePath, *rows));
        for (int32_t i = 0; i < kPackRowCount; ++i)
            packViews.push_back(&InstantiateViewUnder<ShopBlackFridayPackView>(*services.binder, ShopBlackFridayPackView::kTemplatePath, *rows));
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The seasonal sale lacks its item rows: {0}", failure.what()));
    }
    parts::Relayout(table);
}

void BlackFridayItemsContainer::Show() {
    Owner().SetActive(true);
    // CheckAndGenerate redraws only when it makes a new list; the UpdateData after it covers a
    // list that is still today's.
    CheckAndGenerate();
    UpdateData();
}

void BlackFridayItemsContainer::CheckAndGenerate() {
    userdata::MainCharacterData* hero = services.Hero();
    if (hero == nullptr) return;
    const userdata::ShopBlackFridayData& record = hero->GetShopBlackFridayData();
    // The list is kept only when it has items and its stamp is not from an earlier day; an empty
    // list is made again whatever its stamp.
    if (!record.itemsData.empty() && !helpers::TimeUtils::IsThroughNewDay(record.lastTimeAppearInSeconds)) return;
    if (GenerateItem(helpers::TimeUtils::CurrentTimeInSecond())) UpdateData();
}

bool BlackFridayItemsContainer::GenerateItem(int32_t timeInSecond) {
    userdata::MainCharacterData* hero = services.Hero();
    const auto configs = services.Configs();
    const auto sale = configs ? configs->GetConfig<config::ShopBlackFridayConfig>() : nullptr;
    // Checked before anything is written, so a failure leaves the old list and its stamp as they
    // were, and the caller does not redraw.
    if (hero == nullptr || !sale) return false;
    hero->GetShopBlackFridayData().UpdateListItem(GenerateListShopBlackFridayItemsData(*sale), timeInSecond);
    RequestSave(services);
    return true;
}

void BlackFridayItemsContainer::UpdateData() {
    userdata::MainCharacterData* hero = services.Hero();
    if (hero == nullptr) return;
    const std::vector<userdata::ShopBlackFridayItemData> items = hero->GetShopBlackFridayData().itemsData;
    const std::size_t rowCount = itemViews.size() + packViews.size();
    if (items.size() < rowCount)
        core::DLog::LogWarning(fmt::format("The seasonal sale has {0} items for its {1} rows; the rest are hidden",
                                           items.size(), rowCount));
    for (std::size_t i = 0; i < itemViews.size(); ++i) {
        if (i < items.size()) itemViews[i]->Show(items[i]);
        else itemViews[i]->Hide();
    }
    for (std::size_t i = 0; i < packViews.size(); ++i) {
        // Pack rows continue where the item rows stop: with five item rows, pack row 0 takes
        // record 5. With seven records, pack rows 0 and 1 show records 5 and 6 and the other three
        // hide.
        const std::size_t record = i + itemViews.size();
        if (record < items.size()) {
            // The row may still be hidden from an earlier pass that had fewer records.
            packViews[i]->Owner().SetActive(true);
            packViews[i]->Show(items[record]);
        } else {
            packViews[i]->Hide();
        }
    }
    parts::Relayout(table);
}

void BlackFridayItemsContainer::Update(float) {
    userdata::MainCharacterData* hero = services.Hero();
    if (hero == nullptr) return;
    // Catches the day changing while the tab is open. CheckAndGenerate redraws the rows itself,
    // and the countdown is left to a later frame.
    if (helpers::TimeUtils::IsThroughNewDay(hero->GetShopBlackFridayData().lastTimeAppearInSeconds)) {
        CheckAndGenerate();
        return;
    }
    SetChangedText(lb_timeRefresh,
                   av::LocalizedFormat("SHOP_BLACK_FRIDAY_ITEM_REFRESH",
                                       helpers::TimeUtils::TimeToStringHmFormat(helpers::TimeUtils::TimeToNextDayInSecond(), true)));
}

void BlackFridayPackagesContainer::Link(BlackFridayPackagesContainer& container,
                                        const platform::engine::ComponentFields& fields) {
    // The base links the scroll view and the table; the label joins the same links, so the base's
    // OnViewAwake resolves all three.
    LinkParts(container, fields);
    dungeon::LinkAll(container.links, fields, {{"lb_timeRefresh", &container.lb_timeRefresh}});
}

std::string BlackFridayPackagesContainer::CardViewPath() const { return ShopPackCardView::kTemplatePath; }

// MinValue stands for an end that is not known. It lies in the past, so Update finds no time left
// and hides the table, just as after the sale.
helpers::DateTime BlackFridayPackagesContainer::SaleEnd() const {
    const WorldMapScreenServices& screen = Services();
    const auto remote = screen.binder ? screen.binder->TryGet<platform::cloud::RemoteConfig>() : nullptr;
    if (!remote) return helpers::DateTime::MinValue();
    try {
        return config::ShopBlackFridayConfig::GetEventEndTime(*remote);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The seasonal sale's end cannot be read: {0}", failure.what()));
        return helpers::DateTime::MinValue();
    }
}

bool BlackFridayPackagesContainer::AddMissingPackRecords() {
    userdata::MainCharacterData* hero = Services().Hero();
    const auto shop = GetShopConfig();
    if (hero == nullptr || !shop) return false;
    userdata::ShopBlackFridayData& record = hero->GetShopBlackFridayData();
    // Read before the update, because it picks the edition: a first fill is stamped with
    // kPackEdition, while later additions keep the record's own eventId.
    const bool first = record.packsData.empty();
    // New entries go into a copy, and existing ones keep their sold-out state. The sizes then tell
    // whether anything was added: two records and three bundles give three against two, so the
    // list is written back.
    std::vector<userdata::ShopBlackFridayItemData> packs = record.packsData;
    for (const config::BundlePackageProductInfo* bundle : shop->GetShopBlackFridayPackageProductInfos()) {
        if (record.FindPackData(bundle->productId) != nullptr) continue;
        if (!first)
            core::DLog::Log(fmt::format("The seasonal sale's bundle {0} came after its records; it gets one", bundle->productId));
        packs.push_back(userdata::ShopBlackFridayItemData{bundle->productId, false, 0});
    }
    if (packs.size() == record.packsData.size()) return false;
    record.UpdateListPack(std::move(packs), first ? kPackEdition : record.eventId);
    return true;
}

void BlackFridayPackagesContainer::UpdateData() {
    const WorldMapScreenServices& screen = Services();
    userdata::MainCharacterData* hero = screen.Hero();
    const auto shop = GetShopConfig();
    // Set before the early return, so the countdown has its end even without a hero or shop table.
    endTime = SaleEnd();
    if (hero == nullptr || !shop) return;
    // Must come before the cards are chosen, since a bundle without a record would have its card
    // hidden below.
    if (AddMissingPackRecords()) RequestSave(screen);
    // The hero lookup captures its own copy of the services, so it does not depend on this
    // container staying alive.
    const WorldMapScreenServices copy = screen;
    const ShopCardServices cards{screen.binder, screen.Configs(), [copy] { return copy.Hero(); }, {}};
    std::vector<std::shared_ptr<BlackFridayPackCardViewParameter>> parameters;
    const std::vector<const config::BundlePackageProductInfo*> bundles = shop->GetShopBlackFridayPackageProductInfos();
    for (const config::BundlePackageProductInfo* bundle : bundles)
        parameters.push_back(std::make_shared<BlackFridayPackCardViewParameter>(*bundle, cards));
    userdata::ShopBlackFridayData& record = hero->GetShopBlackFridayData();
    for (std::size_t i = 0; i < CardViews.size(); ++i) {
        // The cast holds because CardViewPath names the ShopPackCardView template; changing that
        // path means changing this type too.
        auto& card = static_cast<ShopPackCardView&>(*CardViews[i]);
        // Cards and bundles pair by index. With five bundles, cards 5 to 7 get no record and hide;
        // with ten, the last two bundles have no card.
        const userdata::ShopBlackFridayItemData* pack = i < bundles.size() ? record.FindPackData(bundles[i]->productId) : nullptr;
        if (pack != nullptr && !pack->soldOut) card.Show(parameters[i]);
        else card.Hide();
    }
    parts::Relayout(table);
}

void BlackFridayPackagesContainer::Update(float) {
    // Integer division drops the part of a second: 1500 ms left counts as 1, while 900 ms counts
    // as 0 and already hides the table.
    const int64_t left =
        (endTime.MillisecondsSince1970() - helpers::TimeUtils::CurrentUtcTime().MillisecondsSince1970()) / 1000;
    SetChangedText(lb_timeRefresh, SaleTimeRemainText(left));
    // Hides the table rather than the whole tab, so the label stays and Update can show the cards
    // again if a later show reads a new end.
    parts::SetShown(table, left > 0);
}

}  // namespace features
