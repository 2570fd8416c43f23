/*
 * Shows the hero's rune stacks beside the mastery training and lets a tap put one rune on the
 * bench. Nothing here changes the bench or the inventory: a cell subtracts the bench's runes from
 * its stack, and a tap dispatches a signal whose command edits the bench, after which the popup
 * refreshes the grid. An overlay covers stacks that cannot be used for the selected mastery. Rows
 * prepare the cells and their taps, and the grid supplies the function that builds templates.
 */
#include "features/companions/mastery/MasteryPopupInventoryView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/companions/TrainMasteryDataManager.h"
#include "features/companions/mastery/MasterySignals.h"
#include "features/companions/mastery/MasteryTraining.h"
#include "features/crafting/ui/RuneSimpleInfoView.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TouchArea.h"
#include "ui/items/InventoryTools.h"
#include "userdata/records/ICollectData.h"

namespace features {

namespace parts = platform::ui::parts;

namespace {

// Gives null for a missing bench as well as for one without a mastery. The result points into the
// bench, so callers that use it keep the bench alive in a local.
const std::shared_ptr<const config::MasteryInfo>* SelectedMastery(const TrainMasteryDataManager* bench) {
    return bench && bench->GetMasteryInfo() ? &bench->GetMasteryInfo() : nullptr;
}

}  // namespace

// The overlay.

bool MasteryInventoryOverlay::IsOtherKind() const {
    const auto bench = core::Service::Get<TrainMasteryDataManager>();
    const auto* selected = SelectedMastery(bench.get());
    return selected && (*selected)->GetRuneType() != rune.type;
}

bool MasteryInventoryOverlay::IsEnable() const {
    const auto bench = core::Service::Get<TrainMasteryDataManager>();
    // While no mastery is selected, as when the table is open, no stack is covered.
    if (SelectedMastery(bench.get()) == nullptr) return false;
    // A stack of 5 is covered once 5 runes of its type and rarity are on the bench; with 4 there
    // it stays open.
    return IsOtherKind() || bench->MaterialCountOfRarity(rune.type, rune.rarity) >= rune.count();
}

void MasteryInventoryOverlay::OnEnable() {
    parts::SetShown(container, true);
    const platform::engine::SceneObject* shown = container.Get();
    if (shown == nullptr || !SelectedMastery(core::Service::Get<TrainMasteryDataManager>().get())) return;
    const auto labels = platform::engine::ComponentsInChildren<platform::ui::Label>(*shown);
    // The kind is tested first, so a stack of the wrong type reads as not matching even when its
    // runes are used up.
    if (!labels.empty())
        labels.front()->text = av::LocalizationText::GetString(IsOtherKind() ? "RUNE_NOT_MATCH" : "OUT_OF_STOCK", true);
}

void MasteryInventoryOverlay::OnDisable() { parts::SetShown(container, false); }

// A stack.

const std::vector<dungeon::WidgetBinding<MasteryPopupInventoryItemView>>& MasteryPopupInventoryItemView::WidgetBindings() {
    using View = MasteryPopupInventoryItemView;
    using platform::engine::ObjectHandle;
    // Built once, on the first call: the rows common to stack cells plus the cover, which this
    // cell alone adds.
    static const std::vector<dungeon::WidgetBinding<View>> table = [] {
        std::vector<dungeon::WidgetBinding<View>> rows = StackCellBindings<View>();
        rows.push_back({"wg_select", [](View& v) -> ObjectHandle& { return v.wg_select; }});
        return rows;
    }();
    return table;
}

int32_t MasteryPopupInventoryItemView::ShownCount() const {
    const userdata::Rune* rune = GetRune();
    if (rune == nullptr) return 0;
    const auto bench = core::Service::Get<TrainMasteryDataManager>();
    const int32_t onBench = bench ? bench->MaterialCountOfRarity(rune->type, rune->rarity) : 0;
    // Runes on the bench still belong to the stack until the training takes them, so they are only
    // hidden: 8 owned with 3 on the bench shows 8 - 3 = 5. The floor of 0 covers a bench that
    // holds more than the stack.
    return std::max(0, rune->count() - onBench);
}

void MasteryPopupInventoryItemView::OnShow(const userdata::ICollectData& item) {
    if (const userdata::Rune* rune = item.AsRune())
        InventoryTools::ShowRuneInInventory(rune->type, rune->rarity, ShownCount(), lb_name, lb_quantity, sp_rarity,
                                            sp_icon);
}

std::vector<std::shared_ptr<dungeon::IOverlay>> MasteryPopupInventoryItemView::Overlay() {
    const userdata::Rune* rune = GetRune();
    if (rune == nullptr) return {};
    // The overlay is given the cover widget, which it shows or hides as the bench changes what can
    // be used.
    return {std::make_shared<MasteryInventoryOverlay>(*rune, wg_select)};
}

void MasteryPopupInventoryItemView::ClickItem() {
    const userdata::Rune* rune = GetRune();
    const std::optional<MasteryTraining> training = MasteryTraining::Of(RegisteredBinder());
    if (rune == nullptr || !training) return;
    const auto* selected = SelectedMastery(training->bench.get());
    if (selected == nullptr) return;
    // The progress counts the runes already on the bench and the soul links' share, so adding
    // stops once the planned training reaches the top. With a maximum of 10, a progress of 9.8 is
    // cut to 9 and takes another rune, while 10.0 gives the tooltip.
    const auto reached = static_cast<int32_t>(std::trunc(training->GetLevelProgressWithMaterialAndSoulLink()));
    if (reached < training->GetMasteryMaxLevel(**selected))
        DispatchFrom<AddMaterialToTrainMasterySignal>(RegisteredBinder(), rune->type, rune->rarity);
    else
        DispatchFrom<dungeon::ShowTooltipPopupSignal>(
            RegisteredBinder(),
            dungeon::ShowTooltipParameter{av::LocalizationText::GetString("TRAIN_MASTERY_REACH_MAX_LEVEL", true)});
}

void MasteryPopupInventoryRowView::OnInstantiateItem(platform::engine::SceneObject& item) {
    auto& cell = dungeon::InventoryTools::MapClassValue<MasteryPopupInventoryItemView>(item);
    // Starts hidden, so a new cell is not covered before its overlay has been judged.
    parts::SetShown(cell.wg_select, false);
    // The cover takes the taps on a stack it covers.
    if (platform::engine::SceneObject* cover = cell.wg_select.Get(); cover && !cover->HasComponent<platform::ui::TouchArea>())
        cover->AddComponent<platform::ui::TouchArea>().ResizeToWidget();
    // Added only when the template brings none, so an item does not end up with two touch areas.
    if (!item.HasComponent<platform::ui::TouchArea>()) item.AddComponent<platform::ui::TouchArea>().ResizeToWidget();
    parts::OnClick(item.Handle(), [&cell] { cell.ClickItem(); });
    // Dragging on a cell has to scroll the grid, because the cell's touch area lies over it.
    ScrollGridWithDrags(item);
}

// The grid.

void MasteryPopupInventoryView::OnViewAwake() {
    AbstractInventoryView::OnViewAwake();
    links.Resolve(Owner());
    // A maker set before awakening is kept; otherwise templates are built with the binder
    // registered at this moment.
    if (!make) make = [binder = RegisteredBinder()](const std::string& path, platform::engine::SceneObject& parent) {
        return MakeTemplateUnder(binder, path, parent);
    };
}

void RegisterMasteryInventoryComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("MasteryPopupInventoryView", [](SceneObject& o, const ComponentFields& f) {
        auto& grid = o.AddComponent<MasteryPopupInventoryView>();
        dungeon::LinkAll(grid.links, f, {{"inventoryRect", &grid.inventoryRect}});
    });
    // The row has no template fields to link, so its field list is ignored.
    registry.Register("MasteryPopupInventoryRowView",
                      [](SceneObject& o, const ComponentFields&) { o.AddComponent<MasteryPopupInventoryRowView>(); });
}

}  // namespace features
