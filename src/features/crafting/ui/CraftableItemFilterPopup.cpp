/*
 * Keeps a working list of ticked rarities beside the tick boxes and hands it to
 * CraftingDataManager only on confirm. The boxes report through callbacks, which add and remove
 * single entries. Show empties the list and the boxes, then clicks the boxes found in the stored
 * filter. Confirm stores the list first and signals the change after.
 */
#include "features/crafting/ui/CraftableItemFilterPopup.h"

#include <algorithm>

#include "core/Service.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/crafting/CraftingDataManager.h"
#include "features/crafting/CraftingSignalManager.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "features/equipment/ui/SellAllEquipmentPopup.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"

namespace features {

namespace parts = platform::ui::parts;

void CraftableItemFilterPopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::engine::SceneObject* table = table_rarity.Get();
    if (table != nullptr) {
        const platform::inject::InjectionBinder* binder = ViewBinder(*this);
        for (const config::Rarity rarity : CraftingDataManager::DEFAULT_FILTER_RARIRTIES) {
            platform::engine::SceneObject* made =
                MakeTemplateUnder(binder, SellAllEquipmentRarityBox::kTemplatePath, *table);
            auto* box = made ? made->GetComponent<SellAllEquipmentRarityBox>() : nullptr;
            // A box that cannot be made is left out and the others are still built.
            if (box == nullptr) continue;
            // Named after its rarity, so a script finds each box.
            made->SetName(helpers::EnumToString(rarity));
            // The callbacks are attached before Init, so nothing the box reports from then on is
            // missed.
            box->onTickBox.push_back([this](config::Rarity ticked) { OnTickBox(ticked); });
            box->onUntickBox.push_back([this](config::Rarity unticked) { OnUntickBox(unticked); });
            box->Init(rarity);
            rarityBoxes.push_back(box);
        }
        parts::Relayout(table_rarity);
    }
    parts::OnClick(btn_close, [this] { Hide(); });
    parts::OnClick(btn_confirm, [this] { Confirm(); });
}

void CraftableItemFilterPopup::Show() {
    Owner().SetActive(true);
    // Clearing must come before ShowBoxes. Ticks left from a visit closed without confirming would
    // otherwise stay in the list, and a click could untick a box that is still ticked.
    Clear();
    ShowBoxes();
}

void CraftableItemFilterPopup::Clear() {
    // The list is emptied first; should a box report an untick while it clears, OnUntickBox finds
    // nothing to erase.
    rarities.clear();
    for (SellAllEquipmentRarityBox* box : rarityBoxes) box->Clear();
}

void CraftableItemFilterPopup::ShowBoxes() {
    const auto manager = core::Service::Get<CraftingDataManager>();
    if (!manager) return;
    const std::vector<config::Rarity> filter = manager->GetFilteRarities();
    for (SellAllEquipmentRarityBox* box : rarityBoxes) {
        // Adds nothing to rarities itself; the entries come from the boxes' tick callbacks. A
        // filter rarity that has no box is passed over.
        if (std::find(filter.begin(), filter.end(), box->value) != filter.end()) box->ClickObject();
    }
}

void CraftableItemFilterPopup::OnTickBox(config::Rarity rarity) {
    // A rarity is held once even if its tick is reported twice. Unticking and ticking again moves
    // it to the end: A, B becomes B, A.
    if (std::find(rarities.begin(), rarities.end(), rarity) == rarities.end()) rarities.push_back(rarity);
}

void CraftableItemFilterPopup::OnUntickBox(config::Rarity rarity) {
    const auto at = std::find(rarities.begin(), rarities.end(), rarity);
    if (at != rarities.end()) rarities.erase(at);
}

void CraftableItemFilterPopup::Confirm() {
    // Stored before the signal goes out, so listeners that read the filter get the new one.
    if (const auto manager = core::Service::Get<CraftingDataManager>()) manager->SetFilterRarities(rarities);
    const auto signals = core::Service::Get<CraftingSignalManager>();
    if (signals && signals->OnUpdateCraftingDataSignal) signals->OnUpdateCraftingDataSignal->Dispatch();
    Hide();
}

void RegisterCraftableItemFilterComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("CraftableItemFilterPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<CraftableItemFilterPopup>();
        dungeon::LinkAll(popup.links, f,
                         {{"table_rarity", &popup.table_rarity}, {"btn_close", &popup.btn_close},
                          {"btn_confirm", &popup.btn_confirm}});
    });
}

}  // namespace features
