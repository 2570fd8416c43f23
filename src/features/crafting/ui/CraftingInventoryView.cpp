/*
 * Draws the inventory grid used in crafting and decides what a tap on a cell does. A row sets up
 * each cell once, and the cell then draws the material, rune or piece of equipment it is given,
 * clearing what another kind left behind. Taps leave as signals through the view's binder; on the
 * salvage tab they toggle a piece among the picks known to CraftingDataManager. Mediators bring
 * changes back: a changed pick refreshes the cells' overlays, and an expanded inventory updates
 * the slot count.
 */
#include "features/crafting/ui/CraftingInventoryView.h"

#include "config/enums/EquipmentEnums.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/inventory/AwakenLevelView.h"
#include "features/crafting/CraftingDataManager.h"
#include "features/crafting/CraftingSignals.h"
#include "features/crafting/RuneSignals.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/EquipmentInventoryView.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/EquipmentPreviewPopup.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/ItemPictureBindings.h"
#include "features/equipment/TemplateUnder.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TouchArea.h"
#include "ui/items/CurrentHero.h"
#include "ui/items/InventoryTools.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"

namespace features {

namespace parts = platform::ui::parts;
using config::EquipmentType;
using config::InventoryType;
using platform::engine::ObjectHandle;

namespace {

// ARMOR covers three equipment types and ACCESORIES two, while WEAPON and ANCIENT match one each.
// Any other tab gives false, so the rule below then accepts nothing.
bool IsOfInventoryTab(EquipmentType type, InventoryType tab) {
    switch (tab) {
        case InventoryType::WEAPON: return type == EquipmentType::WEAPON;
        case InventoryType::ARMOR:
            return type == EquipmentType::CHEST_ARMOR || type == EquipmentType::HELMET || type == EquipmentType::PANT;
        case InventoryType::ACCESORIES: return type == EquipmentType::RING || type == EquipmentType::AMULET;
        case InventoryType::ANCIENT: return type == EquipmentType::ANCIENT;
        default: return false;
    }
}

// The result may be null, which both callers check before use.
std::shared_ptr<CraftingDataManager> CraftingSalvagePicks() { return core::Service::Get<CraftingDataManager>(); }

}  // namespace

// Decides which pieces the grid offers: those of the tab's types that are neither worn by the hero
// nor locked. Materials and runes carry no equipment data and are turned down at once.
bool GetCraftingEquipmentWithTypeRule::IsSuitableConditions(const userdata::ICollectData& collectData) const {
    const userdata::EquipmentCollectData* piece = collectData.AsEquipment();
    if (piece == nullptr) return false;
    // Relies on the order of the Rarity values: COMMON itself fails and only rarities above it
    // pass.
    return piece->configId.Rarity > config::Rarity::COMMON &&
           IsOfInventoryTab(piece->configId.EquipmentType, inventoryType) &&
           !config::EquipmentTools::IsEquippedEquipment(hero, piece->collectID) &&
           !itemLockData.IsLocked(piece->collectID);
}

void CraftingInventoryOverlay::OnEnable() { parts::SetShown(wgSelect, true); }

void CraftingInventoryOverlay::OnDisable() { parts::SetShown(wgSelect, false); }

// The mark follows the salvage picks. The pointer is null for a cell without a piece of equipment,
// so such a cell never counts as selected.
bool CraftingInventoryOverlay::IsEnable() const {
    return equipmentCollectData != nullptr && manager.IsSelectedSalvage(*equipmentCollectData);
}

// Extends the shared picture and skill bindings by the handles this cell needs in addition. The
// table is built on first use and shared by all cells, as its accessors take the view as an
// argument.
const std::vector<dungeon::WidgetBinding<CraftingInventoryItemView>>& CraftingInventoryItemView::WidgetBindings() {
    using View = CraftingInventoryItemView;
    static const std::vector<dungeon::WidgetBinding<View>> table = ItemPictureWithSkillsBindings<View>({
        {"lb_quantity", [](View& v) -> ObjectHandle& { return v.lb_quantity; }},
        {"table_rune", [](View& v) -> ObjectHandle& { return v.table_rune; }},
        {"wg_select", [](View& v) -> ObjectHandle& { return v.wg_select; }},
    });
    return table;
}

// Cells are reused for different kinds of item, so a material or a rune has to remove what a piece
// of equipment left: badge, runes, tier, corner texts and skill icon. A part newly drawn in the
// equipment case of OnShow() must be cleared here too. The badge is optional and may be null.
void CraftingInventoryItemView::HideEquipmentParts() {
    if (awakenLevelView != nullptr) awakenLevelView->Owner().SetActive(false);
    EquipmentInventoryItemView::DisableRune(table_rune);
    parts::SetShown(wg_tier, false);
    parts::SetText(lb_leftTop, "");
    parts::SetText(lb_rightTop, "");
    EquipmentInventoryItemView::DisableSkillIcon(skillIcon);
}

void CraftingInventoryItemView::OnShow(const userdata::ICollectData& item) {
    switch (item.collectType()) {
        case userdata::CollectType::MATERIAL:
            if (const userdata::CraftingMaterial* material = item.AsMaterial())
                InventoryTools::ShowMaterialInInventory(*material, lb_name, lb_quantity, sp_rarity, sp_icon);
            HideEquipmentParts();
            return;
        case userdata::CollectType::RUNE:
            if (const userdata::Rune* rune = item.AsRune())
                InventoryTools::ShowRuneInInventory(*rune, lb_name, lb_quantity, sp_rarity, sp_icon);
            HideEquipmentParts();
            return;
        case userdata::CollectType::EQUIPMENT: {
            const userdata::EquipmentCollectData* piece = item.AsEquipment();
            if (piece == nullptr) return;
            const platform::inject::InjectionBinder* binder = ViewBinder(*this);
            const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
            // Switched on before UpdateRune() fills it, as the cell may last have shown a material
            // or a rune, for which HideEquipmentParts() disabled it.
            parts::SetShown(table_rune, true);
            InventoryTools::ShowEquipmentInInventory(configs.get(), CurrentHero(RegisteredContext()), *piece, lb_name,
                                                     lb_tier, lb_rightTop, lb_leftTop, sp_rarity, sp_icon, false);
            // Has to follow ShowEquipmentInInventory(): both are given lb_leftTop, and the awaken
            // level is to have the last word on that label.
            InventoryTools::ShowAwakenLevel(configs.get(), *piece, lb_leftTop, awakenLevelView);
            EquipmentInventoryItemView::UpdateRune(*piece, table_rune);
            EquipmentInventoryItemView::PassiveSkillIcon(configs.get(), *piece, skillIcon);
            parts::SetShown(wg_tier, true);
            // The equipment helper is not given this label, so a count from an earlier rune or
            // material would otherwise remain.
            parts::SetText(lb_quantity, "");
            return;
        }
        default:
            return;
    }
}

// Without the manager there is no overlay at all. A material, a rune or an empty cell still gets
// one, but with a null item, so its IsEnable() is false.
std::vector<std::shared_ptr<dungeon::IOverlay>> CraftingInventoryItemView::Overlay() {
    const auto manager = CraftingSalvagePicks();
    if (!manager) return {};
    const userdata::EquipmentCollectData* piece = collectData ? collectData->AsEquipment() : nullptr;
    std::shared_ptr<const IItem> item = piece ? std::make_shared<EquipmentItem>(*piece) : nullptr;
    return {std::make_shared<CraftingInventoryOverlay>(*manager, std::move(item), wg_select)};
}

void CraftingInventoryItemView::ClickItem() {
    if (!collectData) return;
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    if (const userdata::CraftingMaterial* material = collectData->AsMaterial()) {
        DispatchFrom<ShowCraftingMaterialInfoPopupSignal>(binder, *material);
    } else if (const userdata::Rune* rune = collectData->AsRune()) {
        DispatchFrom<ShowViewRuneInfoPopupSignal>(binder, *rune);
    } else if (const userdata::EquipmentCollectData* piece = collectData->AsEquipment()) {
        auto item = std::make_shared<EquipmentItem>(*piece);
        const auto manager = CraftingSalvagePicks();
        // On the salvage tab a tap picks or unpicks the piece; on any other tab, or without the
        // manager, it opens the preview.
        if (manager && manager->GetTabType() == ui::CraftingTabType::Salvage) {
            // The new state is the opposite of the present one: a picked piece is sent with false,
            // an unpicked one with true. It is worked out before the dispatch because the item is
            // moved away there.
            const bool isAdd = !manager->IsSelectedSalvage(*item);
            DispatchFrom<SelectItemToSalvageSignal>(binder, SelectItemToSalvageParameter{std::move(item), isAdd});
        } else {
            ShowEquipmentPreviewParameter preview;
            preview.item = std::move(item);
            preview.MainCharacterData = CurrentHero(RegisteredContext());
            DispatchFrom<ShowEquipmentPreviewPopupSignal>(binder, std::move(preview));
        }
    }
}

// A cell in a hidden row counts as inactive even if its own object is switched on, so its overlay
// is not checked.
void CraftingInventoryItemView::Refresh() {
    if (Owner().ActiveInHierarchy()) CheckOverLay();
}

// Sets up what lasts for the cell's whole life. The click handler refers to the cell and reads its
// item at the time of the tap, so refilling the cell needs no new handler.
void CraftingInventoryRowView::OnInstantiateItem(platform::engine::SceneObject& item) {
    auto& cell = dungeon::InventoryTools::MapClassValue<CraftingInventoryItemView>(item);
    cell.awakenLevelView = MakeAwakenBadgeUnder(ViewBinder(cell), item, dungeon::AwakenLevelView::kCellX,
                                                dungeon::AwakenLevelView::kCellY);
    // A template with its own touch area keeps that area's size; otherwise one is added to fit the
    // widget before the click is attached.
    if (!item.HasComponent<platform::ui::TouchArea>()) item.AddComponent<platform::ui::TouchArea>().ResizeToWidget();
    parts::OnClick(item.Handle(), [&cell] { cell.ClickItem(); });
    ScrollGridWithDrags(item);
}

void CraftingInventoryView::OnViewAwake() {
    AbstractInventoryView::OnViewAwake();
    links.Resolve(Owner());
    // A maker set before the view awakes is kept; this default builds templates through the view's
    // binder.
    if (!make) make = [binder = ViewBinder(*this)](const std::string& path, platform::engine::SceneObject& parent) {
        return MakeTemplateUnder(binder, path, parent);
    };
    parts::OnClick(btn_buyslot, [this] { BuySlot(); });
}

// The arguments are not needed, because the free slots are counted through the binder and not from
// the items shown.
void CraftingInventoryView::OnShowInventory(const std::vector<userdata::ICollectData>&,
                                            const dungeon::ShowInventoryParameter&) {
    UpdateSlotCount();
}

void CraftingInventoryView::UpdateSlotCount() { ShowFreeSlotCount(ViewBinder(*this), lb_slotcount); }

// Only asks for the popup. The slot label changes later, when the mediator below hears that the
// expansion succeeded.
void CraftingInventoryView::BuySlot() { DispatchFrom<ShowInventoryExpandPopupSignal>(ViewBinder(*this)); }

void CraftingEquipmentInventoryMediator::OnRegister() {
    CraftingInventoryView& view = GetView();
    listeners.Listen(Binder().TryGet<OnExpandInventorySuccessSignal>(), [&view] { view.UpdateSlotCount(); });
}

// Each cell listens for itself and the signal names no cell, so on every change each active cell
// checks its own piece against the picks.
void CraftingInventoryItemMediator::OnRegister() {
    CraftingInventoryItemView& view = GetView();
    listeners.Listen(Binder().TryGet<OnSelectSalvageItemSignal>(), [&view] { view.Refresh(); });
}

void RegisterCraftingInventoryComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("CraftingInventoryView", [](SceneObject& o, const ComponentFields& f) {
        auto& grid = o.AddComponent<CraftingInventoryView>();
        dungeon::LinkAll(grid.links, f,
                         {{"lb_slotcount", &grid.lb_slotcount}, {"btn_buyslot", &grid.btn_buyslot},
                          {"inventoryRect", &grid.inventoryRect}});
    });
    // The row has no handles to link. Its cells are not registered here, because
    // OnInstantiateItem() maps the item view onto each one.
    registry.Register("CraftingInventoryRowView",
                      [](SceneObject& o, const ComponentFields&) { o.AddComponent<CraftingInventoryRowView>(); });
}

}  // namespace features
