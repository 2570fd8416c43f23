/*
 * Draws the rune manager's cells, marks the chosen rune and turns a tap into a signal. A row
 * prepares each cell's touch and drag handling when the cell is instantiated; the cell then fills
 * itself from its stack and hands out two marks. Marks and taps both read the shared
 * RuneDataManager, whose piece decides which mark applies and where a tap goes.
 */
#include "features/crafting/ui/RuneInventoryView.h"

#include "core/Service.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "features/crafting/RuneDataManager.h"
#include "features/crafting/RuneSignals.h"
#include "features/crafting/ui/RuneSimpleInfoView.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TouchArea.h"
#include "ui/items/InventoryTools.h"
#include "userdata/records/ICollectData.h"

namespace features {

namespace parts = platform::ui::parts;

// Both kinds of mark switch this same object. Their conditions exclude each other, one needing an
// edited piece and the other none, so at most one applies at a time.
void ChosenRuneOverlay::OnEnable() { parts::SetShown(wgSelect, true); }
void ChosenRuneOverlay::OnDisable() { parts::SetShown(wgSelect, false); }

// Matches by type and rarity and leaves the count out, so the mark stays on a stack whose count
// has changed.
bool ChosenRuneOverlay::IsChosen() const {
    const auto runes = core::Service::Get<RuneDataManager>();
    return runes && runes->Rune && runes->Rune->type == rune.type && runes->Rune->rarity == rune.rarity;
}

bool ChosenRuneOverlay::EditsPiece() const {
    const auto runes = core::Service::Get<RuneDataManager>();
    return runes && runes->EquipmentCollectData.has_value();
}

const std::vector<dungeon::WidgetBinding<RuneInventoryItemView>>& RuneInventoryItemView::WidgetBindings() {
    using View = RuneInventoryItemView;
    using platform::engine::ObjectHandle;
    // Built on the first call and shared by all cells: the common stack-cell rows plus the one row
    // for the mark.
    static const std::vector<dungeon::WidgetBinding<View>> table = [] {
        std::vector<dungeon::WidgetBinding<View>> rows = StackCellBindings<View>();
        rows.push_back({"wg_select", [](View& v) -> ObjectHandle& { return v.wg_select; }});
        return rows;
    }();
    return table;
}

void RuneInventoryItemView::OnShow(const userdata::ICollectData& item) {
    if (const userdata::Rune* rune = item.AsRune())
        InventoryTools::ShowRuneInInventory(*rune, lb_name, lb_quantity, sp_rarity, sp_icon);
}

std::vector<std::shared_ptr<dungeon::IOverlay>> RuneInventoryItemView::Overlay() {
    const userdata::Rune* rune = collectData ? collectData->AsRune() : nullptr;
    if (rune == nullptr) return {};
    return {std::make_shared<RuneInventoryOverlay>(*rune, wg_select),
            std::make_shared<ReforgeRuneInventoryOverlay>(*rune, wg_select)};
}

void RuneInventoryItemView::ClickItem() {
    const userdata::Rune* rune = collectData ? collectData->AsRune() : nullptr;
    if (rune == nullptr) return;
    const auto runes = core::Service::Get<RuneDataManager>();
    if (runes && runes->EquipmentCollectData)
        DispatchFrom<SelectRuneToEquipSignal>(ViewBinder(*this), *rune);
    else
        DispatchFrom<ShowRuneManagerPopupSignal>(ViewBinder(*this), *rune);
}

void RuneInventoryRowView::OnInstantiateItem(platform::engine::SceneObject& item) {
    auto& cell = dungeon::InventoryTools::MapClassValue<RuneInventoryItemView>(item);
    parts::SetShown(cell.wg_select, false);
    // The check keeps an item that already has a touch area from getting a second one.
    if (!item.HasComponent<platform::ui::TouchArea>()) item.AddComponent<platform::ui::TouchArea>().ResizeToWidget();
    // The click handler holds the cell by reference, so the cell must live as long as the item can
    // be clicked.
    parts::OnClick(item.Handle(), [&cell] { cell.ClickItem(); });
    ScrollGridWithDrags(item);
}

void RuneInventoryView::OnViewAwake() {
    AbstractInventoryView::OnViewAwake();
    links.Resolve(Owner());
    // A factory that is already set is kept; otherwise rows are made under their parent with this
    // view's binder, captured by pointer.
    if (!make) make = [binder = ViewBinder(*this)](const std::string& path, platform::engine::SceneObject& parent) {
        return MakeTemplateUnder(binder, path, parent);
    };
}

void RegisterRuneInventoryComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("RuneInventoryView", [](SceneObject& o, const ComponentFields& f) {
        auto& grid = o.AddComponent<RuneInventoryView>();
        dungeon::LinkAll(grid.links, f, {{"inventoryRect", &grid.inventoryRect}});
    });
    registry.Register("RuneInventoryRowView",
                      [](SceneObject& o, const ComponentFields&) { o.AddComponent<RuneInventoryRowView>(); });
}

}  // namespace features
