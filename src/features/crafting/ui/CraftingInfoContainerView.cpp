/*
 * Shows the chosen recipe in detail and runs its Craft button. Show() stores a copy of the recipe,
 * switches between the equipment and the rune view, and calls UpdateData(), which derives the
 * crafting logic and draws materials, soul cost and button from it. Craft() works from the stored
 * recipe and sends two signals, one to pay for the craft and one to collect it, reading the hero's
 * crafting data in between to learn what took effect. The outcome goes to the registered
 * listeners.
 */
#include "features/crafting/ui/CraftingInfoContainerView.h"

#include <variant>

#include "av/localization/LocalizationText.h"
#include "core/Service.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/win/InventoryTools.h"
#include "features/crafting/CraftUtils.h"
#include "features/crafting/CraftingSignalManager.h"
#include "features/crafting/ui/CraftableEquipmentView.h"
#include "features/crafting/ui/CraftableItemListView.h"
#include "features/crafting/ui/CraftingPopupCraftView.h"
#include "features/crafting/ui/RuneSimpleInfoView.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "ui/items/CurrentHero.h"
#include "ui/items/RuneAndMaterialUtils.h"
#include "userdata/CraftingDataRules.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace parts = platform::ui::parts;

void CraftableRuneView::OnViewAwake() {
    links.Resolve(Owner());
    // If the holder or the template is missing, the cell pointer stays null and Show() fills in
    // only the name and the description.
    if (platform::engine::SceneObject* holder = baseInfoContainer.Get())
        if (platform::engine::SceneObject* made =
                MakeTemplateUnder(ViewBinder(*this), CraftingPreviewItemView::kItemTemplatePath, *holder))
            runeSimpleInfoView = &dungeon::InventoryTools::MapClassValue<RuneSimpleInfoView>(*made);
}

void CraftableRuneView::Show(const userdata::Rune& rune) {
    collectData = rune;
    Owner().SetActive(true);
    if (runeSimpleInfoView != nullptr) {
        runeSimpleInfoView->Show(userdata::ICollectData(collectData));
        // Comes after the cell's own Show(), so nothing that call does to the label can bring the
        // count back.
        parts::SetShown(runeSimpleInfoView->lb_quantity, false);
    }
    Utils::GetRuneName(collectData.type, collectData.rarity, lbName);
    // The enum name is appended as it is, without the upper-casing used for group keys: a type
    // named "Fire" would look up "RUNE_INFO_Fire".
    parts::SetText(lbDesc, av::LocalizationText::GetString(kDescKeyPrefix + helpers::EnumToString(collectData.type), true));
}

void CraftableRuneView::Hide() { Owner().SetActive(false); }

void CraftingInfoContainerView::OnViewAwake() {
    links.Resolve(Owner());
    // The cells are made once; UpdateData() refills the same ones for each recipe.
    materialViews = MakeMaterialCells(ViewBinder(*this), gridMaterials, kMaterialCells);
    parts::OnClick(btn_close, [this] { Hide(); });
    parts::OnClick(btnCraft, [this] { Craft(); });
}

// Empty functions are dropped because calling one in ReportCraft() would throw. Listeners cannot
// be removed, so whatever they capture must live as long as this view may report.
void CraftingInfoContainerView::ListenOnSuccessCraft(SuccessCraft listener) {
    if (listener) onSuccessCraft.push_back(std::move(listener));
}

void CraftingInfoContainerView::ReportCraft(bool success) {
    // A copy: a listener may redraw the panel, which shows this again.
    const std::vector<SuccessCraft> listeners = onSuccessCraft;
    for (const SuccessCraft& listener : listeners) listener(success);
}

void CraftingInfoContainerView::Show(const CraftableItem& item) {
    craftableItem = item;
    Owner().SetActive(true);
    auto* equipment = parts::ComponentOf<CraftableEquipmentView>(equipmentView);
    auto* rune = parts::ComponentOf<CraftableRuneView>(runeView);
    if (const auto* shown = std::get_if<userdata::Rune>(&item.item)) {
        if (equipment != nullptr) equipment->Hide();
        if (rune != nullptr) rune->Show(*shown);
    } else if (const auto* piece = std::get_if<userdata::EquipmentCollectData>(&item.item)) {
        const auto utils = CraftUtils::Current(RegisteredContext());
        if (equipment != nullptr && utils) equipment->Show(*piece, *utils);
        if (rune != nullptr) rune->Hide();
    }
    UpdateData();
}

// The recipe is reset before UpdateData(), which takes the empty optional to mean that there is no
// logic. Hide() differs: it closes the panel but keeps the recipe.
void CraftingInfoContainerView::Clear() {
    craftableItem.reset();
    if (auto* equipment = parts::ComponentOf<CraftableEquipmentView>(equipmentView)) equipment->Hide();
    if (auto* rune = parts::ComponentOf<CraftableRuneView>(runeView)) rune->Hide();
    UpdateData();
}

void CraftingInfoContainerView::Hide() { Owner().SetActive(false); }

void CraftingInfoContainerView::UpdateData() {
    const auto utils = CraftUtils::Current(RegisteredContext());
    // Null when there is no recipe, no utilities or no logic for the recipe; the cost and the
    // button are then hidden. The assignment also frees the previous logic.
    craftingLogic = craftableItem && utils ? utils->GetCraftingLogic(*craftableItem) : nullptr;
    // Called with null as well, so the cells do not keep the materials of the recipe shown before.
    ShowRequiredMaterials(materialViews, craftingLogic.get(), RegisteredContext(), gridMaterials);
    if (craftingLogic) {
        ShowSoulCost(craftingLogic.get(), lbSoulCost, costTable);
    } else {
        parts::SetShown(costTable, false);
    }
    parts::SetShown(btnCraft, craftingLogic != nullptr);
}

void CraftingInfoContainerView::Craft() {
    if (!craftableItem) return;
    // A copy, because a signal or listener below may call Show() or Clear() on this panel and so
    // replace craftableItem.
    const CraftableItem item = *craftableItem;
    const auto utils = CraftUtils::Current(RegisteredContext());
    userdata::MainCharacterData* hero = CurrentHero(RegisteredContext());
    const userdata::InventoryData* inventory = hero ? hero->GetInventoryData() : nullptr;
    if (!utils || inventory == nullptr || !utils->IsEnoughMaterials(item, *inventory)) {
        ReportCraft(false);
        ShowCraftingTooltip(ViewBinder(*this), "NOT_ENOUGH_CRAFTING_MATERIALS");
        return;
    }
    const auto signals = core::Service::Get<CraftingSignalManager>();
    // Both signals are checked before the first is sent, so a craft is not paid for when it could
    // not be collected afterwards.
    if (!signals || !signals->CraftItemSignal || !signals->ReceiveCraftItemSignal) return;
    // Asks the hero's data anew on each call, since the dispatches change it. An entry means
    // already running before the payment, started after it, and still uncollected after the
    // receive. The hero is not null here, because the inventory came from it.
    const auto underWay = [&] { return userdata::GetCraftItemProgress(hero->GetCraftingData(), item.id, item.visualId); };
    // A craft of this recipe and look already under way keeps its timer:
    // the craft refuses it, and collecting it here would skip the wait.
    if (underWay()) return;
    signals->CraftItemSignal->Dispatch(CrafItemParameter{item});
    // The payment completes within the dispatch when the hero can pay.
    const std::optional<userdata::CraftItemProgress> progress = underWay();
    if (!progress) return;
    signals->ReceiveCraftItemSignal->Dispatch(ReceiveCraftItemParams{*progress, nullptr});
    // The receive keeps the entry when it could not make the item.
    if (!underWay()) ReportCraft(true);
}

void RegisterCraftingInfoComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    // The panel looks for CraftableEquipmentView and CraftableRuneView on the objects linked as
    // equipmentView and runeView, so those objects must carry these components.
    registry.Register("CraftingInfoContainerView", [](SceneObject& o, const ComponentFields& f) {
        auto& view = o.AddComponent<CraftingInfoContainerView>();
        dungeon::LinkAll(view.links, f,
                         {{"btn_close", &view.btn_close}, {"btnCraft", &view.btnCraft},
                          {"gridMaterials", &view.gridMaterials}, {"costTable", &view.costTable},
                          {"lbSoulCost", &view.lbSoulCost}, {"equipmentView", &view.equipmentView},
                          {"runeView", &view.runeView}});
    });
    registry.Register("CraftableRuneView", [](SceneObject& o, const ComponentFields& f) {
        auto& view = o.AddComponent<CraftableRuneView>();
        dungeon::LinkAll(view.links, f,
                         {{"baseInfoContainer", &view.baseInfoContainer}, {"lbName", &view.lbName},
                          {"lbDesc", &view.lbDesc}});
    });
}

}  // namespace features
