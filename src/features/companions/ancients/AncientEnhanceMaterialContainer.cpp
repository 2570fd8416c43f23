/*
 * Shows the relic being enhanced above the materials chosen for it, and works out the level,
 * progress and soul price they lead to. The cells are built once at awake; Show sets the main
 * relic and empties the strip, and the mediator's add and remove notices then fill or clear one
 * cell at a time. Taps on a material or on the enhance button go out as signals. The figures are
 * read from the shared selection and not from the cells, so UpdateData runs after each change to
 * keep the two in step.
 */
#include "features/companions/ancients/AncientEnhanceMaterialContainer.h"

#include <cmath>
#include <memory>
#include <string>

#include "av/localization/LocalizationText.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/companions/AncientEnhanceMaterialData.h"
#include "features/companions/ancients/AncientCommands.h"
#include "features/companions/ancients/AncientSignals.h"
#include "features/companions/ancients/AncientTables.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/EquipmentView.h"
#include "features/equipment/TemplateUnder.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ProgressBar.h"
#include "ui/items/CurrentHero.h"

namespace features {

namespace parts = platform::ui::parts;

namespace {

// The main relic and the materials are built from this same template; the component added to it
// makes the difference.
constexpr const char* kRelicCellTemplate = "GUIPrefabs/Equipment/BaseInventoryItem";

// Takes a share from 0 to 1. A part without a progress bar is left alone.
void SetRelicBar(const platform::engine::ObjectHandle& part, float value) {
    if (auto* bar = parts::ComponentOf<platform::ui::ProgressBar>(part)) bar->SetValue(value);
}

}  // namespace

void AncientEnhanceMaterialContainer::OnViewAwake() {
    links.Resolve(Owner());
    const platform::inject::InjectionBinder* binder = ViewBinder(*this);
    // If the holder or the template is missing, equipmentView stays null, which Show allows for.
    if (platform::engine::SceneObject* holder = mainItemContainer.Get())
        if (platform::engine::SceneObject* made = MakeTemplateUnder(binder, kRelicCellTemplate, *holder))
            equipmentView = &EquipmentView::Make(binder, *made);
    if (platform::engine::SceneObject* strip = grid.Get()) {
        for (std::size_t i = 0; i < kMaterialViews; ++i) {
            platform::engine::SceneObject* made = MakeTemplateUnder(binder, kRelicCellTemplate, *strip);
            // A failed template ends the loop, so the strip may hold fewer than kMaterialViews
            // cells. Code that walks the strip must go by materialViews.size().
            if (made == nullptr) break;
            EquipmentView& shown = EquipmentView::Make(binder, *made);
            auto& material = made->AddComponent<AncientEnhanceMaterialView>();
            material.Init(shown);
            // An item that is null or not equipment sends no signal, but the strip is still laid
            // out again. The cell's callback holds this container by plain pointer, so the
            // container must live as long as its cells can be tapped.
            material.onRemove = [binder, this](const std::shared_ptr<const IItem>& item) {
                if (const userdata::EquipmentCollectData* piece = item ? EquipmentOf(*item) : nullptr)
                    DispatchFrom<RemoveEnhanceAncientMaterialSignal>(binder, *piece);
                parts::Relayout(grid);
            };
            // A hidden cell counts as free for AddMaterial, so each one must start hidden.
            material.Hide();
            materialViews.push_back(&material);
        }
    }
    parts::OnClick(btn_enhance, [this] { Enhance(); });
}

void AncientEnhanceMaterialContainer::ShowInCell(AwakenMaterialView& cell, const userdata::EquipmentCollectData& piece,
                                                 int index) {
    // The configs are looked up at each call and may be null, in which case the cell is shown
    // without them.
    platform::inject::Context* context = RegisteredContext();
    const auto configs = context ? context->Injection().TryGet<config::ConfigManager>() : nullptr;
    cell.Show(std::make_shared<EquipmentItem>(piece), index, CurrentHero(context), configs.get());
}

// Only the cells are emptied here, the selection is not touched. UpdateData still counts what the
// selection holds, so it has to match this relic before the call.
void AncientEnhanceMaterialContainer::Show(const userdata::EquipmentCollectData& piece) {
    // Set before UpdateData, which needs the main relic for the price and the last level.
    mainAncient = piece;
    platform::inject::Context* context = RegisteredContext();
    const auto configs = context ? context->Injection().TryGet<config::ConfigManager>() : nullptr;
    if (equipmentView) equipmentView->Show(std::make_shared<EquipmentItem>(piece), CurrentHero(context), configs.get());
    for (AncientEnhanceMaterialView* cell : materialViews) cell->Hide();
    UpdateData();
}

void AncientEnhanceMaterialContainer::Enhance() {
    const auto selection = AncientSelection();
    // Nothing is sent before Show has set a relic or while there is no selection.
    if (!selection || !mainAncient) return;
    DispatchFrom<EnhanceAncientSignal>(ViewBinder(*this), EnhanceAncientParams(*mainAncient, selection->GetMaterials()));
}

// Cells freed in the middle are used again: with cells 0 and 2 shown, the next piece goes to cell
// 1. When no cell is free the piece is not drawn, yet the figures are still refreshed.
void AncientEnhanceMaterialContainer::AddMaterial(const userdata::EquipmentCollectData& piece) {
    for (std::size_t i = 0; i < materialViews.size(); ++i) {
        AncientEnhanceMaterialView& cell = *materialViews[i];
        if (cell.IsShown()) continue;
        platform::engine::SceneObject& object = cell.Owner();
        const platform::engine::Vector3 at = object.GetTransform().LocalPosition();
        // Only x moves; y and z are kept. This has to come before the Relayout below, or the cell
        // would be pushed out of the place the strip gave it.
        object.GetTransform().SetLocalPosition({kArrivalX, at.y, at.z});
        ShowInCell(cell, piece, static_cast<int>(i));
        break;
    }
    parts::Relayout(grid);
    UpdateData();
}

void AncientEnhanceMaterialContainer::RemoveMaterial(const userdata::EquipmentCollectData& piece) {
    // Cells compare items and not raw records, so the piece is wrapped once for the whole search.
    const EquipmentItem removed(piece);
    for (AncientEnhanceMaterialView* cell : materialViews) {
        if (!cell->IsThisMaterial(removed)) continue;
        cell->Hide();
        break;
    }
    parts::Relayout(grid);
    UpdateData();
}

// Without a selection or the tables, progress and count stay 0, so the panel shows level 0, an
// empty bar and a price of 0.
void AncientEnhanceMaterialContainer::UpdateData() {
    const auto selection = AncientSelection();
    const AncientTables tables = AncientTables::Of(ViewBinder(*this));
    float progress = 0.0f;
    std::size_t count = 0;
    if (selection && tables) {
        progress = selection->GetProgressWithMaterial(*tables.relics, *tables.enhancement);
        count = selection->MaterialCount();
    }
    // The whole part is the level and the rest is the share of the next one: 3.25 gives level 3, a
    // bar at 0.25 and "25 %". Truncating keeps a share of 0.999 at 99 %, so 100 % is not shown too
    // early.
    const auto level = static_cast<int32_t>(std::trunc(progress));
    const float share = progress - static_cast<float>(level);
    parts::SetText(lb_lv, av::LocalizationText::GetString("LV", true) + "." + std::to_string(level));
    parts::SetText(lb_percent, std::to_string(static_cast<int32_t>(std::trunc(share * 100.0f))) + " %");
    SetRelicBar(ProgressBar, share);
    parts::SetText(lb_materialCount, std::to_string(count) + "/" + std::to_string(kMaterialViews));
    // The price depends on the level that would be reached and on the number of materials, so it
    // must be worked out again after each add or removal.
    const int32_t price = tables && mainAncient ? config::AncientUtils::GetEnhanceSoulCost(
                                                      *tables.enhancement, *mainAncient, level, static_cast<int32_t>(count))
                                                : 0;
    parts::SetText(lb_price, helpers::Utils::NumberQuantityFormat(price));
    // Follows the price text, since a longer or shorter number changes the room it takes.
    parts::Relayout(table_price);
    // Must come last, as it overwrites the percent and the bar set above. A relic exactly at its
    // last level has a share of 0 and would otherwise show "0 %" with an empty bar.
    if (tables && mainAncient && level >= config::AncientUtils::GetMaxSkillPowerLevel(*tables.relics, *mainAncient)) {
        parts::SetText(lb_percent, av::LocalizationText::GetString("LEVEL_MAX", true));
        SetRelicBar(ProgressBar, 1.0f);
    }
}

// These are the notices that a piece was added or removed, not the requests sent by a tap.
// UpdateData reads the selection, so it must already hold the change when they arrive.
void AncientEnhanceMaterialContainerMediator::Follow(const platform::inject::InjectionBinder& signals,
                                                     AncientEnhanceMaterialContainer& view) {
    Listen<OnAddEnhanceAncientMaterialSignal>(
        signals, [&view](const userdata::EquipmentCollectData& piece) { view.AddMaterial(piece); });
    Listen<OnRemoveEnhanceAncientMaterialSignal>(
        signals, [&view](const userdata::EquipmentCollectData& piece) { view.RemoveMaterial(piece); });
}

void RegisterAncientEnhanceMaterialComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("AncientEnhanceMaterialContainer", [](platform::engine::SceneObject& o,
                                                            const platform::engine::ComponentFields& f) {
        auto& view = o.AddComponent<AncientEnhanceMaterialContainer>();
        // Each name must match a field in the scene data. The handles are only recorded here and
        // are resolved in OnViewAwake.
        dungeon::LinkAll(view.links, f,
                         {{"mainItemContainer", &view.mainItemContainer}, {"lb_lv", &view.lb_lv},
                          {"lb_percent", &view.lb_percent}, {"lb_materialCount", &view.lb_materialCount},
                          {"lb_price", &view.lb_price}, {"table_price", &view.table_price},
                          {"ProgressBar", &view.ProgressBar}, {"btn_enhance", &view.btn_enhance},
                          {"grid", &view.grid}});
    });
}

}  // namespace features
