/*
 * Lists the gallery's cosmetics in rows of two and lets each be tried on or bought. The inventory
 * view cuts the entries into rows and hands them to a wrapping list, which makes row objects
 * through a callback and fills them through OnShow. A row creates its cells once and refills them
 * for each datum, so a cell must reset everything an earlier entry left behind. Cells listen to
 * the shared try-on state to keep their selection mark current.
 */
#include "features/equipment/gallery/CosmeticGalleryInventoryView.h"

#include <fmt/format.h>

#include <memory>

#include "av/localization/LocalizationText.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/ShopConfig.h"
#include "core/DLog.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/CosmeticGalleryPopupDataManager.h"
#include "features/equipment/TemplateUnder.h"
#include "helpers/views/SimpleWrapContent.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "services/shop/ShopPopupSignals.h"
#include "ui/items/EquipmentUtils.h"
#include "ui/resources/ResourceBarSignals.h"
#include "ui/resources/ShowPackageThreeProductParameter.h"
#include "ui/views/ItemLocationIdMethods.h"

namespace features {

namespace parts = platform::ui::parts;
using config::CosmeticGalleryItemType;

namespace {

// Puts the set's name into the localized format: "Set: {0}" with "Dragon" gives "Set: Dragon". A
// translation with a broken or unmatched placeholder, such as "{1}", makes fmt throw, and the raw
// format is shown instead.
std::string SetNameText(const std::string& setName) {
    const std::string format = av::LocalizationText::GetString("SET_NAME_FORMAT", true);
    try {
        return fmt::format(fmt::runtime(format), setName);
    } catch (const fmt::format_error&) {
        return format;
    }
}

}  // namespace

void CosmeticGalleryInventoryItemView::OnViewAwake() {
    links.Resolve(Owner());
    parts::OnClick(btn_buy, [this] { Buy(); });
    parts::OnClick(btn_try, [this] { Try(); });
    parts::OnClick(sp_icon, [this] { Try(); });
    // The selection can change through another cell, so each cell checks its own mark again on
    // every change of the try-on state.
    if (const auto tryOn = GalleryTryOn()) changeListener = tryOn->ListenOnChangeCosmetic([this] { CheckIsSelect(); });
}

void CosmeticGalleryInventoryItemView::OnViewDestroy() {
    // The callback captures this cell and must not outlive it. Setting the id to 0 makes a
    // repeated call harmless.
    if (const auto tryOn = GalleryTryOn(); tryOn && changeListener != 0) tryOn->UnListenOnChangeCosmetic(changeListener);
    changeListener = 0;
}

void CosmeticGalleryInventoryItemView::Show(const config::ICosmeticGalleryItemData& entry) {
    // Activation and itemData both come before CheckIsSelect at the end, which returns at once for
    // an inactive cell or one without an entry.
    Owner().SetActive(true);
    // Only the address is kept, so the entry must outlive its display in this cell.
    itemData = &entry;
    const config::Rarity rarity = entry.Rarity();
    parts::SetSprite(sp_icon, entry.Icon());
    parts::SetText(lb_name, entry.Name());
    Utils::ApplyRarityTextStyle(rarity, lb_name);
    Utils::GetEquipmentBgRarity(rarity, sp_rarity);
    const std::string setName = entry.SetName();
    // The label is written even when there is no set name, otherwise a reused cell would keep the
    // previous entry's text.
    parts::SetText(lb_setName, setName.empty() ? std::string() : SetNameText(setName));
    parts::SetSprite(sp_itemType, GetItemType(entry.ItemType()));
    CheckIsSelect();
}

void CosmeticGalleryInventoryItemView::Hide() {
    // Without an entry, Try, Buy and the selection check all return early, so a hidden cell
    // ignores later try-on changes.
    itemData = nullptr;
    Owner().SetActive(false);
}

void CosmeticGalleryInventoryItemView::CheckIsSelect() {
    if (itemData == nullptr || !Owner().ActiveInHierarchy()) return;
    const auto tryOn = GalleryTryOn();
    parts::SetShown(wgSelect, tryOn && tryOn->IsSelect(*itemData));
    if (auto* name = parts::ComponentOf<platform::ui::Label>(lb_name)) {
        // A set's name may widen its label freely, while a single piece's name starts at size 14
        // and shrinks to fit.
        if (itemData->ItemType() == CosmeticGalleryItemType::SET) {
            name->overflow = platform::ui::Label::Overflow::ResizeFreely;
        } else {
            name->overflow = platform::ui::Label::Overflow::ShrinkContent;
            name->fontSize = 14;
        }
    }
    // Gives the label its fixed 126 by 16 box, which a reused cell may have lost while it showed a
    // set with a freely sized label.
    if (itemData->ItemType() != CosmeticGalleryItemType::SET) {
        if (auto* box = parts::WidgetOf(lb_name)) {
            box->width = 126.0f;
            box->height = 16.0f;
        }
    }
}

std::string CosmeticGalleryInventoryItemView::GetItemType(CosmeticGalleryItemType itemType) {
    switch (itemType) {
        case CosmeticGalleryItemType::WEAPON: return "icon_cosmetic_weapon";
        case CosmeticGalleryItemType::HELMET: return "icon_cosmetic_helmet";
        case CosmeticGalleryItemType::CHEST_ARMOR: return "icon_cosmetic_chestArmor";
        case CosmeticGalleryItemType::WING: return "icon_cosmetic_wing";
        // A set covers several slots and has no type icon, so it shares the "empty" sprite with
        // values outside the enum.
        case CosmeticGalleryItemType::SET: break;
    }
    return "empty";
}

void CosmeticGalleryInventoryItemView::Try() {
    if (itemData == nullptr) return;
    if (const auto tryOn = GalleryTryOn()) tryOn->EquipCosmetic(*itemData);
}

void CosmeticGalleryInventoryItemView::Buy() {
    if (itemData == nullptr) return;
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    const auto shop = configs ? configs->GetConfig<config::ShopConfig>() : nullptr;
    // Each lookup passes null on, so a missing binder, config or product all end in the one check
    // below. Past that check shop is known to be non-null too.
    const config::BundlePackageProductInfo* product =
        shop ? shop->GetBundlePackageProductInfo(itemData->CosmeticGalleryInfo().BundleProductId()) : nullptr;
    if (product == nullptr) {
        core::DLog::LogError(fmt::format("The gallery's entry has no bundle product {0} on sale",
                                         itemData->CosmeticGalleryInfo().BundleProductId()));
        return;
    }
    // A product without a category cannot be matched to a popup, so the click ends here without a
    // log entry.
    if (product->category.empty()) return;
    const std::string& category = product->category.front();
    // The type of the product's first category picks the popup: anything but OneProduct opens the
    // popup with all of that category's products, OneProduct opens the one for this product alone.
    if (shop->GetBundlePackageCategoryInfo(category).GetBundleCategoryType() != config::BundleCategoryType::OneProduct) {
        DispatchFrom<ui::ShowBundlePackageThreeProductPopupSignal>(
            binder, std::make_shared<ui::DefaultBundlePackageThreeProductParameter>(
                        shop->GetBundlePackageProductInfosWithCategory(category), category, [] {},
                        ui::ItemLocationId::CosmeticGallery));
        return;
    }
    ShowBundlePackageInfoParameter shown;
    shown.product = product;
    shown.category = category;
    shown.shownFrom = ui::ItemLocationIdMethods::StringValue(ui::ItemLocationId::CosmeticGallery);
    // Nothing is queued behind this popup, so both queue callbacks are given as functions that do
    // nothing.
    shown.onContinueQueue = [] {};
    shown.onBreakQueue = [] {};
    shown.shopTabType = dungeon::ShopTabType::None;
    DispatchFrom<ShowBundlePackageOneProductPopupSignal>(binder, std::move(shown));
}

void CosmeticGalleryInventoryRowView::Awake() { links.Resolve(Owner()); }

void CosmeticGalleryInventoryRowView::MakeCells(const platform::inject::InjectionBinder* binder) {
    platform::engine::SceneObject* under = table.Get();
    if (under == nullptr) {
        // The row can be asked for cells before its Awake has resolved the links, so they are
        // resolved here when the table is still missing.
        links.Resolve(Owner());
        under = table.Get();
    }
    // Cells are made only once; a second call finds them present and adds none.
    if (under == nullptr || !itemViews.empty()) return;
    for (int i = 0; i < kCells; ++i) {
        platform::engine::SceneObject* cell =
            MakeTemplateUnder(binder, CosmeticGalleryInventoryItemView::kTemplatePath, *under);
        if (cell == nullptr) continue;
        cell->SetName("Item" + std::to_string(i));
        itemViews.push_back(cell->Handle());
    }
}

CosmeticGalleryInventoryItemView* CosmeticGalleryInventoryRowView::Cell(std::size_t i) const {
    return i < itemViews.size() ? parts::ComponentOf<CosmeticGalleryInventoryItemView>(itemViews[i]) : nullptr;
}

void CosmeticGalleryInventoryRowView::OnShow(const std::any& datum, int32_t) {
    Owner().SetActive(true);
    // The pointer form of any_cast gives null for a datum of another type instead of throwing, and
    // the row then hides all its cells.
    const auto* row = std::any_cast<CosmeticGalleryInventoryRowData>(&datum);
    for (std::size_t i = 0; i < itemViews.size(); ++i) {
        CosmeticGalleryInventoryItemView* cell = Cell(i);
        if (cell == nullptr) continue;
        if (row != nullptr && i < row->ItemInfos.size() && row->ItemInfos[i] != nullptr)
            cell->Show(*row->ItemInfos[i]);
        else
            cell->Hide();
    }
    // Comes after the loop because the layout depends on which cells were just shown or hidden.
    parts::Relayout(table);
}

void CosmeticGalleryInventoryRowView::Hide() { Owner().SetActive(false); }

std::vector<CosmeticGalleryInventoryRowData> CosmeticGalleryInventoryView::CutIntoRows(
    const std::vector<const config::ICosmeticGalleryItemData*>& entries) {
    std::vector<CosmeticGalleryInventoryRowData> rows;
    // Pairs the entries in order: five give rows of 2, 2 and 1, and an empty list gives no rows.
    // OnShow hides the cell left over in a short row.
    for (std::size_t i = 0; i < entries.size(); i += 2) {
        CosmeticGalleryInventoryRowData row;
        row.ItemInfos.push_back(entries[i]);
        if (i + 1 < entries.size()) row.ItemInfos.push_back(entries[i + 1]);
        rows.push_back(std::move(row));
    }
    return rows;
}

void CosmeticGalleryInventoryView::Show(const std::vector<const config::ICosmeticGalleryItemData*>& entries) {
    auto* list = parts::ComponentOf<helpers::SimpleWrapContent>(SimpleWrapContent);
    if (list == nullptr) return;
    std::vector<std::any> rows;
    for (auto& row : CutIntoRows(entries)) rows.emplace_back(std::move(row));
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    helpers::WraptContentInstantiateChild instantiate{
        kRowPath, kRowCount, [binder](const std::string& path, platform::engine::SceneObject& parent) {
            platform::engine::SceneObject* made = MakeTemplateUnder(binder, path, parent);
            auto* row = made ? made->GetComponent<CosmeticGalleryInventoryRowView>() : nullptr;
            // Cells are made as soon as the row exists, because OnShow only fills cells that are
            // already there.
            if (row != nullptr) row->MakeCells(binder);
            return made;
        }};
    list->Setup(std::move(rows), instantiate);
}

}  // namespace features
