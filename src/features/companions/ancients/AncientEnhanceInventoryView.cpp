/*
 * Shows the grid of relics that can be fed to the one being enhanced, and turns a tap on a cell
 * into a request to choose that relic or give it back. A cell reads the shared selection and
 * dispatches an add or remove signal; its overlay then asks the selection again whether the mark
 * belongs there. A removal announced from elsewhere reaches the cells through the mediator, which
 * refreshes the one showing that piece. Rows prepare their cells once, when these are
 * instantiated, and the grid adds the slot counter and the button that opens the slot purchase.
 */
#include "features/companions/ancients/AncientEnhanceInventoryView.h"

#include "av/localization/LocalizationText.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/inventory/AwakenLevelView.h"
#include "features/companions/AncientEnhanceMaterialData.h"
#include "features/companions/ancients/AncientCommands.h"
#include "features/companions/ancients/AncientSignals.h"
#include "features/companions/ancients/AncientTables.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/ItemPictureBindings.h"
#include "features/equipment/TemplateUnder.h"
#include "features/equipment/ui/AwakenEquipmentPopup.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TouchArea.h"
#include "ui/items/CurrentHero.h"
#include "ui/items/InventoryTools.h"
#include "userdata/records/ICollectData.h"

namespace features {

namespace parts = platform::ui::parts;
using platform::engine::ObjectHandle;

void AncientEnhanceInventoryOverlay::OnEnable() {
    if (wgSelect != nullptr) wgSelect->SetActive(true);
}

void AncientEnhanceInventoryOverlay::OnDisable() {
    if (wgSelect != nullptr) wgSelect->SetActive(false);
}

// The answer is read from the selection at each call and not stored, so one overlay stays right
// while pieces come and go. Without a piece it is false.
bool AncientEnhanceInventoryOverlay::IsEnable() const {
    return equipmentCollectData && selection.IsMaterial(*equipmentCollectData);
}

const std::vector<dungeon::WidgetBinding<AncientEnhanceInventoryItemView>>&
AncientEnhanceInventoryItemView::WidgetBindings() {
    using View = AncientEnhanceInventoryItemView;
    // Built once, on the first call, and shared by the cells. Each accessor returns the handle by
    // reference so that the binding can fill it in; only the marker is added to the common picture
    // bindings.
    static const std::vector<dungeon::WidgetBinding<View>> table = ItemPictureBindings<View>({
        {"wg_select", [](View& v) -> ObjectHandle& { return v.wg_select; }},
    });
    return table;
}

// Returns a copy, so the caller's piece does not change when the cell is given another item. No
// item and an item that is not equipment both give none.
std::optional<userdata::EquipmentCollectData> AncientEnhanceInventoryItemView::Piece() const {
    const userdata::EquipmentCollectData* piece = collectData ? collectData->AsEquipment() : nullptr;
    if (piece == nullptr) return std::nullopt;
    return *piece;
}

void AncientEnhanceInventoryItemView::OnShow(const userdata::ICollectData& item) {
    const userdata::EquipmentCollectData* piece = item.AsEquipment();
    if (piece == nullptr) return;
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    InventoryTools::ShowEquipmentInInventory(configs.get(), CurrentHero(RegisteredContext()), *piece, lb_name, lb_tier,
                                             lb_rightTop, lb_leftTop, sp_rarity, sp_icon, false);
    // Both calls are handed lb_leftTop, so their order decides which of them has the last word on
    // that label.
    InventoryTools::ShowAwakenLevel(configs.get(), *piece, lb_leftTop, awakenLevelView);
}

std::vector<std::shared_ptr<dungeon::IOverlay>> AncientEnhanceInventoryItemView::Overlay() {
    const auto selection = AncientSelection();
    if (!selection) return {};
    return {std::make_shared<AncientEnhanceInventoryOverlay>(*selection, Piece(), wg_select.Get())};
}

// The test for a chosen piece comes first, so a piece can still be given back when the count or
// the level limit is reached. The two refusals return before the overlay check, as they leave the
// selection as it was.
void AncientEnhanceInventoryItemView::ClickItem() {
    const std::optional<userdata::EquipmentCollectData> piece = Piece();
    const auto selection = AncientSelection();
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    if (!piece || !selection) return;
    const auto tell = [binder](const char* key) {
        DispatchFrom<dungeon::ShowTooltipPopupSignal>(
            binder, dungeon::ShowTooltipParameter{av::LocalizationText::GetString(key, true)});
    };
    if (selection->IsMaterial(*piece)) {
        DispatchFrom<RemoveEnhanceAncientMaterialSignal>(binder, *piece);
    } else if (selection->IsMaxMaterialCount()) {
        tell("AWAKEN_REACH_MAX_MATERIAL");
        return;
    } else {
        const AncientTables tables = AncientTables::Of(binder);
        const auto& main = selection->GetMainAncient();
        if (!tables || !main) return;
        // Progress is a level with its fraction, counted from the materials already chosen and
        // without the tapped one. With a last level of 10, a progress of 9.9 still accepts a
        // piece, even one that overshoots, while 10.0 refuses it.
        if (selection->GetProgressWithMaterial(*tables.relics, *tables.enhancement) >=
            static_cast<float>(config::AncientUtils::GetMaxSkillPowerLevel(*tables.relics, *main))) {
            tell("ANCIENT_REACH_MAX_ENHANCE");
            return;
        }
        DispatchFrom<AddEnhanceAncientMaterialSignal>(binder, *piece);
    }
    // Has to follow the dispatch: the overlay reads the selection as it stands now, and an earlier
    // call would see the state before the tap.
    CheckOverLay();
}

// The type is compared beside the ID, so an item of another kind with the same number is not taken
// for the piece. Cells inactive in the scene are passed over.
void AncientEnhanceInventoryItemView::Refresh(const userdata::EquipmentCollectData& piece) {
    if (Owner().ActiveInHierarchy() && GetCollectID() == piece.collectID &&
        GetCollectType() == userdata::CollectType::EQUIPMENT)
        CheckOverLay();
}

void AncientEnhanceInventoryItemMediator::Follow(const platform::inject::InjectionBinder& signals,
                                                 AncientEnhanceInventoryItemView& view) {
    // Only removals are followed, because ClickItem checks its own cell after an add, while a
    // removal can also start from the material strip. The listener holds the view by reference, so
    // it must be dropped with the view, which the base mediator does.
    Listen<OnRemoveEnhanceAncientMaterialSignal>(
        signals, [&view](const userdata::EquipmentCollectData& piece) { view.Refresh(piece); });
}

void AncientEnhanceInventoryRowView::OnInstantiateItem(platform::engine::SceneObject& item) {
    auto& cell = dungeon::InventoryTools::MapClassValue<AncientEnhanceInventoryItemView>(item);
    cell.awakenLevelView = MakeAwakenBadgeUnder(ViewBinder(cell), item, AncientEnhanceInventoryItemView::kBadgeX,
                                                AncientEnhanceInventoryItemView::kBadgeY);
    // A new cell starts unmarked whatever the template's state; from then on the overlay switches
    // the marker.
    parts::SetShown(cell.wg_select, false);
    // A template that already has a touch area keeps it, with its own size.
    if (!item.HasComponent<platform::ui::TouchArea>()) item.AddComponent<platform::ui::TouchArea>().ResizeToWidget();
    parts::OnClick(item.Handle(), [&cell] { cell.ClickItem(); });
    ScrollGridWithDrags(item);
}

void AncientEnhanceInventoryView::OnViewAwake() {
    AbstractInventoryView::OnViewAwake();
    // The handles are filled in here, so this must come before the click is attached to
    // btn_buyslot.
    links.Resolve(Owner());
    // A factory set before this point is kept; the default one builds rows from a template path
    // under the given parent.
    if (!make) make = [binder = ViewBinder(*this)](const std::string& path, platform::engine::SceneObject& parent) {
        return MakeTemplateUnder(binder, path, parent);
    };
    parts::OnClick(btn_buyslot, [this] { DispatchFrom<ShowInventoryExpandPopupSignal>(ViewBinder(*this)); });
}

// The list is not needed: the counter is filled through the binder by the routine shared with the
// awaken inventory.
void AncientEnhanceInventoryView::OnShowInventory(const std::vector<userdata::ICollectData>&,
                                                  const dungeon::ShowInventoryParameter&) {
    AwakenEquipmentInventoryView::ShowSlotCount(ViewBinder(*this), lb_slotcount);
}

void RegisterAncientEnhanceInventoryComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("AncientEnhanceInventoryView", [](SceneObject& o, const ComponentFields& f) {
        auto& grid = o.AddComponent<AncientEnhanceInventoryView>();
        // Pairs the field names of the scene data with the view's handles. The names must match
        // that data, and the handles are resolved later, in OnViewAwake.
        dungeon::LinkAll(grid.links, f,
                         {{"lb_slotcount", &grid.lb_slotcount}, {"btn_buyslot", &grid.btn_buyslot},
                          {"inventoryRect", &grid.inventoryRect}});
    });
    registry.Register("AncientEnhanceInventoryRowView",
                      [](SceneObject& o, const ComponentFields&) { o.AddComponent<AncientEnhanceInventoryRowView>(); });
}

}  // namespace features
